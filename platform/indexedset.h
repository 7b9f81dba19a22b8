#pragma once

#include <QString>

#include <cassert>
#include <functional>
#include <vector>

class QLabel;

namespace platform {

// Several controls of one kind under one name, told apart by an index from 0.
// Members of the design are added in index order; further members created at
// run time are copies of member 0 and start invisible. Each member's
// objectName is the set's name and its index: "PixelButton_7".
template<class Member> class IndexedSet
{
public:
    using Clone = std::function<Member *(const Member &first)>;

    explicit IndexedSet(QString name, Clone clone = {})
        : m_name(std::move(name)), m_clone(std::move(clone))
    { }

    void addDesignMember(Member *member)
    {
        assert(m_runtimeCount == 0);
        name(member, count());
        m_members.push_back(member);
    }

    // Indices are created in order: index must be count().
    Member *create(int index)
    {
        assert(index == count() && !m_members.empty() && m_clone);
        Member *member = m_clone(*m_members.front());
        name(member, index);
        member->setVisible(false);
        m_members.push_back(member);
        ++m_runtimeCount;
        return member;
    }

    Member *operator[](int index) const { return m_members.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(m_members.size()); }
    const QString &name() const { return m_name; }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    void name(Member *member, int index) const
    {
        member->setObjectName(m_name + QLatin1Char('_') + QString::number(index));
    }

    QString m_name;
    Clone m_clone;
    std::vector<Member *> m_members;
    int m_runtimeCount = 0;
};

// A new label in member 0's parent with member 0's geometry, caption, font,
// colours and alignment.
QLabel *cloneLabel(const QLabel &first);

} // namespace platform
