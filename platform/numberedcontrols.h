#pragma once

#include <QString>

#include <vector>

namespace platform {

// Several controls of one kind under one name, told apart by an index from 0,
// added in index order. Each member's objectName is the set's name and its
// index: "PixelButton_7".
template<class Member> class NumberedControls
{
public:
    explicit NumberedControls(QString name) : m_name(std::move(name)) { }

    void add(Member *member)
    {
        member->setObjectName(m_name + QLatin1Char('_') + QString::number(count()));
        m_members.push_back(member);
    }

    Member *operator[](int index) const { return m_members.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(m_members.size()); }
    const QString &name() const { return m_name; }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    QString m_name;
    std::vector<Member *> m_members;
};

} // namespace platform
