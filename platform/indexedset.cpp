/*
 * Makes a second label by copying the first one's text, geometry and look property by property; a
 * property not set here keeps QLabel's default.
 */
#include "indexedset.h"

#include <QLabel>

namespace platform {

QLabel *cloneLabel(const QLabel &first)
{
    // The shared parent owns the copy and deletes it.
    auto *label = new QLabel(first.text(), first.parentWidget());
    label->setGeometry(first.geometry());
    label->setFont(first.font());
    label->setPalette(first.palette());
    label->setAutoFillBackground(first.autoFillBackground());
    label->setAlignment(first.alignment());
    label->setWordWrap(first.wordWrap());
    label->setFrameStyle(first.frameStyle());
    label->setMargin(first.margin());
    label->setIndent(first.indent());
    return label;
}

} // namespace platform
