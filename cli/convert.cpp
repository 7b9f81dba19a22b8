#include "cli/convert.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/fontreadoptions.h"
#include "document/charactersets.h"
#include "document/fontdocument.h"
#include "document/fontfileaccess.h"
#include "document/formatmessages.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"
#include "font/glyph.h"
#include "lcdlink/port/portnames.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>

namespace cli {

using editor::FileOutcome;
using editor::FormatMessages;

namespace {

const QString ShiftOption = QStringLiteral("shift-y");
const QString NameOption = QStringLiteral("name");
const QString ListOption = QStringLiteral("list-formats");
const QString ScaleOption = QStringLiteral("scale");
const QString BdfEncodingOption = QStringLiteral("bdf-encoding");
const QString CharsetOption = QStringLiteral("charset");

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

QString extensionList(const font::FontFormat &format, const QString &prefix,
                      const QString &separator)
{
    QStringList extensions;
    for (const std::string_view extension : format.extensions)
        extensions << prefix + text(extension);
    return extensions.join(separator);
}

// One line a format for scripts: name, reads, writes and extensions,
// tab-separated; the words stay English whatever the language.
ExitStatus listFormats(const CommandContext &context)
{
    QString lines;
    for (const font::FontFormat &format : font::fontFormats()) {
        const QString extensions = extensionList(format, {}, QStringLiteral(","));
        lines += QStringList {text(format.name),
                              format.reads() ? QStringLiteral("yes") : QStringLiteral("no"),
                              format.writes() ? QStringLiteral("yes") : QStringLiteral("no"),
                              extensions.isEmpty() ? QStringLiteral("-") : extensions}
                     .join(u'\t') +
            u'\n';
    }
    context.console().out(lines);
    return ExitStatus::Done;
}

QList<std::pair<QString, QString>> formatRows()
{
    QList<std::pair<QString, QString>> rows;
    for (const font::FontFormat &format : font::fontFormats()) {
        const QString ability = format.reads() && format.writes()
            ? CommandLine::tr("reads and writes")
            : format.reads() ? CommandLine::tr("reads only")
                             : CommandLine::tr("writes only");
        const QString extensions = extensionList(format, QStringLiteral("."), QStringLiteral(", "));
        rows.append({text(format.name),
                     CommandLine::tr("%1: %2, %3")
                         .arg(text(format.title), ability,
                              extensions.isEmpty() ? CommandLine::tr("no extension of its own")
                                                   : extensions)});
    }
    return rows;
}

ExitStatus convert(const CommandContext &context)
{
    if (context.parser().isSet(ListOption))
        return listFormats(context);
    const QString &input = context.arguments()[0];
    const QString &output = context.arguments()[1];
    const font::FontFormat *format = nullptr;
    if (context.parser().isSet(QStringLiteral("to"))) {
        const QString name = context.parser().value(QStringLiteral("to"));
        format = font::formatNamed(name.toStdString());
        if (!format || !format->writes())
            return context.usageError(CommandLine::tr("--to is %1, not \"%2\"")
                                          .arg(FormatMessages::writtenFormatNames(), name));
    }
    int shift = 0;
    if (context.parser().isSet(ShiftOption)) {
        const QString text = context.parser().value(ShiftOption);
        bool isNumber = false;
        shift = text.toInt(&isNumber);
        if (!isNumber || shift < -(font::GlyphRows - 1) || shift > font::GlyphRows - 1)
            return context.usageError(CommandLine::tr("--shift-y is a number of rows from "
                                                      "-%1 to %1, not \"%2\"")
                                          .arg(QString::number(font::GlyphRows - 1), text));
    }
    const QString name = context.parser().value(NameOption);
    if (context.parser().isSet(NameOption)) {
        if (name.isEmpty())
            return context.usageError(CommandLine::tr("--name is empty"));
        const QString identifier = QString::fromStdString(font::cIdentifier(name.toStdString()));
        if (identifier != name)
            context.console().err(
                CommandLine::tr("--name \"%1\" is no C identifier; the font is named %2\n")
                    .arg(name, identifier));
    }
    editor::FontWriteOptions writeOptions;
    writeOptions.name = name;
    if (context.parser().isSet(ScaleOption)) {
        const QString text = context.parser().value(ScaleOption);
        bool isNumber = false;
        writeOptions.scale = text.toInt(&isNumber);
        if (!isNumber || writeOptions.scale < 1 || writeOptions.scale > font::SheetMaxScale)
            return context.usageError(
                CommandLine::tr("--scale is a number of pixels from 1 to %1, not \"%2\"")
                    .arg(QString::number(font::SheetMaxScale), text));
    }
    if (context.parser().isSet(BdfEncodingOption)) {
        const QString encoding = context.parser().value(BdfEncodingOption);
        if (encoding != u"codes" && encoding != u"unicode")
            return context.usageError(
                CommandLine::tr("--bdf-encoding is codes or unicode, not \"%1\"").arg(encoding));
        if (encoding == u"unicode") {
            const editor::CharacterSets::Chosen chosen = context.parser().isSet(CharsetOption)
                ? editor::CharacterSets::named(context.parser().value(CharsetOption))
                : editor::CharacterSets::fromSettings(lcdlink::settingsFilePath());
            if (!chosen.set) {
                context.console().err(QStringLiteral("%1: %2\n").arg(ProgramName, chosen.message));
                return ExitStatus::Failed;
            }
            writeOptions.characters = chosen.set->codeCharacters();
        }
    } else if (context.parser().isSet(CharsetOption)) {
        return context.usageError(CommandLine::tr("--charset goes with --bdf-encoding unicode"));
    }
    std::optional<font::ReadOptions> options = fontReadOptionsOf(context);
    if (!options)
        return ExitStatus::UsageError;
    options->shiftRows = shift;
    FontDocument document;
    // "-" is standard input or output, as for other Unix tools.
    const bool loaded = input == StandardStream
        ? context.loadFontFromInput(document, false, *options)
        : context.loadFont(document, input, false, *options);
    if (!loaded)
        return ExitStatus::Failed;
    if (!format)
        format = output == StandardStream
            ? &font::formatForExtension({})
            : &font::formatForExtension(QFileInfo(output).suffix().toLower().toStdString());
    if (writeOptions.characters && format->name != "bdf")
        context.console().err(CommandLine::tr("--bdf-encoding is for a BDF font; %1 names its "
                                              "glyphs by their codes\n")
                                  .arg(text(format->title)));
    if (context.parser().isSet(ScaleOption) && format->name != font::SheetFormatName)
        context.console().err(CommandLine::tr("--scale is for a picture sheet; %1 has no pixels "
                                              "to scale\n")
                                  .arg(text(format->title)));
    if (output == StandardStream)
        return context.writeToOutput(editor::encodeFont(document.glyphs(), *format,
                                                        QStringLiteral("font"), writeOptions))
            ? ExitStatus::Done
            : ExitStatus::Failed;
    const FileOutcome saved = document.save(output, *format, writeOptions);
    if (!saved) {
        context.console().err(saved.message + u'\n');
        return ExitStatus::Failed;
    }
    return ExitStatus::Done;
}

} // namespace

Command convertCommand()
{
    return {QStringLiteral("convert"),
            QStringLiteral("convert IN OUT [--to FORMAT] [--name NAME] [--scale N] [--shift-y N] "
                           "[--bdf-encoding codes|unicode [--charset SET]] [--layout LAYOUT] "
                           "[--first CODE] | convert --list-formats"),
            CommandLine::tr("Converts a font file: IN in any format pixelkiln reads (%1), told "
                            "by its content; OUT as its name says (%2; else pixelkiln's own), "
                            "or as --to says. OUT is replaced only when the whole font was "
                            "written. An IN or OUT of - is standard input or output.")
                .arg(FormatMessages::readFormatTitles(), FormatMessages::writtenExtensions()),
            QList<QCommandLineOption> {
                QCommandLineOption(QStringLiteral("to"),
                                   CommandLine::tr("Writes OUT in FORMAT, %1, whatever its name.")
                                       .arg(FormatMessages::writtenFormatNames()),
                                   QStringLiteral("FORMAT")),
                QCommandLineOption(NameOption,
                                   CommandLine::tr("Names the font NAME inside OUT where its "
                                                   "format names it (a C array), instead of "
                                                   "after OUT's name. A NAME that is no C "
                                                   "identifier is made one, and a note says "
                                                   "so."),
                                   QStringLiteral("NAME")),
                QCommandLineOption(ScaleOption,
                                   CommandLine::tr("Draws each dot of a picture sheet as N x N "
                                                   "pixels, from 1 (the default) to %1.")
                                       .arg(font::SheetMaxScale),
                                   QStringLiteral("N")),
                QCommandLineOption(
                    BdfEncodingOption,
                    CommandLine::tr("What a BDF font's ENCODING of a glyph is: codes (the "
                                    "default), the display's code, with the ISO 8859-1 "
                                    "registry; or unicode, the character the code stands for "
                                    "in the character set, with the ISO 10646 registry, so that "
                                    "other programs see an \"ä\" as \"ä\"."),
                    QStringLiteral("ENCODING")),
                QCommandLineOption(CharsetOption,
                                   CommandLine::tr("With --bdf-encoding unicode, what codes 128 "
                                                   "to 191 stand for: latin1, cp437, cp1252 or "
                                                   "the file of your own set; by default the set "
                                                   "chosen in the editor, else latin1."),
                                   QStringLiteral("SET")),
                QCommandLineOption(ListOption,
                                   CommandLine::tr("Lists the formats, one a line, for scripts: "
                                                   "the name, whether it is read and whether "
                                                   "it is written (yes or no), and its "
                                                   "extensions (- for none), separated by "
                                                   "tabs. Takes no IN or OUT.")),
                QCommandLineOption(ShiftOption,
                                   CommandLine::tr("Moves the font N rows down, up where N is "
                                                   "negative: a BDF font from the split chosen "
                                                   "around its baseline, so that the rows the "
                                                   "split left out can come back, any other "
                                                   "after reading IN. Dots moved out of the "
                                                   "cell are lost."),
                                   QStringLiteral("N"))} +
                fontReadOptions(),
            &convert,
            2,
            2,
            ListOption,
            CommandLine::tr("Formats:"),
            formatRows()};
}

} // namespace cli
