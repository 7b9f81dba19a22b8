/*
 * Draws a two-state square by hand and keeps its accessible name in step with its face. A change
 * of face goes through setFace, which renews the name and asks for a repaint.
 */
#include "platform/gridbutton.h"

#include <QPainter>

namespace platform {

namespace {
const QColor edge(128, 128, 128);
}

GridButton::GridButton(const QString &cellName, QWidget *parent)
    : QAbstractButton(parent), m_cellName(cellName)
{
    setFocusPolicy(Qt::StrongFocus);
    // Needed here because setFace returns early for White, the face a new button already has.
    updateAccessibleName();
}

void GridButton::setFace(Face face)
{
    if (m_face == face)
        return;
    m_face = face;
    updateAccessibleName();
    update();
}

QSize GridButton::sizeHint() const
{
    return QSize(25, 25);
}

void GridButton::updateAccessibleName()
{
    setAccessibleName((m_face == Face::Black ? tr("%1, set") : tr("%1, clear")).arg(m_cellName));
}

void GridButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect square = rect();
    painter.fillRect(square, m_face == Face::Black ? Qt::black : Qt::white);
    painter.setPen(edge);
    // A one-pixel pen draws one pixel beyond the rect's width and height, so 25 by 25 is outlined
    // as 24 by 24 to stay inside.
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    if (isDown())
        painter.drawRect(square.adjusted(1, 1, -2, -2));
    if (hasFocus()) {
        // Mid grey shows on either face.
        painter.setPen(QPen(edge, 1, Qt::DotLine));
        painter.drawRect(square.adjusted(3, 3, -4, -4));
    }
}

} // namespace platform
