#pragma once

#include "font/glyphtable.h"

#include <QColor>
#include <QWidget>

#include <set>
#include <vector>

namespace editor {

// All 160 glyphs as an import would leave them, 16 a row: the glyphs it
// imports in black, those it keeps in grey, and a frame round each code that
// would lose dots, that the font lacks, or whose glyph would read poorly
// (merged or alike).
class ImportPreview : public QWidget
{
    Q_OBJECT

public:
    explicit ImportPreview(QWidget *parent = nullptr);

    void showImport(const font::GlyphTable &glyphs, const std::vector<int> &filled,
                    const std::vector<int> &clipped, const std::vector<int> &missing,
                    const std::vector<int> &poorlyRead = {});

    // Where a code's cell is drawn, its frame included.
    static QRect cellRect(int code);
    static QColor clippedColour() { return {230, 120, 0}; }
    static QColor keptColour() { return {150, 150, 150}; }
    static QColor missingColour() { return {210, 0, 0}; }
    static QColor poorlyReadColour() { return {40, 90, 220}; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    font::GlyphTable m_glyphs {};
    std::set<int> m_filled;
    std::set<int> m_clipped;
    std::set<int> m_missing;
    std::set<int> m_poorlyRead;
};

} // namespace editor
