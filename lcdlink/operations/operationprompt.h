#pragma once

#include <QString>

namespace lcdlink {

// How the display operations talk to the user. The windows show message
// boxes, the command line uses the terminal, the tests answer from a script.
class OperationPrompt
{
public:
    virtual ~OperationPrompt() = default;

    // Shows the text and waits until the user is ready ("Press OK.": the
    // display waits for its glyph data meanwhile). False when the user gave
    // up; the operation then ends without another word.
    virtual bool confirm(const QString &text) = 0;
    // A message: a missing choice, or why the port failed.
    virtual void report(const QString &text) = 0;
    // The port is busy from the first byte written until it has drained and
    // closed: at 2400 baud the end of an upload takes two seconds to leave,
    // and a stalled line up to ten. Never while the prompt asks or tells.
    virtual void busy(bool) { }
    // A write handed this many bytes to the line.
    virtual void sent(qsizetype) { }
};

} // namespace lcdlink
