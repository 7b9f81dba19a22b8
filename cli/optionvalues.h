#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

class CommandContext;

// An option that takes a whole number from min to max, and the usage error
// for any other value, with %1 for the value as given. A signed number only
// where min is below 0.
struct NumberOption
{
    QString name;
    int min = 0;
    int max = 0;
    QString refusal;
};

// An option that takes one of its words, and the usage error for any other
// value, with %1 for the value as given.
struct ChoiceOption
{
    QString name;
    QStringList words;
    QString refusal;
};

// The value given, or the fallback where the option is not given; none,
// once the usage error has been said, for a value it does not take.
std::optional<int> numberOption(const CommandContext &context, const NumberOption &option,
                                int fallback);
// The same by the word's place among the option's words.
std::optional<int> choiceOption(const CommandContext &context, const ChoiceOption &option,
                                int fallback);

// A whole number in digits alone, with a sign where signed, from min to max.
std::optional<int> numberIn(const QString &text, int min, int max);

} // namespace cli
