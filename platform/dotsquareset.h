#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

namespace platform {

struct DotSquareLook
{
    std::optional<QColor> outline; // none: a hollow square draws nothing
    QColor fill = Qt::black;
};

// An indexed set of small squares painted by one widget that covers its
// container. A square is a few bytes, not a widget, so a window can carry
// thousands of them. Geometry is in twips inside the container. The widget
// takes no mouse input; the container's other children stay usable.
class DotSquareSet : public QWidget
{
    Q_OBJECT

public:
    DotSquareSet(const QString &name, const DotSquareLook &look, QWidget *container);

    // A member of the design: placed, visible and hollow.
    void addDesignMember(int left, int top, int width, int height);
    // A run-time member: member 0's size and place, hollow, invisible.
    // Indices are created in order: index must be count().
    void create(int index);
    void reserve(int count);

    int count() const { return static_cast<int>(m_members.size()); }

    void setMemberPosition(int index, int left, int top);
    void setMemberVisible(int index, bool visible);
    void setMemberFilled(int index, bool filled);
    bool isMemberVisible(int index) const { return member(index).visible; }
    bool isMemberFilled(int index) const { return member(index).filled; }
    // In pixels inside the container.
    QRect memberRect(int index) const { return member(index).rect; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Member
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        QRect rect;
        bool visible = false;
        bool filled = false;
    };

    const Member &member(int index) const { return m_members.at(static_cast<std::size_t>(index)); }
    Member &member(int index) { return m_members.at(static_cast<std::size_t>(index)); }
    void place(Member &square);
    void repaint(const Member &square);

    DotSquareLook m_look;
    std::vector<Member> m_members;
};

} // namespace platform
