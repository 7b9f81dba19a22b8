#pragma once

#include <QLayout>
#include <QList>

namespace platform {

// Items side by side at the widths they ask for, on as many rows as the
// width needs, as words go on the lines of a text: an item that does not fit
// after another starts the next row, and one wider than a row gets the row
// and, where it has one, the height for that width (a label that wraps). The
// rows as a block are centred in the height the layout is given, so that one
// row sits beside a taller neighbour as an item of a box layout does.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;
    FlowLayout(const FlowLayout &) = delete;
    FlowLayout &operator=(const FlowLayout &) = delete;

    void addItem(QLayoutItem *item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Every item on one row.
    QSize sizeHint() const override;
    // As wide as the widest item may be.
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // The gap between items and between rows: the layout's spacing, else
    // that of the layout or the style it is in.
    int gap() const;
    // The height the items take in the rect's width, placing them when asked.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
};

} // namespace platform
