#pragma once

#include "indexedset.h"

#include <QWidget>

class QLabel;

namespace platform {
class DotSquareSet;
}

namespace editor {

class Main;

// "View Font": all 160 glyphs at once, 20 to a row, each with its code
// beneath it. The picture is drawn once, while the window loads, by the
// editor's MakeChar; it is not redrawn while the window stays open. Closing
// the window destroys it with everything drawn.
class ViewFont : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFont(QWidget *parent);

    // The load handler: MakeChar for every glyph, row by row.
    void load(Main &editor);

    // The dot squares (member 0 from the design, the rest made while
    // drawing) and the code labels.
    platform::DotSquareSet &PXL() { return *m_dots; }
    platform::IndexedSet<QLabel> &LBL() { return m_labels; }

private:
    platform::DotSquareSet *m_dots = nullptr;
    platform::IndexedSet<QLabel> m_labels {QStringLiteral("LBL"), platform::cloneLabel};
};

} // namespace editor
