/*
 * Runs the code and render commands from the argument list to an exit status. Commands::run
 * registers the options of the command asked for, parses, makes sure exactly one set is named and
 * hands over to code or render. Both check their options before readSet loads the set, so a wrong
 * call fails without waiting for input, and output comes last. Errors travel as Failure values,
 * which fail prints and turns into the status that is returned.
 */
#include "patterneditor/commands/commands.h"

#include "patterneditor/code/customset.h"
#include "patterneditor/code/setforms.h"
#include "patterneditor/lcdpreview/model/displaytext.h"
#include "patterneditor/lcdpreview/window/displaypanel.h"
#include "patterneditor/set/setfilemessages.h"
#include "platform/files/filewrite.h"
#include "platform/pictureimage.h"

#include <QCommandLineParser>
#include <QFile>
#include <QImage>

#include <variant>

namespace patterneditor {

namespace {

const QString Program = QStringLiteral("dotwren");
// Bounds the size of the picture: scale 8 already means 64 times the pixels.
constexpr int LargestScale = 8;

struct Failure
{
    // Status 2 also makes fail add the usage text, so it is for wrong calls only.
    int status = 1;
    QString message;
};

std::variant<CustomSet, Failure> readSet(const QString &name, const Commands::Console &console)
{
    QByteArray bytes;
    // A file that is really named - can still be given as ./-.
    if (name == u"-") {
        bytes = console.readInput();
    } else {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return Failure {1, Commands::tr("could not read %1: %2").arg(name, file.errorString())};
        // One byte past the limit is enough to show that a file is too long, without loading all
        // of it.
        bytes = file.read(SetFileMessages::LargestFile + 1);
    }
    const QString shown = name == u"-" ? Commands::tr("standard input") : name;
    const auto read = SetFileMessages::read(bytes);
    if (const auto *problem = std::get_if<SetFileProblem>(&read))
        return Failure {1, Commands::tr("%1 is no character set: %2")
                               .arg(shown, SetFileMessages::reason(*problem))};
    return std::get<CustomSet>(read);
}

// Returns the status it was given, so a caller can report and leave in one statement.
int fail(const Commands::Console &console, const Failure &failure)
{
    // Both values go into one arg call, so a % and digit inside the message, from a file name for
    // example, is not replaced in turn.
    console.err(QStringLiteral("%1: %2\n").arg(Program, failure.message) +
                (failure.status == 2 ? Commands::tr("Usage:\n") + Commands::usage() : QString()));
    return failure.status;
}

int code(QCommandLineParser &parser, const QString &set, const Commands::Console &console)
{
    // Testing isSet, not for an empty value, means that "--form=" is refused below and not taken
    // as line.
    const QString form = parser.isSet(QStringLiteral("form")) ? parser.value(QStringLiteral("form"))
                                                              : QStringLiteral("line");
    const QStringList forms {"line", "c", "arduino", "micropython", "rplcd"};
    // Must come before the choice of form, whose last branch takes whatever is left: a form added
    // to this list alone would come out as RPLCD.
    if (!forms.contains(form))
        return fail(console, {2, Commands::tr("--form is line, c, arduino, micropython or rplcd, "
                                              "not \"%1\"")
                                     .arg(form)});
    const auto read = readSet(set, console);
    if (const auto *failure = std::get_if<Failure>(&read))
        return fail(console, *failure);
    const CustomSet &characters = std::get<CustomSet>(read);
    const std::string text = form == u"line" ? writeSetFile(characters)
        : form == u"c"                        ? makeSetForm(SetForm::C, characters)
        : form == u"arduino"                  ? makeSetForm(SetForm::Arduino, characters)
        : form == u"micropython"              ? makeSetForm(SetForm::MicroPython, characters)
                                              : makeSetForm(SetForm::Rplcd, characters);
    // The bytes go out as they are, with no line end added, since each form already ends in one.
    console.out(QByteArray::fromStdString(text));
    return 0;
}

int render(QCommandLineParser &parser, const QString &set, const Commands::Console &console)
{
    // The value is empty both when -o is absent and when it is given as an empty string, so one
    // test covers both.
    const QString output = parser.value(QStringLiteral("o"));
    if (output.isEmpty())
        return fail(console, {2, Commands::tr("render needs -o OUT.png")});
    lcdpreview::DisplaySize size = lcdpreview::DefaultDisplaySize;
    if (parser.isSet(QStringLiteral("size"))) {
        const QString asked = parser.value(QStringLiteral("size"));
        QStringList sizes;
        bool found = false;
        // The accepted names and the list in the error are built from the same table, so a size
        // added there is taken here too; 16 columns and 2 lines make "16x2".
        for (const lcdpreview::DisplaySize &one : lcdpreview::DisplaySizes) {
            const QString name = QStringLiteral("%1x%2").arg(one.columns).arg(one.lines);
            sizes << name;
            if (name == asked) {
                size = one;
                found = true;
            }
        }
        if (!found)
            return fail(console, {2, Commands::tr("--size is one of %1, not \"%2\"")
                                         .arg(sizes.join(QStringLiteral(", ")), asked)});
    }
    lcdpreview::CharacterRom rom = lcdpreview::CharacterRom::A00;
    if (parser.isSet(QStringLiteral("rom"))) {
        // Lower-cased for the comparison, so A02 works too; the error shows the value as typed.
        const QString asked = parser.value(QStringLiteral("rom")).toLower();
        if (asked != u"a00" && asked != u"a02")
            return fail(console, {2, Commands::tr("--rom is a00 or a02, not \"%1\"")
                                         .arg(parser.value(QStringLiteral("rom")))});
        rom = asked == u"a02" ? lcdpreview::CharacterRom::A02 : lcdpreview::CharacterRom::A00;
    }
    lcdpreview::PanelColour panel = lcdpreview::PanelColour::YellowGreen;
    if (parser.isSet(QStringLiteral("panel"))) {
        const QString asked = parser.value(QStringLiteral("panel"));
        if (asked != u"green" && asked != u"blue")
            return fail(console, {2, Commands::tr("--panel is green or blue, not \"%1\"").arg(asked)});
        panel = asked == u"blue" ? lcdpreview::PanelColour::Blue
                                 : lcdpreview::PanelColour::YellowGreen;
    }
    int scale = 1;
    if (parser.isSet(QStringLiteral("scale"))) {
        bool number = false;
        // toInt clears number for text such as "2.5" or "x", so the 0 it then returns is not
        // mistaken for a scale.
        scale = parser.value(QStringLiteral("scale")).toInt(&number);
        if (!number || scale < 1 || scale > LargestScale)
            return fail(console, {2, Commands::tr("--scale is a whole number from 1 to %1, not \"%2\"")
                                         .arg(LargestScale)
                                         .arg(parser.value(QStringLiteral("scale")))});
    }
    const auto read = readSet(set, console);
    if (const auto *failure = std::get_if<Failure>(&read))
        return fail(console, *failure);

    const QString typed = parser.value(QStringLiteral("text"));
    // UTF-32 gives each code point one element, where QString would split those beyond U+FFFF in
    // two.
    const std::u32string text = typed.toStdU32String();
    const lcdpreview::LaidOutText laidOut = lcdpreview::layOutText(text, rom);
    // All missing characters are gathered into one message, so the user can mend the text in one
    // go.
    if (!laidOut.missing.empty()) {
        QStringList characters;
        for (const char32_t character : laidOut.missing)
            characters << QStringLiteral("'%1'").arg(QString::fromUcs4(&character, 1));
        return fail(console, {1, Commands::tr("ROM %1 has no %2; nothing was written")
                                     .arg(rom == lcdpreview::CharacterRom::A02 ? u"A02" : u"A00")
                                     .arg(characters.join(QStringLiteral(", ")))});
    }
    // The message uses %2 twice, for the limit and for the size: three lines on a 16x2 display
    // give "3 lines, more than the 2 of a 16x2".
    if (static_cast<int>(laidOut.lines.size()) > size.lines)
        return fail(console, {1, Commands::tr("the text has %1 lines, more than the %2 of a %3x%2 "
                                              "display; nothing was written")
                                     .arg(laidOut.lines.size())
                                     .arg(size.lines)
                                     .arg(size.columns)});
    // A line that is too long is refused, not cut: 17 characters fail on 16 columns. Lines are
    // counted from 1 in the message.
    for (std::size_t line = 0; line < laidOut.lines.size(); ++line) {
        if (static_cast<int>(laidOut.lines[line].size()) > size.columns)
            return fail(console, {1, Commands::tr("line %1 of the text has %2 characters, more than "
                                                  "the %3 of a %3x%4 display; nothing was written")
                                         .arg(line + 1)
                                         .arg(laidOut.lines[line].size())
                                         .arg(size.columns)
                                         .arg(size.lines)});
    }
    // The panel is never shown, so no window gives it a size. It is resized to its hint after the
    // settings are in, and grab then draws it at that size.
    lcdpreview::DisplayPanel display;
    display.setDisplaySize(size);
    display.setRom(rom);
    display.setPanelColour(panel);
    display.setCustomSet(std::get<CustomSet>(read));
    display.setText(laidOut);
    display.resize(display.sizeHint());
    QImage picture = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The fast transformation smooths nothing, so each pixel becomes a square block and the dots
    // keep sharp edges.
    if (scale > 1)
        picture = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const files::FileWrite written = files::writePng(output, platform::pictureOf(picture));
    if (!written)
        return fail(console, {1, Commands::tr("could not write %1: %2").arg(output, written.reason)});
    return 0;
}

} // namespace

// The command must come right after the program's name; with an option ahead of it, the arguments
// name no command.
bool Commands::isCommand(const QStringList &arguments)
{
    return arguments.size() > 1 && (arguments[1] == u"code" || arguments[1] == u"render");
}

QString Commands::usage()
{
    // Written by hand, apart from the options that run registers, so a new option has to be added
    // in both places.
    return tr("  dotwren code SET [--form line|c|arduino|micropython|rplcd]\n"
              "  dotwren render SET -o OUT.png [--text TEXT] [--size 16x2] [--rom a00|a02]\n"
              "                 [--panel green|blue] [--scale N]\n");
}

int Commands::run(const QStringList &arguments, const Console &console)
{
    QCommandLineParser parser;
    // Makes -size mean the same as --size, not the letters s, i, z and e. The value of -o must
    // therefore stand apart, as in "-o OUT.png".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // value gives an empty string when there is no such argument, where an index would be out of
    // range.
    const bool isRender = arguments.value(1) == u"render";
    if (isRender) {
        // Options are registered for their own command only, so code with --scale already fails in
        // parse.
        parser.addOptions({{QStringLiteral("o"), {}, QStringLiteral("OUT")},
                           {QStringLiteral("text"), {}, QStringLiteral("TEXT")},
                           {QStringLiteral("size"), {}, QStringLiteral("SIZE")},
                           {QStringLiteral("rom"), {}, QStringLiteral("ROM")},
                           {QStringLiteral("panel"), {}, QStringLiteral("PANEL")},
                           {QStringLiteral("scale"), {}, QStringLiteral("N")}});
    } else {
        parser.addOption({QStringLiteral("form"), {}, QStringLiteral("FORM")});
    }
    // parse only reports an error, where process would print it and end the program, passing by
    // console and the status.
    if (!parser.parse(arguments))
        return fail(console, {2, parser.errorText()});
    const QStringList words = parser.positionalArguments(); // the command, then SET
    if (words.size() < 2)
        return fail(console, {2, tr("%1 needs the set's file (- for standard input)").arg(words.value(0))});
    if (words.size() > 2)
        return fail(console, {2, tr("%1 takes one set, not also \"%2\"").arg(words[0], words[2])});
    return isRender ? render(parser, words[1], console) : code(parser, words[1], console);
}

} // namespace patterneditor
