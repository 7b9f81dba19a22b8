#pragma once

#include "platform/paintedcontrols.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

struct LabelLook
{
    QFont font;
    QColor text = Qt::black;
    std::optional<QColor> background; // none: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// Short one-line captions in boxes, painted: for a window that carries many
// of them. All captions in view are drawn as one run of glyphs, which makes a
// window of a few hundred number labels quick to draw; characters are set
// side by side by their advances, without kerning or shaping, which suits
// digits and plain Latin text. A caption is not clipped to its box; the box
// is made to hold it.
class PaintedLabels : public PaintedControls
{
    Q_OBJECT

public:
    PaintedLabels(const QString &name, const LabelLook &look, QWidget *container);

    void addLabel(const QString &caption, int left, int top, int width, int height);
    // A run-time member: member 0's caption, size and place, invisible.
    void addCopyOfFirst(int index);

    void setMemberText(int index, const QString &caption);
    QString memberText(int index) const { return m_captions.at(static_cast<std::size_t>(index)); }
    const LabelLook &look() const { return m_look; }

protected:
    void beginPainting(QPainter &painter) override;
    void paintMember(QPainter &painter, int index, const QRect &rect) override;
    void endPainting(QPainter &painter) override;

private:
    struct Glyph
    {
        quint32 index;
        qreal advance;
    };
    const Glyph &glyph(QChar c);

    LabelLook m_look;
    QRawFont m_rawFont;
    std::vector<QString> m_captions;
    QHash<QChar, Glyph> m_glyphs;
    // Gathered while painting, drawn at the end in one call each.
    std::vector<QRect> m_boxes;
    QList<quint32> m_runGlyphs;
    QList<QPointF> m_runPositions;
};

} // namespace platform
