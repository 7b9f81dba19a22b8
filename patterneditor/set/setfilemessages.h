#pragma once

#include "patterneditor/code/customset.h"

#include <QCoreApplication>
#include <QString>

namespace patterneditor {

// Why a file is no set, as the Characters window and the commands say it.
class SetFileMessages
{
    Q_DECLARE_TR_FUNCTIONS(SetFileMessages)

public:
    // "line 2 is no code line (…)", to follow "FILE is no character set: ".
    static QString reason(const SetFileProblem &problem);
    // A set's file's bytes: the set, or the problem of one that is none (a
    // file far larger than eight lines is too many lines).
    static std::variant<CustomSet, SetFileProblem> read(const QByteArray &bytes);
    // The most of a file that is read: a set is eight short lines.
    static constexpr qint64 LargestFile = 64 * 1024;
};

} // namespace patterneditor
