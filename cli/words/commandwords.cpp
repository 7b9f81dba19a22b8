#include "cli/words/commandwords.h"

#include <sys/stat.h>

namespace cli::words {

namespace {

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The words up to the first option.
std::span<const char *const> wordsBeforeOptions(std::span<const char *const> words)
{
    std::size_t count = 0;
    while (count < words.size() && words[count][0] != '-')
        ++count;
    return words.first(count);
}

// An entry's number: 1 to 999,999,999, in decimal digits alone.
bool isEntryNumber(std::string_view word)
{
    if (word.empty() || word.size() > 9)
        return false;
    bool nonZero = false;
    for (const char c : word) {
        if (!isDigit(c))
            return false;
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

} // namespace

bool looksLikeCommandWord(const char *word)
{
    if (!isLetter(word[0]))
        return false;
    for (const char *c = word; *c != '\0'; ++c) {
        if (!isLetter(*c) && !isDigit(*c) && *c != '_' && *c != '-')
            return false;
    }
    struct stat status
    {
    };
    return ::stat(word, &status) != 0;
}

bool needsNoWindow(std::span<const char *const> arguments)
{
    if (arguments.size() < 2)
        return false;
    const std::string_view first = arguments[1];
    for (const std::string_view name : CommandNames) {
        if (first == name)
            return true;
    }
    for (const std::string_view asks : {"-h", "--help", "-v", "--version"}) {
        if (first == asks)
            return true;
    }
    // --restore N alone opens the entry in the editor; anything else is
    // the list, a write to FILE or a wrong call.
    if (first == RestoreOption) {
        const std::span<const char *const> words = wordsBeforeOptions(arguments.subspan(2));
        return words.size() != 1 || !isEntryNumber(words[0]);
    }
    // A misspelt command or more than one FILE is told as a wrong call.
    const std::span<const char *const> words = wordsBeforeOptions(arguments.subspan(1));
    return words.size() > 1 || (!words.empty() && looksLikeCommandWord(words[0]));
}

} // namespace cli::words
