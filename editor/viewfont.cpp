#include "viewfont.h"

#include "dotsquareset.h"
#include "main.h"
#include "twips.h"

#include <QFontMetrics>
#include <QLabel>

namespace editor {

namespace {

const QColor lightGreen(192, 255, 192);
constexpr int glyphsPerRow = 20;
constexpr int glyphRows = 8;
constexpr int glyphPitchX = 400;
constexpr int glyphPitchY = 700;

} // namespace

ViewFont::ViewFont(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ViewFont"));
    setWindowTitle(QStringLiteral("View Font"));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useLayoutFont(this);
    resize(platform::twipsSize(8112, 5688));
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, lightGreen);
    setPalette(green);

    auto *label = new QLabel(QStringLiteral("000"), this);
    platform::setTwipsGeometry(label, 360, 0, 300, 204);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setAutoFillBackground(true);
    // The widest caption, " 191", must fit the label's box: take the largest
    // size up to the layout font's that fits.
    QFont small = label->font();
    for (qreal points = small.pointSizeF(); points > 5; points -= 0.5) {
        small.setPointSizeF(points);
        if (QFontMetrics(small).horizontalAdvance(QStringLiteral(" 191")) <= label->width())
            break;
    }
    label->setFont(small);
    m_labels.addDesignMember(label);

    // Filled dots touch and form solid shapes; a clear dot draws nothing.
    m_dots = new platform::DotSquareSet(QStringLiteral("PXL"), {std::nullopt, Qt::black}, this);
    m_dots->addDesignMember(120, 120, 60, 60);
    m_dots->setMemberFilled(0, true);
}

void ViewFont::load(Main &editor)
{
    m_dots->reserve(font::GlyphCount * font::PixelsPerGlyph);
    for (int row = 0; row < glyphRows; ++row) {
        for (int column = 0; column < glyphsPerRow; ++column)
            editor.MakeChar(column * glyphPitchX, row * glyphPitchY);
    }
    // Where a label's box reaches into the bottom dot row, the dots stay on
    // top: the glyph shows whole.
    m_dots->raise();
}

} // namespace editor
