#pragma once

#include "paintedset.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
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
// of them. A caption is drawn character by character from laid-out
// characters kept for the set, which makes a window of a few hundred number
// labels quick to draw; there is no kerning between characters. A caption is
// not clipped to its box; the box is made to hold it.
class LabelSet : public PaintedSet
{
    Q_OBJECT

public:
    LabelSet(const QString &name, const LabelLook &look, QWidget *container);

    void addDesignMember(const QString &caption, int left, int top, int width, int height);
    // A run-time member: member 0's caption, size and place, invisible.
    void create(int index);

    void setMemberText(int index, const QString &caption);
    QString memberText(int index) const { return m_captions.at(static_cast<std::size_t>(index)); }
    const LabelLook &look() const { return m_look; }

protected:
    void beginPainting(QPainter &painter) override;
    void paintMember(QPainter &painter, int index, const QRect &rect) override;

private:
    const QStaticText &character(QChar c);

    LabelLook m_look;
    QFontMetricsF m_metrics;
    std::vector<QString> m_captions;
    QHash<QChar, QStaticText> m_characters;
};

} // namespace platform
