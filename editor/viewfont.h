#pragma once

#include <QWidget>

namespace platform {
class DotSquareSet;
class LabelSet;
} // namespace platform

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

    // The dot squares and the code labels: member 0 of each from the
    // design, the rest made while drawing. Both are painted, not widgets.
    platform::DotSquareSet &PXL() { return *m_dots; }
    platform::LabelSet &LBL() { return *m_labels; }

private:
    platform::DotSquareSet *m_dots = nullptr;
    platform::LabelSet *m_labels = nullptr;
};

} // namespace editor
