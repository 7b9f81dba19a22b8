/*
 * Turns the values of --pages, --charset and --wrap, and a text argument or standard input, into a
 * page pair and the codes to put on the screen. displayTextCodesOf does most of the work: it gets
 * the character set through characterSetOf, decodes the text to code points, and has
 * charset::displayText map them or refuse them. What goes wrong with the text or its set is said
 * here, and an empty optional then tells the caller to stop.
 */
#include "cli/displaytextoptions.h"

#include "charset/set/utf8.h"
#include "charset/texts/charactersets.h"
#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/optionvalues.h"
#include "lcdlink/port/portnames.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// Far more than the 80 cells of the screen, even wrapped many times over.
constexpr qint64 MaxInputBytes = 1024 * 1024;

} // namespace

QList<QCommandLineOption> displayTextOptions()
{
    return {
        QCommandLineOption(
            QStringLiteral("pages"),
            CommandLine::tr("The page pair K, 0 to 8, whose font shows the text: font 4K, as a "
                            "full download to page pair K stores it; 0 by default."),
            QStringLiteral("K")),
        QCommandLineOption(
            QStringLiteral("charset"),
            CommandLine::tr("What codes 128 to 191 stand for: latin1, cp437, cp1252 or the file "
                            "of your own set; by default the set chosen in the editor's "
                            "Character Set window, else latin1."),
            QStringLiteral("SET")),
        QCommandLineOption(
            QStringLiteral("wrap"),
            CommandLine::tr("Lets text past the screen's 80 cells go on in the first cell, over "
                            "what is there; without it such text is refused."))};
}

charset::CharacterSets::Chosen characterSetOf(const CommandContext &context)
{
    const QCommandLineParser &parser = context.parser();
    if (!parser.isSet(QStringLiteral("charset")))
        return charset::CharacterSets::fromSettings(context.settings());
    const charset::CharacterSets::Chosen chosen =
        charset::CharacterSets::named(parser.value(QStringLiteral("charset")));
    // displayTextCodesOf comes through here too, so a command that calls it and also calls
    // characterSetOf itself would print these warnings twice.
    for (const QString &line : chosen.unreachable)
        context.warn(line);
    return chosen;
}

std::optional<int> textPagePairOf(const CommandContext &context)
{
    return numberOption(context,
                        {QStringLiteral("pages"), 0, lcdlink::PagePairCount - 1,
                         CommandLine::tr("--pages is a page pair from 0 to 8, not \"%1\"")},
                        0);
}

std::optional<lcdlink::Bytes> displayTextCodesOf(const CommandContext &context, const QString &text,
                                                 ExitStatus &status)
{
    const QCommandLineParser &parser = context.parser();
    Console &console = context.console();
    // status is written only on the failing paths, here and at the usage error below; on success
    // the caller's value stays as it was.
    const auto fail = [&](const QString &message) -> std::optional<lcdlink::Bytes> {
        console.err(QStringLiteral("%1: %2\n").arg(ProgramName, message));
        status = ExitStatus::Failed;
        return std::nullopt;
    };
    const charset::CharacterSets::Chosen chosen = characterSetOf(context);
    if (!chosen.set)
        return fail(chosen.message);

    std::u32string characters;
    if (text == StandardStream) {
        // Asking for one byte more than the limit tells a full input from one too long without
        // reading the rest: 1048576 bytes pass, 1048577 are refused.
        const QByteArray input = console.inputStream().read(MaxInputBytes + 1);
        if (input.size() > MaxInputBytes)
            return fail(CommandLine::tr("the text on standard input is larger than 1 MiB"));
        // The view only borrows the bytes of input and carries their length, so a zero byte does
        // not cut the text short.
        const auto decoded = charset::decodeUtf8(
            std::string_view(input.constData(), static_cast<std::size_t>(input.size())));
        if (!decoded)
            return fail(CommandLine::tr("the text on standard input is not UTF-8"));
        characters = *decoded;
    } else {
        // Surrogate pairs become single code points here, so both branches hand displayText one
        // element a character.
        characters = text.toStdU32String();
    }
    const charset::DisplayText shown =
        charset::displayText(characters, *chosen.set, parser.isSet(QStringLiteral("wrap")));
    if (!shown) {
        const QString message = charset::CharacterSets::refusal(*shown.refusal, *chosen.set);
        // A character without a code is a fault of the text, not of the
        // command's words; a text too long for the screen is, as --wrap
        // would take it.
        if (shown.refusal->kind == charset::TextRefusal::Kind::NoCode)
            return fail(message);
        status = ExitStatus::UsageError;
        context.usageError(
            CommandLine::tr("%1; --wrap lets it go on in the first cell").arg(message));
        return std::nullopt;
    }
    return shown.codes;
}

} // namespace cli
