#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

class QPainter;

namespace platform {

// An indexed set of light controls painted by one widget that covers their
// container. A member is a few bytes, not a widget, so a window can carry
// thousands of them. Geometry is in twips inside the container. The widget
// takes no mouse input; the container's other children stay usable.
class PaintedControls : public QWidget
{
    Q_OBJECT

public:
    int count() const { return static_cast<int>(m_members.size()); }
    void reserve(int count);

    void setMemberPosition(int index, int left, int top);
    void setMemberVisible(int index, bool visible);
    bool isMemberVisible(int index) const { return member(index).visible; }
    // In pixels inside the container.
    QRect memberRect(int index) const { return member(index).rect; }

protected:
    PaintedControls(const QString &name, QWidget *container);

    // Adds a placed member; returns its index.
    int addMember(int left, int top, int width, int height, bool visible);
    // Adds a copy of member 0's size and place, invisible. Indices are made
    // in order: index must be count().
    void addCopyOfFirstMember(int index);
    void repaintMember(int index);

    // Paints one visible member; paintEvent calls it in index order.
    virtual void paintMember(QPainter &painter, int index, const QRect &rect) = 0;
    virtual void beginPainting(QPainter &) { }
    virtual void endPainting(QPainter &) { }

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
    };

    const Member &member(int index) const { return m_members.at(static_cast<std::size_t>(index)); }
    Member &member(int index) { return m_members.at(static_cast<std::size_t>(index)); }

    std::vector<Member> m_members;
};

} // namespace platform
