/*
 * Lays items out from left to right and wraps them onto new rows. The arrange method serves both
 * measuring and placing: heightForWidth uses it as a dry run, while setGeometry runs it dry to
 * learn the height, then again to place the items. Empty items, such as hidden widgets, take no
 * room in sizes or rows.
 */
#include "platform/flowlayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent) { }

FlowLayout::~FlowLayout()
{
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // From here the caller owns the item; the destructor deletes only what is still in the list.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        size.setWidth(size.width() + (size.width() > 0 ? gap() : 0) + hint.width());
        size.setHeight(std::max(size.height(), hint.height()));
    }
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    return size.grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int height = arrange(rect, false);
    // Half the spare height goes above the rows: 40 pixels of rows in 100 move down by 30. Rows
    // taller than the rect start at its top.
    arrange(rect.translated(0, std::max(0, (rect.height() - height) / 2)), true);
}

int FlowLayout::gap() const
{
    if (spacing() >= 0)
        return spacing();
    if (const auto *layout = qobject_cast<const QLayout *>(parent()))
        return std::max(0, layout->spacing());
    if (const QWidget *widget = parentWidget())
        return widget->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, widget);
    return 0;
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int between = gap();
    int x = area.left();
    int y = area.top();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // The hint is capped at the row's width, but the item's minimum wins over the cap.
        const int width =
            std::max(std::min(item->sizeHint().width(), area.width()), item->minimumSize().width());
        // The first test keeps a row's first item where it is, however wide, so no empty row is
        // left above it. In a width of 100 with a gap of 5, items of 60 and 40 reach 105 and wrap,
        // while 60 and 35 just fit.
        if (x > area.left() && x + width > area.left() + area.width()) {
            x = area.left();
            y += rowHeight + between;
            rowHeight = 0;
        }
        const int height =
            item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        if (place)
            item->setGeometry(QRect(x, y, width, height));
        x += width + between;
        rowHeight = std::max(rowHeight, height);
    }
    // The top margin is already in y, so only the bottom one is added.
    return y + rowHeight - rect.top() + margins.bottom();
}

} // namespace platform
