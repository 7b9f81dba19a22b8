/*
 * Turns option text into an int: a number within a range, or the place of a word in a list. An
 * option not given yields the caller's fallback unchecked; a refused value says its usage error
 * here and yields nullopt, so callers just return.
 */
#include "cli/optionvalues.h"

#include "cli/commandcontext.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace cli {

std::optional<int> numberOption(const CommandContext &context, const NumberOption &option,
                                int fallback)
{
    if (!context.parser().isSet(option.name))
        return fallback;
    const QString given = context.parser().value(option.name);
    const std::optional<int> number = numberIn(given, option.min, option.max);
    if (!number)
        context.usageError(QString(option.refusal).arg(given));
    return number;
}

std::optional<int> choiceOption(const CommandContext &context, const ChoiceOption &option,
                                int fallback)
{
    if (!context.parser().isSet(option.name))
        return fallback;
    const QString given = context.parser().value(option.name);
    const qsizetype word = option.words.indexOf(given);
    if (word < 0) {
        context.usageError(QString(option.refusal).arg(given));
        return std::nullopt;
    }
    return static_cast<int>(word);
}

std::optional<int> numberIn(const QString &text, int min, int max)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    static const QRegularExpression signedDigits(QStringLiteral("^[-+]?[0-9]{1,9}$"));
    // Nine digits at most keep toInt from overflowing, as 999999999 fits an int. "007" reads as 7,
    // while "+7" passes only where min is below 0.
    if (!(min < 0 ? signedDigits : digits).match(text).hasMatch())
        return std::nullopt;
    const int number = text.toInt();
    if (number < min || number > max)
        return std::nullopt;
    return number;
}

} // namespace cli
