#include "cli/convert.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/fontimportoptions.h"
#include "cli/fontreadoptions.h"
#include "document/charactersets.h"
#include "document/fontdocument.h"
#include "document/fontfileaccess.h"
#include "document/fontimporter.h"
#include "document/fontrecovery.h"
#include "document/formatmessages.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"
#include "font/glyph.h"
#include "fontimport/cell/cellimport.h"
#include "lcdlink/port/portnames.h"

#include <QCommandLineParser>
#include <QFile>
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
const QString FontOption = QStringLiteral("font");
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

// A file that the table's formats do not claim by their first bytes and that
// is binary (a NUL byte, or gzip's magic) is no C source either, whatever
// it happens to hold: it goes to FreeType straight away.
bool isBinaryFontFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(static_cast<qint64>(font::SniffLength));
    const std::string_view bytes(start.constData(), static_cast<std::size_t>(start.size()));
    if (font::formatOfContent(bytes).name != "c")
        return false;
    return start.contains('\0') || start.startsWith("\x1f\x8b");
}

// Says why an import failed, or its notes as warnings.
bool reportImport(const CommandContext &context, const editor::FontImportOutcome &outcome,
                  const QString &file, bool notPixelkilns)
{
    if (!outcome.done) {
        context.console().err(
            (outcome.notAFont && notPixelkilns
                 ? CommandLine::tr("%1 is not a font file that pixelkiln reads (%2) nor one "
                                   "that FreeType reads, or it is cut short")
                       .arg(file, FormatMessages::readFormatTitles())
                 : outcome.message) +
            u'\n');
        return false;
    }
    for (const QString &note : outcome.notes)
        context.warn(note);
    return true;
}

ExitStatus writeFont(const CommandContext &context, const FontDocument &document,
                     const QString &output, const font::FontFormat *format,
                     const editor::FontWriteOptions &options)
{
    if (!format)
        format = output == StandardStream
            ? &font::formatForExtension({})
            : &font::formatForExtension(QFileInfo(output).suffix().toLower().toStdString());
    if (options.characters && format->name != "bdf")
        context.console().err(CommandLine::tr("--bdf-encoding is for a BDF font; %1 names its "
                                              "glyphs by their codes\n")
                                  .arg(text(format->title)));
    if (context.parser().isSet(ScaleOption) && format->name != font::SheetFormatName)
        context.console().err(CommandLine::tr("--scale is for a picture sheet; %1 has no pixels "
                                              "to scale\n")
                                  .arg(text(format->title)));
    if (output == StandardStream)
        return context.writeToOutput(
                   editor::encodeFont(document.glyphs(), *format, QStringLiteral("font"), options))
            ? ExitStatus::Done
            : ExitStatus::Failed;
    // What OUT held is kept in the safety net, as a Save in the editor keeps it.
    const FileOutcome saved =
        editor::saveKeepingReplaced(document, output, *format, options,
                                    recovery::RecoveryStore::forUser(lcdlink::settingsFilePath()));
    if (!saved) {
        context.console().err(saved.message + u'\n');
        return ExitStatus::Failed;
    }
    if (!saved.message.isEmpty())
        context.warn(saved.message);
    return ExitStatus::Done;
}

ExitStatus convert(const CommandContext &context)
{
    if (context.parser().isSet(ListOption))
        return listFormats(context);
    const QStringList &arguments = context.arguments();
    const bool fromInstalled = context.parser().isSet(FontOption);
    if (fromInstalled && arguments.size() != 1)
        return context.usageError(CommandLine::tr("convert --font takes OUT alone, not \"%1\"")
                                      .arg(arguments.join(u' ')));
    if (!fromInstalled && arguments.size() < 2)
        return context.usageError(CommandLine::tr("%1 needs more arguments").arg(u"convert"));
    const QString input = fromInstalled ? QString() : arguments[0];
    const QString &output = arguments.back();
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
    // What codes 128 to 191 stand for: --charset, else the settings file's.
    const auto characterSet = [&context]() -> std::optional<charset::CharacterSet> {
        const editor::CharacterSets::Chosen chosen = context.parser().isSet(CharsetOption)
            ? editor::CharacterSets::named(context.parser().value(CharsetOption))
            : editor::CharacterSets::fromSettings(lcdlink::settingsFilePath());
        if (!chosen.set)
            context.console().err(QStringLiteral("%1: %2\n").arg(ProgramName, chosen.message));
        return chosen.set;
    };
    bool unicodeBdf = false;
    if (context.parser().isSet(BdfEncodingOption)) {
        const QString encoding = context.parser().value(BdfEncodingOption);
        if (encoding != u"codes" && encoding != u"unicode")
            return context.usageError(
                CommandLine::tr("--bdf-encoding is codes or unicode, not \"%1\"").arg(encoding));
        unicodeBdf = encoding == u"unicode";
        if (unicodeBdf) {
            const std::optional<charset::CharacterSet> set = characterSet();
            if (!set)
                return ExitStatus::Failed;
            writeOptions.characters = set->codeCharacters();
        }
    }
    std::optional<font::ReadOptions> options = fontReadOptionsOf(context);
    if (!options)
        return ExitStatus::UsageError;
    options->shiftRows = shift;
    // Told apart now, so that a wrong value is a usage error whatever the
    // input turns out to be.
    if (!fontImportRequestOf(context, 0))
        return ExitStatus::UsageError;
    FontDocument document;
    const auto throughFreeType = [&] {
        std::optional<editor::FontImportRequest> request = fontImportRequestOf(context, shift);
        if (!request)
            return ExitStatus::UsageError;
        // The set says which character fills each code from 128 on.
        const std::optional<charset::CharacterSet> set = characterSet();
        if (!set)
            return ExitStatus::Failed;
        request->settings.characters = set->codeCharacters();
        if (!context.parser().isSet(QStringLiteral("codes")))
            request->settings.codes = fontimport::codesWithCharacters(request->settings.characters);
        const editor::FontImportOutcome imported = fromInstalled
            ? editor::FontImporter::importInstalled(context.parser().value(FontOption),
                                                    document.glyphs(), *request)
            : editor::FontImporter::importFile(input, document.glyphs(), *request);
        if (!reportImport(context, imported, input, !fromInstalled))
            return ExitStatus::Failed;
        if (context.parser().isSet(QStringLiteral("layout")) ||
            context.parser().isSet(QStringLiteral("first")))
            context.warn(CommandLine::tr("--layout and --first are for C tables; %1 was read "
                                         "through FreeType, without them.")
                             .arg(fromInstalled ? imported.file : input));
        document.replaceFont(imported.glyphs);
        return writeFont(context, document, output, format, writeOptions);
    };
    if (fromInstalled || (input != StandardStream && isBinaryFontFile(input)))
        return throughFreeType();

    // "-" is standard input or output, as for other Unix tools.
    const bool fromInput = input == StandardStream;
    const FileOutcome loaded = fromInput
        ? document.load(context.console().inputStream(), CommandContext::standardInputName(),
                        *options)
        : document.load(input, *options);
    // No format of the table's reads it: FreeType may.
    if (!loaded && loaded.notRecognised && !fromInput)
        return throughFreeType();
    if (!context.reportLoad(loaded, fromInput ? CommandContext::standardInputName() : input, false))
        return ExitStatus::Failed;
    if (context.parser().isSet(CharsetOption) && !unicodeBdf)
        context.warn(CommandLine::tr("--charset is for --bdf-encoding unicode and for fonts read "
                                     "through FreeType; %1 was read by pixelkiln's own reader, "
                                     "without it.")
                         .arg(fromInput ? CommandContext::standardInputName() : input));
    if (fontImportOptionsGiven(context))
        context.warn(CommandLine::tr("--size, --hinting, --threshold, --bold, --shift-x and "
                                     "--codes are for fonts read through FreeType; %1 was read "
                                     "by pixelkiln's own reader, without them.")
                         .arg(fromInput ? CommandContext::standardInputName() : input));
    return writeFont(context, document, output, format, writeOptions);
}

} // namespace

Command convertCommand()
{
    return {QStringLiteral("convert"),
            QStringLiteral("convert IN OUT [--to FORMAT] [--name NAME] [--scale N] [--shift-y N] "
                           "[--bdf-encoding codes|unicode [--charset SET]] [--layout LAYOUT] "
                           "[--first CODE] [--define NAME[=VALUE]] [FONT OPTIONS] | convert --font "
                           "FAMILY[:STYLE] OUT [FONT OPTIONS] | convert --list-formats"),
            CommandLine::tr("Converts a font file: IN in any format pixelkiln reads (%1), told "
                            "by its content, or else any font that FreeType reads (TrueType, "
                            "OpenType, Type 1, WOFF, PCF, BDF, OTB and more), or the installed "
                            "font that --font names; OUT as its name says (%2; else pixelkiln's "
                            "own), or as --to says. OUT is replaced only when the whole font was "
                            "written. An IN or OUT of - is standard input or output. The font "
                            "options are --size, --hinting, --threshold, --bold, --shift-x, "
                            "--shift-y and --codes.")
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
                QCommandLineOption(FontOption,
                                   CommandLine::tr("Reads the installed font of the family, and "
                                                   "the style where one is given (\"DejaVu Sans "
                                                   "Mono\", \"Terminus:bold\"), through "
                                                   "fontconfig and FreeType, in place of IN. A "
                                                   "family that is not installed is an error, "
                                                   "not the nearest match; pixelkiln fonts lists "
                                                   "those that are."),
                                   QStringLiteral("FAMILY[:STYLE]")),
                QCommandLineOption(ShiftOption,
                                   CommandLine::tr("Moves the font N rows down, up where N is "
                                                   "negative: a BDF font, or one read through "
                                                   "FreeType (-3 to 3), from the split chosen "
                                                   "around its baseline, so that the rows the "
                                                   "split left out can come back, any other "
                                                   "after reading IN. Dots moved out of the "
                                                   "cell are lost."),
                                   QStringLiteral("N"))} +
                fontReadOptions() + fontImportOptions(),
            &convert,
            1,
            2,
            ListOption,
            CommandLine::tr("Formats:"),
            formatRows()};
}

} // namespace cli
