/*
 * Converts one font to another format, or lists the formats there are. convert checks the
 * arguments and the shift, fetches the character set once, then settles the save options before it
 * reads the font, so that a wrong output option is reported without touching the input. The loaded
 * glyphs then go to writeFont, after warnings about options that had no use. The chosen format
 * travels as a pointer, null meaning that OUT's name decides, and the helpers return an empty
 * optional, with the exit status in a reference parameter, when they stop the command.
 */
#include "cli/convert.h"

#include "charset/texts/charactersets.h"
#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/displaytextoptions.h"
#include "cli/fontimportoptions.h"
#include "cli/fontreadoptions.h"
#include "cli/optionvalues.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"
#include "font/glyph.h"
#include "fontimport/cell/cellimport.h"
#include "fontio/fontfiles.h"
#include "fontio/fontimporter.h"
#include "fontio/formatmessages.h"
#include "lcdlink/port/portnames.h"
#include "recovery/recoverystore.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>

namespace cli {

using fontio::FormatMessages;

namespace {

// Option names without their dashes. The declarations in convertCommand and the lookups share
// these constants, so that the two cannot drift apart; options spelled out as literals, such as
// "to" and "codes", have to be kept in step by hand.
const QString ShiftOption = QStringLiteral("shift-y");
const QString NameOption = QStringLiteral("name");
const QString ListOption = QStringLiteral("list-formats");
const QString FontOption = QStringLiteral("font");
const QString ScaleOption = QStringLiteral("scale");
const QString BdfEncodingOption = QStringLiteral("bdf-encoding");
const QString CharsetOption = QStringLiteral("charset");

QString text(std::string_view view)
{
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// The prefix goes before each extension and the separator between them: "c" and "h" with "." and
// ", " give ".c, .h". A format without extensions gives an empty string, which both callers
// replace with words or a sign of their own.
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
        // The "-" keeps the fourth field from being empty, so that a script splitting a line at
        // its tabs finds something in each column.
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
        // The last case is taken by a format that does not read, without asking whether it writes;
        // the wording relies on each format in the table doing at least one of the two.
        const QString ability = format.reads() && format.writes()
            ? CommandLine::tr("reads and writes")
            : format.reads() ? CommandLine::tr("reads only")
                             : CommandLine::tr("writes only");
        const QString extensions = extensionList(format, QStringLiteral("."), QStringLiteral(", "));
        // One arg() call with all three texts replaces the markers in a single pass, so a "%"
        // followed by a digit inside a title or extension is not taken for another marker.
        rows.append({text(format.name),
                     CommandLine::tr("%1: %2, %3")
                         .arg(text(format.title), ability,
                              extensions.isEmpty() ? CommandLine::tr("no extension of its own")
                                                   : extensions)});
    }
    return rows;
}

// A MicroPython module names its glyphs by their characters: those of the
// character set, where one can be had. A code that stands for none is left
// out of it, which is said where its glyph has dots.
void takeCharacters(const CommandContext &context, const font::GlyphTable &glyphs,
                    const charset::CharacterSets::Chosen &chosen, fontio::SaveOptions &options)
{
    // Without a set, options.characters stays empty and no codes are reported; the writer then has
    // to do without characters.
    if (!chosen.set)
        return;
    options.characters = chosen.set->codeCharacters();
    QStringList left;
    // Only codes from FirstSetCode on are looked at for the warning, while the character table
    // begins at FirstCode, hence the subtraction in the index.
    for (int code = charset::FirstSetCode; code <= font::LastCode; ++code) {
        const char32_t character = (*options.characters)[std::size_t(code - font::FirstCode)];
        bool dots = false;
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
            dots = dots || glyphs.GetDot(code, pixel) != 0;
        // A character above 0xFFFF counts as none here: U+20AC passes, U+1F600 is reported. A
        // blank glyph is passed over silently, since leaving it out loses no dots.
        if ((character == 0 || character > 0xFFFF) && dots)
            left << QString::number(code);
    }
    if (!left.isEmpty())
        context.warn(CommandLine::tr("codes %1 stand for no character of the character set; "
                                     "their glyphs were left out of the module.")
                         .arg(left.join(QStringLiteral(", "))));
}

ExitStatus writeFont(const CommandContext &context, const font::GlyphTable &glyphs,
                     const QString &output, const font::FontFormat *format,
                     fontio::SaveOptions options,
                     const charset::CharacterSets::Chosen &chosen)
{
    // Standard output has no name to take an extension from, so it gets the format that belongs to
    // an empty extension. From here on format is not null, whether it came from --to or from OUT.
    if (!format)
        format = output == StandardStream ? &font::formatForExtension({})
                                          : &fontio::formatForPath(output);
    // Refused before anything is encoded, so that standard output does not receive one part of a
    // font that needs its companion files too.
    if (format->writeCompanions && output == StandardStream)
        return context.usageError(CommandLine::tr("%1 is more than one file, and cannot go to "
                                                  "standard output; give OUT a file name")
                                      .arg(text(format->title)));
    // This has to come before the steps below that fill options.characters for other reasons. At
    // this point the characters can only come from --bdf-encoding unicode, so their presence shows
    // that the option was asked for. It is a note, not an error: the conversion goes on.
    if (options.characters && format->name != "bdf" && !format->mapsCharacters)
        context.console().err(CommandLine::tr("--bdf-encoding is for a BDF font; %1 names its "
                                              "glyphs by their codes\n")
                                  .arg(text(format->title)));
    if (format->name == "micropython")
        takeCharacters(context, glyphs, chosen, options);
    if (context.parser().isSet(ScaleOption) && format->name != font::SheetFormatName)
        context.console().err(CommandLine::tr("--scale is for a picture sheet; %1 has no pixels "
                                              "to scale\n")
                                  .arg(text(format->title)));
    // There is no file to name the font after, so the encoder is given the fixed name "font".
    // Nothing on disk is replaced on this path either, which is why it returns before the recovery
    // store is opened.
    if (output == StandardStream)
        return context.writeToOutput(
                   fontio::encode(glyphs, *format, QStringLiteral("font"), options))
            ? ExitStatus::Done
            : ExitStatus::Failed;
    // A format that names glyphs by character names them as the set does.
    if (format->mapsCharacters && !options.characters && chosen.set)
        options.characters = chosen.set->codeCharacters();
    // What OUT held is kept in the safety net, as a Save in the editor keeps it.
    const recovery::RecoveryStore store = recovery::RecoveryStore::forUser(context.settings());
    // The store is lent by address for the length of this call. A failed save ends the command
    // with its message; notes from a save that worked are only warnings and leave the status at
    // Done.
    const fontio::SaveResult saved = fontio::save(output, glyphs, format, options, &store);
    if (!saved) {
        context.console().err(saved.message + u'\n');
        return ExitStatus::Failed;
    }
    for (const QString &note : saved.notes)
        context.warn(note);
    return ExitStatus::Done;
}

// --to, --name, --scale and --bdf-encoding; none, with the status, where one
// of them is wrong.
std::optional<fontio::SaveOptions> saveOptionsOf(const CommandContext &context,
                                                 const charset::CharacterSets::Chosen &chosen,
                                                 const font::FontFormat *&format,
                                                 ExitStatus &status)
{
    // Set first, so that each early return below already carries the usual status; only a missing
    // character set changes it to Failed. When options are returned the value means nothing, and
    // readFont sets it afresh.
    status = ExitStatus::UsageError;
    if (context.parser().isSet(QStringLiteral("to"))) {
        const QString name = context.parser().value(QStringLiteral("to"));
        // Written straight into the caller's pointer. Without --to it stays null and OUT's name
        // decides later. A format that is known but can only be read is refused with the same
        // message as an unknown name, since the list in it holds the written formats.
        format = font::formatNamed(name.toStdString());
        if (!format || !format->writes()) {
            context.usageError(CommandLine::tr("--to is %1, not \"%2\"")
                                   .arg(FormatMessages::writtenFormatNames(), name));
            return std::nullopt;
        }
    }
    fontio::SaveOptions options;
    options.name = context.parser().value(NameOption);
    if (context.parser().isSet(NameOption)) {
        if (options.name.isEmpty()) {
            context.usageError(CommandLine::tr("--name is empty"));
            return std::nullopt;
        }
        // Worked out only to tell the user what the name becomes; options.name keeps the spelling
        // that was given. An empty name was refused above, because it could not be told from a
        // --name that was not given.
        const QString identifier =
            QString::fromStdString(font::cIdentifier(options.name.toStdString()));
        if (identifier != options.name)
            context.console().err(
                CommandLine::tr("--name \"%1\" is no C identifier; the font is named %2\n")
                    .arg(options.name, identifier));
    }
    // The message is filled in two steps. This arg() call puts the largest scale in place of %1
    // and the text "%1" in place of %2, which leaves one marker free for the rejected value. Both
    // go in through one call, so the new marker is not replaced right away. The closing 1 is the
    // scale used when the option is absent.
    const std::optional<int> scale =
        numberOption(context,
                     {ScaleOption, 1, font::SheetMaxScale,
                      CommandLine::tr("--scale is a number of pixels from 1 to %1, not \"%2\"")
                          .arg(QString::number(font::SheetMaxScale), QStringLiteral("%1"))},
                     1);
    if (!scale)
        return std::nullopt;
    // The answer is a position in the list of words, 0 for codes and 1 for unicode, with 0 as the
    // default. The order of the list therefore has to match the comparison with 1 below.
    const std::optional<int> encoding =
        choiceOption(context,
                     {BdfEncodingOption,
                      {QStringLiteral("codes"), QStringLiteral("unicode")},
                      CommandLine::tr("--bdf-encoding is codes or unicode, not \"%1\"")},
                     0);
    if (!encoding)
        return std::nullopt;
    options.scale = *scale;
    if (*encoding == 1) {
        // A set that could not be had is fatal only here, where unicode needs its characters; with
        // codes the command goes on without one. The command line itself was right, so the status
        // is Failed and not a usage error.
        if (!chosen.set) {
            context.console().err(QStringLiteral("%1: %2\n").arg(ProgramName, chosen.message));
            status = ExitStatus::Failed;
            return std::nullopt;
        }
        options.characters = chosen.set->codeCharacters();
    }
    return options;
}

// IN, standard input or the installed font, by the table's formats or
// else through FreeType; what went wrong is said, and the notes as warnings.
// FreeType is asked only where the character set can be had and the shift is
// one its fonts take; else a font only FreeType reads is refused for that.
std::optional<fontio::Loaded> readFont(const CommandContext &context,
                                       const charset::CharacterSets::Chosen &chosen,
                                       const QString &input, int shift, ExitStatus &status)
{
    // Holds until the input has been loaded: the option checks and a shift too large for FreeType
    // are usage errors. The two later assignments to Failed cover a missing character set and a
    // font that could not be read.
    status = ExitStatus::UsageError;
    std::optional<font::ReadOptions> options = fontReadOptionsOf(context);
    if (!options)
        return std::nullopt;
    // Told apart now, so that a wrong value is a usage error whatever the
    // input turns out to be.
    std::optional<fontio::FontImportRequest> import = fontImportRequestOf(context, 0);
    if (!import)
        return std::nullopt;
    // The shift and the characters are handed over twice, here for the program's own readers and
    // below in the import settings for FreeType, because only the content of the input tells which
    // of them will read it.
    options->shiftRows = shift;
    if (chosen.set)
        options->characters = chosen.set->codeCharacters();
    fontio::LoadRequest request;
    request.options = *options;
    // convert lets --shift-y go as far as the rows of a glyph allow, but FreeType fonts take less:
    // with the limit of 3 that the help gives, a shift of -3 fits and one of 4 does not. Such a
    // shift is still good for a font that the program reads itself, so it is not refused yet.
    const bool shiftFits = std::abs(shift) <= fontimport::MaxShiftRows;
    if (chosen.set && shiftFits) {
        request.freeType = fontio::LoadRequest::FreeType::Import;
        import->settings.shiftRows = shift;
        import->settings.characters = chosen.set->codeCharacters();
        // Without --codes, the import is narrowed to the codes for which the set has a character.
        // A --codes from the user is left as fontImportRequestOf read it.
        if (!context.parser().isSet(QStringLiteral("codes")))
            import->settings.codes = fontimport::codesWithCharacters(import->settings.characters);
        request.import = *import;
    } else {
        // The load then does not import through FreeType but reports a font that needs it as
        // OnlyFreeType, so that the branch below can say why it was not read.
        request.freeType = fontio::LoadRequest::FreeType::Tell;
    }
    fontio::LoadResult loaded;
    if (context.parser().isSet(FontOption)) {
        // An installed font can only come through FreeType. When that is ruled out, the same
        // failure is made up here without looking for the font, so that files and installed fonts
        // share one explanation below.
        if (request.freeType == fontio::LoadRequest::FreeType::Import)
            loaded = fontio::loadInstalled(context.parser().value(FontOption), request);
        else
            loaded = fontio::LoadResult::failed(fontio::LoadFailure::Kind::OnlyFreeType, {});
    } else if (input == StandardStream) {
        loaded = fontio::load(context.console().inputStream(), CommandContext::standardInputName(),
                              request);
    } else {
        loaded = fontio::load(input, request);
    }
    if (!loaded && loaded.failure.kind == fontio::LoadFailure::Kind::OnlyFreeType) {
        // The shift is tested first, so it is the one reported when the set is missing as well.
        // fontImportRequestOf is called again, now with the real shift in place of the 0 above,
        // for what it reports; its result is dropped and the status is still UsageError.
        if (!shiftFits) {
            fontImportRequestOf(context, shift);
            return std::nullopt;
        }
        // With a shift that fits, what kept FreeType from being asked is the missing character
        // set, and chosen.message tells why there is none.
        context.console().err(QStringLiteral("%1: %2\n").arg(ProgramName, chosen.message));
        status = ExitStatus::Failed;
        return std::nullopt;
    }
    status = ExitStatus::Failed;
    if (!context.reportLoad(loaded, false))
        return std::nullopt;
    // Moved out of the local result, which ends with this function, to spare a copy of the loaded
    // font.
    return std::move(*loaded.loaded);
}

// The options given that the reader of the font had no use for.
void warnOfUnusedOptions(const CommandContext &context, const fontio::Loaded &font,
                         const QString &input, bool writtenByCharacter)
{
    const QCommandLineParser &parser = context.parser();
    // A loaded font without a format is one that FreeType read. The warnings further down speak of
    // the program's own reader, so this branch returns whether or not it warned. With --font the
    // input is empty, and the name comes from the loaded font instead.
    if (!font.format) {
        if (parser.isSet(QStringLiteral("layout")) || parser.isSet(QStringLiteral("first")) ||
            parser.isSet(QStringLiteral("skip")) || parser.isSet(QStringLiteral("array")) ||
            parser.isSet(QStringLiteral("define")))
            context.warn(CommandLine::tr("--layout, --first, --skip, --array and --define are for "
                                         "C sources; %1 was read through FreeType, without them.")
                             .arg(parser.isSet(FontOption) ? font.file : input));
        return;
    }
    const QString name = input == StandardStream ? CommandContext::standardInputName() : input;
    // The set counts as used, and nothing is said, as soon as one of three holds: the BDF is to
    // name characters, the format read maps characters, or the format written does. For this the
    // caller has to settle the output format before it calls.
    if (parser.isSet(CharsetOption) && parser.value(BdfEncodingOption) != u"unicode" &&
        !font.format->mapsCharacters && !writtenByCharacter)
        context.warn(CommandLine::tr("--charset is for --bdf-encoding unicode and for fonts read "
                                     "through FreeType; %1 was read by pixelkiln's own reader, "
                                     "without it.")
                         .arg(name));
    if (fontImportOptionsGiven(context))
        context.warn(CommandLine::tr("--size, --hinting, --threshold, --bold, --shift-x and "
                                     "--codes are for fonts read through FreeType; %1 was read "
                                     "by pixelkiln's own reader, without them.")
                         .arg(name));
}

ExitStatus convert(const CommandContext &context)
{
    // Comes before the argument checks, because the list needs neither IN nor OUT.
    if (context.parser().isSet(ListOption))
        return listFormats(context);
    const QStringList &arguments = context.arguments();
    const bool fromInstalled = context.parser().isSet(FontOption);
    // Anything but one argument is refused, none at all included. Together with the next check
    // this ensures that the list is not empty when its first and last elements are taken below.
    if (fromInstalled && arguments.size() != 1)
        return context.usageError(CommandLine::tr("convert --font takes OUT alone, not \"%1\"")
                                      .arg(arguments.join(u' ')));
    if (!fromInstalled && arguments.size() < 2)
        return context.usageError(CommandLine::tr("%1 needs more arguments").arg(u"convert"));
    const QString input = fromInstalled ? QString() : arguments[0];
    const QString &output = arguments.back();
    // The range stops one short of the glyph's height, as a shift by the full height would move
    // each row out of the cell. Both %1 in the message become that limit, and %2 becomes a new %1
    // for the rejected value, as with --scale.
    const std::optional<int> shift =
        numberOption(context,
                     {ShiftOption, -(font::GlyphRows - 1), font::GlyphRows - 1,
                      CommandLine::tr("--shift-y is a number of rows from -%1 to %1, not \"%2\"")
                          .arg(QString::number(font::GlyphRows - 1), QStringLiteral("%1"))},
                     0);
    if (!shift)
        return ExitStatus::UsageError;
    ExitStatus status = ExitStatus::Done;
    const font::FontFormat *format = nullptr;
    // Read once, for the characters of a font read through FreeType and of a
    // BDF that names them, so that its warnings are said once.
    const charset::CharacterSets::Chosen chosen = characterSetOf(context);
    // May set format as well as return the options. It runs before readFont, so that a bad --to or
    // --name does not first use up what waits on standard input.
    const std::optional<fontio::SaveOptions> saveOptions =
        saveOptionsOf(context, chosen, format, status);
    if (!saveOptions)
        return status;
    const std::optional<fontio::Loaded> font = readFont(context, chosen, input, *shift, status);
    if (!font)
        return status;
    // The same choice that writeFont makes, needed early for the warnings; a change to the rule
    // there has to be made here too. writeFont still gets the pointer as it is, null where --to
    // was not given.
    const font::FontFormat &written = format ? *format
        : output == StandardStream                  ? font::formatForExtension({})
                                                    : fontio::formatForPath(output);
    // Said before the font is written, so the warnings appear even when the writing then fails.
    warnOfUnusedOptions(context, *font, input, written.mapsCharacters);
    return writeFont(context, font->glyphs, output, format, *saveOptions, chosen);
}

} // namespace

// Builds the whole description on each call, so the texts are translated with whatever translator
// is installed at that time, and the format names, titles and extensions in them follow the format
// table. The options for C sources and for FreeType are appended from their own lists. --shift-y
// is declared here with a text covering both kinds of reader, whose limits differ.
Command convertCommand()
{
    return {QStringLiteral("convert"),
            QStringLiteral("convert IN OUT [--to FORMAT] [--name NAME] [--scale N] [--shift-y N] "
                           "[--bdf-encoding codes|unicode [--charset SET]] [--layout LAYOUT] "
                           "[--first CODE] [--skip BYTES] [--array NAME] [--define NAME[=VALUE]] "
                           "[FONT OPTIONS] | convert --font FAMILY[:STYLE] OUT [FONT OPTIONS] | "
                           "convert --list-formats"),
            CommandLine::tr("Converts a font file: IN in any format pixelkiln reads (%1), told "
                            "by its content, or else any font that FreeType reads (TrueType, "
                            "OpenType, Type 1, WOFF, PCF, BDF, OTB and more), or the installed "
                            "font that --font names; OUT as its name says (%2; else pixelkiln's "
                            "own), or as --to says. OUT is replaced only when the whole font was "
                            "written. An IN or OUT of - is standard input or output. The font "
                            "options are --size, --hinting, --threshold, --bold, --shift-x, "
                            "--shift-y and --codes.")
                    .arg(FormatMessages::readFormatTitles(), FormatMessages::writtenExtensions()) +
                u' ' +
                CommandLine::tr("How each format is read, placed in the cell and written: %1.")
                    .arg(QStringLiteral(PIXELKILN_FORMATS_DOC)),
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
                                   CommandLine::tr("What codes 128 to 191 stand for: latin1, "
                                                   "cp437, cp1252 or the file of your own set; "
                                                   "by default the set chosen in the editor, "
                                                   "else latin1. It chooses the characters that "
                                                   "a font read through FreeType puts in those "
                                                   "codes, the characters a BDF written "
                                                   "with --bdf-encoding unicode names, and "
                                                   "those an embedded-graphics font maps."),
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
