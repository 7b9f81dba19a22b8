#pragma once

#include "platform/paintedcontrols.h"

#include <QColor>

#include <optional>
#include <vector>

namespace platform {

struct DotSquareLook
{
    std::optional<QColor> outline; // none: a hollow square draws nothing
    QColor fill = Qt::black;
};

// Small squares with an outline (or none) and a fill, solid or hollow.
class DotSquareSet : public PaintedControls
{
    Q_OBJECT

public:
    DotSquareSet(const QString &name, const DotSquareLook &look, QWidget *container);

    // A member of the design: placed, visible and hollow.
    void addSquare(int left, int top, int width, int height);
    // A run-time member: member 0's size and place, hollow, invisible.
    void addCopyOfFirst(int index);

    void setMemberFilled(int index, bool filled);
    bool isMemberFilled(int index) const { return m_filled.at(static_cast<std::size_t>(index)); }

protected:
    void beginPainting(QPainter &painter) override;
    void paintMember(QPainter &painter, int index, const QRect &rect) override;
    void endPainting(QPainter &painter) override;

private:
    DotSquareLook m_look;
    std::vector<bool> m_filled;
    // Gathered while painting and drawn in two calls: thousands of squares
    // paint far quicker so than one by one.
    std::vector<QRect> m_fills;
    std::vector<QRect> m_outlines;
};

} // namespace platform
