/*
 * Saves and loads fonts on disk, both through the Save and Load windows and by calling SaveFile()
 * and LoadFile() directly, and checks the bytes written, the messages, the document and the
 * selection. init() makes a scratch folder the working directory before it opens the editor, and
 * cleanup() takes this down in reverse. Fonts come from randomFont() with a seed, so a test can
 * make the same font again to compare with. Tests of failures first put a known font and selection
 * in place, then check that both survived.
 */
#include "editor/fontfiledialog.h"
#include "editor/main.h"
#include "font/formats/fontfile.h"
#include "font/glyphtable.h"
#include "platform/filelists.h"
#include "platform/gridbutton.h"
#include "tests/support/editorfixture.h"

#include "tests/support/control.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/randomfont.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <QTest>

#include <memory>
#include <random>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using platform::ScriptedDialogs;

namespace {

QByteArray bytesOf(const std::string &text)
{
    // Passing the length keeps any zero bytes, at which a plain C string would end.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The file a font is saved as, written out here on its own: the header line,
// then a line of 48 dots per code, every line ending in CR LF.
QByteArray expectedFile(const font::GlyphTable &glyphs)
{
    QByteArray file("PIXELKILN FONT\r\n");
    for (int code = 32; code <= 191; ++code) {
        for (int pixel = 0; pixel < 48; ++pixel)
            file += glyphs.GetDot(code, pixel) ? '1' : '0';
        file += "\r\n";
    }
    return file;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // qFatal() ends the run, because a QVERIFY in a helper would only leave the helper and let the
    // test go on without its file. A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What the system says when the file cannot be opened for reading.
QString openingError(const QString &path)
{
    QFile file(path);
    // Asking the system for its wording keeps the tests free of one platform's error texts. The
    // result is empty if the file does open.
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with real contents fails in the
    // ordinary way.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The font files through the editor and its Save and Load windows, in a
// scratch folder that is the working directory.
class TestFontFiles : public QObject
{
    Q_OBJECT

private:
    // Deleting this object removes the folder with everything in it. Members are destroyed from
    // the last to the first, so the editor goes before its folder even without cleanup().
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_previousDirectory;
    std::unique_ptr<EditorFixture> m_editor;

    QString scratch(const QString &name = {}) const
    {
        // Without a name this is the folder itself. With one the two are only joined, so the file
        // need not exist yet.
        return name.isEmpty() ? QDir::cleanPath(m_scratch->path()) : m_scratch->filePath(name);
    }
    QWidget *open(const char *button, const char *window) const
    {
        return openWindow(m_editor->main(), button, window);
    }
    // Command1 and Command2 open Save and Load in the main window, but inside those windows the
    // same names are the accepting button and Cancel. The window passed along decides which is
    // meant.
    QWidget *openSave() const { return open("Command1", "Save"); }
    QWidget *openLoad() const { return open("Command2", "LoadFrm"); }
    void click(QWidget *window, const char *name) const
    {
        QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
    }
    void type(QWidget *window, const QString &text) const
    {
        auto *name = control<QLineEdit>(window, "Text1");
        name->clear();
        // The text goes in as key presses, so the field reacts as it would to a user.
        QTest::keyClicks(name, text);
    }
    QStringList listed(QWidget *window) const
    {
        auto *files = control<platform::FileList>(window, "File1");
        QStringList names;
        // The names keep the order of the list, so comparing the result checks the sorting as
        // well.
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        return names;
    }
    // Opens the entry of the directory list that shows this name.
    void openFolder(QWidget *window, const QString &name) const
    {
        auto *folders = control<platform::DirectoryList>(window, "Dir1");
        // Entries can have blanks in front of the name, so only the end is matched. The first hit
        // is taken, so the name must not also be the ending of an earlier entry.
        const auto found = folders->findItems(name, Qt::MatchEndsWith);
        if (found.isEmpty())
            qFatal("no folder %s", qPrintable(name));
        // Whether one click, two clicks or a key activates an entry depends on the platform, so
        // the signal is sent directly.
        emit folders->itemActivated(found.first());
    }
    QString label() const { return control<QLabel>(m_editor->main(), "Label1")->text(); }
    int selected() const { return control<QComboBox>(m_editor->main(), "SYMBOLS")->currentIndex(); }

private slots:
    void init()
    {
        m_scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(m_scratch->isValid());
        m_previousDirectory = QDir::currentPath();
        // This must come before the editor's windows are opened, since they start in the working
        // directory.
        QDir::setCurrent(m_scratch->path());
        m_editor = std::make_unique<EditorFixture>();
        QVERIFY(m_editor->openMain());
    }

    void cleanup()
    {
        QVERIFY2(m_editor->dialogs().mismatches().isEmpty(),
                 qPrintable(m_editor->dialogs().mismatches().join(", ")));
        // Answers left over belong to a dialog that never appeared.
        QCOMPARE(m_editor->dialogs().pending(), 0);
        // The editor goes first, then the process leaves the folder, and only then is it deleted:
        // some systems refuse to remove a directory that is in use as the working directory.
        m_editor.reset();
        QDir::setCurrent(m_previousDirectory);
        m_scratch.reset();
    }

    void saveThenLoadThroughTheWindows()
    {
        const font::GlyphTable font = randomFont(1);
        m_editor->document().replaceFont(font);
        QWidget *save = openSave();
        QCOMPARE(save->windowTitle(), QStringLiteral("Save Font"));
        QCOMPARE(control<platform::DirectoryList>(save, "Dir1")->path(),
                 QDir::toNativeSeparators(scratch()));
        type(save, QStringLiteral("lcd.fnt"));
        click(save, "Command1");
        QVERIFY(!save->isVisible());
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        QCOMPARE(readFile(scratch("lcd.fnt")), expectedFile(font));

        // Emptying the document first makes sure that the font found after the load came from the
        // file.
        m_editor->document().clearFont();
        // A successful load returns to code 33, which can be seen only from another selection.
        control<QComboBox>(m_editor->main(), "SYMBOLS")->setCurrentIndex(65 - 32);
        QWidget *load = openLoad();
        QCOMPARE(load->windowTitle(), QStringLiteral("Load Font File"));
        QCOMPARE(listed(load), QStringList {QStringLiteral("lcd.fnt")});
        auto *files = control<platform::FileList>(load, "File1");
        // Item views draw and take clicks in their viewport, and visualItemRect() gives
        // coordinates inside it, so the click is sent there and not to the list itself.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(0)).center());
        QCOMPARE(control<QLineEdit>(load, "Text1")->text(), QStringLiteral("lcd.fnt"));
        click(load, "Command1");
        QVERIFY(!load->isVisible());
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        QVERIFY(m_editor->document().glyphs() == font);
        QCOMPARE(selected(), 1);
        QCOMPARE(label(), QStringLiteral("ASCII 33"));
        // The dot may be set or clear in a random font, so the cell is compared with the font and
        // not with a fixed colour.
        QCOMPARE(control<platform::GridButton>(m_editor->main(), "PixelButton_0")->face() ==
                     platform::GridButton::Face::Black,
                 font.GetDot(33, 0) == 1);
    }

    void composedPaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        // The separator differs between platforms, so the expected paths are put together with it.
        const QString sep = QDir::separator();
        QTest::newRow("plain") << "/home/ann"
                               << "lcd.fnt"
                               << "/home/ann" + sep + "lcd.fnt";
        QTest::newRow("no extension added") << "/home/ann"
                                            << "font"
                                            << "/home/ann" + sep + "font";
        QTest::newRow("empty name names the folder") << "/home/ann"
                                                     << ""
                                                     << "/home/ann" + sep;
        QTest::newRow("blanks kept") << "/tmp"
                                     << " a b "
                                     << "/tmp" + sep + " a b ";
        // One separator is added whatever the folder ends in, so with / as separator the result is
        // //lcd.fnt.
        QTest::newRow("root doubles the separator") << "/"
                                                    << "lcd.fnt"
                                                    << "/" + sep + "lcd.fnt";
    }

    void composedPaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        // Only text is joined here; the folders in the table need not exist.
        QCOMPARE(editor::composeFontPath(folder, name), path);
    }

    void saveWithoutNameIsReported()
    {
        QWidget *save = openSave();
        click(save, "Command1");
        QCOMPARE(m_editor->dialogs().texts().size(), 1);
        // With an empty name the path is the folder and a separator, which cannot be written as a
        // file.
        const QString expected = QStringLiteral("Could not save %1: ")
                                     .arg(editor::composeFontPath(native(scratch()), QString()));
        // Only the beginning is compared, because the reason that follows is not fixed by this
        // test.
        QVERIFY2(m_editor->dialogs().texts()[0].startsWith(expected),
                 qPrintable(m_editor->dialogs().texts()[0]));
        // The window closes even though the save failed.
        QVERIFY(!save->isVisible());
    }

    void failedSaveKeepsTheOldFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit to stand in for a full disk");
#else
        const QByteArray old = bytesOf(font::encodeFontFile(randomFont(2)));
        // The old file and the document hold fonts from different seeds, so it is clear afterwards
        // which of them is on disk.
        writeFile(scratch("lcd.fnt"), old);
        m_editor->document().replaceFont(randomFont(3));
        {
            // The limit lies below the size of the font, so writing stops partway. The inner block
            // ends the limit's life before the checks and the second save.
            FileSizeLimit full(4096); // the font is 8,016 bytes
            m_editor->main()->SaveFile(scratch("lcd.fnt"));
        }
        QCOMPARE(m_editor->dialogs().texts(),
                 QStringList {
                     QStringLiteral("Could not save %1: File too large").arg(scratch("lcd.fnt"))});
        QCOMPARE(readFile(scratch("lcd.fnt")), old);
        // A temporary file left by the broken save would appear as a second entry.
        QCOMPARE(QDir(scratch()).entryList(QDir::Files), QStringList {"lcd.fnt"}); // no leftovers

        m_editor->main()->SaveFile(scratch("lcd.fnt")); // replaced without a question
        // The one text is still that of the failed save, so the second save asked and reported
        // nothing.
        QCOMPARE(m_editor->dialogs().texts().size(), 1);
        QCOMPARE(readFile(scratch("lcd.fnt")), expectedFile(randomFont(3)));
#endif
    }

    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        const QByteArray good = bytesOf(font::encodeFontFile(randomFont(4)));
        // This is the row for which the test writes no file; %2 takes the system's reason.
        QTest::newRow("missing") << "missing.fnt" << QByteArray()
                                 << "Could not load %1: %2; the font was not changed.";
        QTest::newRow("empty") << "empty.fnt" << QByteArray("") << "Invalid File Format!";
        // mid(16) drops the good header. The one put in its place has the same length and differs
        // only in case, so nothing else can be the cause.
        QTest::newRow("wrong header")
            << "bad.fnt"
            << "pixelkiln font\r\n" + good.mid(16) << "Invalid File Format!";
        // 16 + 20 * 50 = 1016 bytes are the header and exactly 20 whole lines.
        QTest::newRow("truncated")
            << "short.fnt" << good.left(16 + 20 * 50)
            << "%1 holds 20 of the 160 glyph lines; the font was not changed.";
        // One line short of a full font, the closest count that must still be refused.
        QTest::newRow("159 lines")
            << "short159.fnt" << good.left(16 + 159 * 50)
            << "%1 holds 159 of the 160 glyph lines; the font was not changed.";
        // A last line without its line end counts as a line.
        QTest::newRow("cut inside line 21")
            << "cut.fnt" << good.left(16 + 20 * 50 + 10)
            << "%1 holds 21 of the 160 glyph lines; the font was not changed.";
    }

    void failedLoadChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        const QString path = scratch(name);
        if (name != u"missing.fnt")
            writeFile(path, contents);
        const font::GlyphTable before = randomFont(5);
        m_editor->document().replaceFont(before);
        control<QComboBox>(m_editor->main(), "SYMBOLS")->setCurrentIndex(65 - 32);

        m_editor->main()->LoadFile(path);
        QCOMPARE(m_editor->dialogs().texts().size(), 1);
        QString expected = message;
        // Both markers are filled in one call, so a percent sign in the path cannot be taken for
        // the second marker. The branches keep arg() from messages without a marker, where it
        // would log a warning.
        if (message.contains(u"%2"))
            expected = message.arg(path, openingError(path));
        else if (message.contains(u"%1"))
            expected = message.arg(path);
        QVERIFY2(m_editor->dialogs().texts()[0].startsWith(expected),
                 qPrintable(m_editor->dialogs().texts()[0]));
        // Font, selector and label are checked one by one, since a failed load must leave all
        // three as they were.
        QVERIFY(m_editor->document().glyphs() == before);
        QCOMPARE(selected(), 65 - 32);
        QCOMPARE(label(), QStringLiteral("ASCII 65"));
    }

#ifdef Q_OS_UNIX
    // What lies at a path, to tell that nothing there changed.
    static QString nodeAt(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        struct stat status;
        // lstat() describes a link itself, where stat() would follow it and miss that the link had
        // been replaced.
        if (::lstat(name.constData(), &status) != 0)
            return QStringLiteral("nothing");
        // The mode, in octal, includes the type of the node. The inode shows whether the node was
        // replaced by another of the same kind, and the device number tells one device from
        // another.
        QString node = QStringLiteral("mode %1, inode %2, device %3, size %4")
                           .arg(status.st_mode, 0, 8)
                           .arg(status.st_ino)
                           .arg(status.st_rdev)
                           .arg(status.st_size);
        // A link's target is added, so a link that was pointed elsewhere shows up too.
        if (S_ISLNK(status.st_mode))
            node += QStringLiteral(", to ") + QFile::symLinkTarget(path);
        return node;
    }

    // Makes the hostile thing at the path; false where it cannot be made here.
    bool make(const QString &kind, const QString &path) const
    {
        const QByteArray name = QFile::encodeName(path);
        if (kind == u"named pipe")
            return ::mkfifo(name.constData(), 0600) == 0;
        if (kind == u"device node") // what /dev/null is, made here: only root may
            return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        // Two links that lead to each other: the path points to loop.b, and loop.b points back to
        // the path.
        if (kind == u"loop of links")
            return ::symlink("loop.b", name.constData()) == 0 &&
                ::symlink(QFile::encodeName(path).constData(),
                          QFile::encodeName(scratch("loop.b")).constData()) == 0;
        if (kind == u"folder")
            return QDir(scratch()).mkdir(QFileInfo(path).fileName());
        if (kind == u"link to a device") // made by anyone, unlike a device node
            return ::symlink("/dev/null", name.constData()) == 0;
        // The target name is never created, so the link exists but leads nowhere.
        if (kind == u"link to nothing")
            return ::symlink("nowhere.fnt", name.constData()) == 0;
        // An unknown kind counts as not made, and the test then fails, because it excuses the
        // device node alone.
        return false;
    }
#endif

    // Only a regular file is read, and only a regular file is replaced. A
    // named pipe would block the program for ever, and a save over a device
    // node would replace the node; each is refused at once, naming what it
    // is, and the font and the thing at the path stay as they were.
    void hostilePaths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("what");
        // The second text is what the message must call the thing. A link to a device is named as
        // the device it leads to, while a link that leads nowhere or in circles is named as a
        // link.
        const QList<QPair<QString, QString>> kinds {
            {"named pipe", "a named pipe"},
            {"device node", "a character device"},
            {"link to a device", "a character device"},
            {"loop of links", "a loop of symbolic links"},
            {"folder", "a folder"},
            {"link to nothing", "a symbolic link to nothing"}};
        for (const auto &[kind, what] : kinds) {
            // addRow() builds the row name from a format, so each kind gives one row for loading
            // and one for saving.
            QTest::addRow("load, %s", qPrintable(kind)) << kind << false << what;
            QTest::addRow("save, %s", qPrintable(kind)) << kind << true << what;
        }
    }

    void hostilePaths()
    {
#ifndef Q_OS_UNIX
        QSKIP("named pipes, device nodes and symbolic links as made on Unix");
#else
        QFETCH(QString, kind);
        QFETCH(bool, saving);
        QFETCH(QString, what);
        const QString path = scratch("lcd.fnt");
        if (!make(kind, path)) {
            // Failing to make any other kind is an error of the test; the device node alone is
            // skipped.
            QVERIFY2(kind == u"device node", qPrintable(kind));
            QSKIP("only root may make a device node");
        }
        const QString before = nodeAt(path);
        // QDir::System is needed to list pipes, devices and broken links, and QDir::Hidden to
        // catch a temporary file with a leading dot.
        const QStringList entries = QDir(scratch()).entryList(QDir::AllEntries | QDir::System |
                                                              QDir::Hidden | QDir::NoDotAndDotDot);
        const font::GlyphTable font = randomFont(7);
        m_editor->document().replaceFont(font);
        control<QComboBox>(m_editor->main(), "SYMBOLS")->setCurrentIndex(65 - 32);

        // The busy cursor of the load or save is gone before the message.
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok, [](const QString &) {
            // The callback runs while the message is up, the only moment at which a cursor left
            // over could be seen.
            QVERIFY(!QGuiApplication::overrideCursor());
        });
        if (saving)
            m_editor->main()->SaveFile(path);
        else
            m_editor->main()->LoadFile(path);
        const QString message = saving
            ? QStringLiteral("Could not save %1: it is not a regular file (it is %2); nothing "
                             "was replaced.")
            : QStringLiteral("%1 is not a regular file (it is %2); the font was not changed.");
        QCOMPARE(m_editor->dialogs().texts(), QStringList {message.arg(path, what)});
        // The same description before and after means that the node was neither replaced nor
        // changed in type, size or target.
        QCOMPARE(nodeAt(path), before);
        QCOMPARE(QDir(scratch()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                           QDir::NoDotAndDotDot),
                 entries);
        QVERIFY(m_editor->document().glyphs() == font);
        QCOMPARE(label(), QStringLiteral("ASCII 65"));
#endif
    }

    // A symbolic link to a font file is read and written through: the link
    // stays a link, and the file it leads to takes the font.
    void linkToAFileIsWrittenThrough()
    {
#ifndef Q_OS_UNIX
        QSKIP("symbolic links as made on Unix");
#else
        writeFile(scratch("real.fnt"), expectedFile(randomFont(8)));
        // The target is relative, so it is looked up in the folder that holds the link.
        QVERIFY(QFile::link(QStringLiteral("real.fnt"), scratch("link.fnt")));
        m_editor->main()->LoadFile(scratch("link.fnt"));
        QVERIFY(m_editor->document().glyphs() == randomFont(8));
        m_editor->document().replaceFont(randomFont(9));
        m_editor->main()->SaveFile(scratch("link.fnt"));
        // Texts add up over the test, so one check covers both the load and the save.
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        // symLinkTarget() gives an absolute path although the link was made with a relative one.
        QCOMPARE(QFile::symLinkTarget(scratch("link.fnt")), scratch("real.fnt"));
        QCOMPARE(readFile(scratch("real.fnt")), expectedFile(randomFont(9)));
#endif
    }

    // The name's extension picks what a save writes, and whatever was
    // written loads back as the same font: the content, not the name, tells
    // the reader the format.
    void exchangeFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // The second column is how the written file must begin, which is enough to tell the
        // formats apart.
        QTest::newRow("BDF") << "lcd.bdf" << QByteArray("STARTFONT 2.1\n");
        QTest::newRow("BDF, upper-case extension") << "LCD.BDF" << QByteArray("STARTFONT 2.1\n");
        QTest::newRow("C header") << "lcd-font.h" << QByteArray("/*");
        QTest::newRow("C++ header") << "lcd.hpp" << QByteArray("/*");
        QTest::newRow("C source") << "lcd.c" << QByteArray("/*");
        QTest::newRow("C++ source") << "lcd.cpp" << QByteArray("/*");
        QTest::newRow("own format") << "lcd.fnt" << QByteArray("PIXELKILN FONT\r\n");
        // A name without an extension falls back to the editor's own format.
        QTest::newRow("own format, no extension") << "lcd" << QByteArray("PIXELKILN FONT\r\n");
    }

    void exchangeFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const font::GlyphTable font = randomFont(12);
        m_editor->document().replaceFont(font);
        m_editor->main()->SaveFile(scratch(name));
        QVERIFY2(m_editor->dialogs().texts().isEmpty(),
                 qPrintable(m_editor->dialogs().texts().join(", ")));
        const QByteArray written = readFile(scratch(name));
        QVERIFY2(written.startsWith(start), written.left(40).constData());
        // For the other formats only the beginning is compared; that their contents are right is
        // shown by loading them back.
        if (start.startsWith("PIXELKILN"))
            QCOMPARE(written, expectedFile(font)); // byte for byte as ever

        // Without this a load that did nothing would still find the right font.
        m_editor->document().clearFont();
        control<QComboBox>(m_editor->main(), "SYMBOLS")->setCurrentIndex(65 - 32);
        m_editor->main()->LoadFile(scratch(name));
        QVERIFY2(m_editor->dialogs().texts().isEmpty(),
                 qPrintable(m_editor->dialogs().texts().join(", ")));
        QVERIFY(m_editor->document().glyphs() == font);
        QCOMPARE(label(), QStringLiteral("ASCII 33"));
    }

    // An import that cannot be taken whole names the file, the line and
    // what is wrong, and changes nothing; one whose dots do not all fit the
    // cell loads, then says which glyphs lost some.
    void imports_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("message");
        const QByteArray bdfStart("STARTFONT 2.1\n"
                                  "FONTBOUNDINGBOX 6 8 0 -1\n"
                                  "STARTPROPERTIES 2\n"
                                  "FONT_ASCENT 7\n"
                                  "FONT_DESCENT 1\n"
                                  "ENDPROPERTIES\n"
                                  "CHARS 1\n"
                                  "STARTCHAR A\n"
                                  "ENCODING 65\n"
                                  "SWIDTH 750 0\n"
                                  "DWIDTH 6 0\n");
        // The glyph is 8 wide, 2 high and sits 5 above the baseline. FF sets eight columns, of
        // which the last two do not fit; 81 sets columns 0 and 7, of which only column 0 fits.
        QTest::newRow("BDF, clipped")
            << bdfStart + "BBX 8 2 0 5\nBITMAP\nFF\n81\nENDCHAR\nENDFONT\n"
            << true
            << "1 glyph of %1 had dots outside the 6 x 8 cell, which were left out: code 65.";
        QTest::newRow("BDF, clipped and without ENDFONT: one message, a note a line")
            << bdfStart + "BBX 8 2 0 5\nBITMAP\nFF\n81\nENDCHAR\n"
            << true
            << "%1 ends without ENDFONT; its glyphs up to the last complete one were read.\n"
               "1 glyph of %1 had dots outside the 6 x 8 cell, which were left out: code 65.";
        QTest::newRow("BDF, a row not hex")
            << bdfStart + "BBX 6 2 0 0\nBITMAP\nFC\nZZ\nENDCHAR\nENDFONT\n"
            << false
            << "%1, line 15: a bitmap row is not hexadecimal, or too short for the glyph's "
               "width; the font was not changed.";
        QTest::newRow("BDF, rows short of the BBX height")
            << bdfStart + "BBX 6 3 0 0\nBITMAP\nFC\n84\nENDCHAR\nENDFONT\n"
            << false
            << "%1, line 16: the bitmap has 2 rows where its BBX says 3; the font was not "
               "changed.";
        // 0x100 is 256, the smallest value that no longer fits a byte.
        QTest::newRow("C, a value over 255")
            << QByteArray("const unsigned char font[] = {\n  0x00, 0x100,\n};\n") << false
            << "%1, line 2: 256 is more than a column byte holds (0 to 255); the font was not "
               "changed.";
        // 601 is prime, so glyphs of 2 to 8 bytes never come out even, and at one byte each there
        // would be 601 glyphs, more than the 256 allowed.
        QByteArray sixHundred("static const uint8_t f[601] = {\n");
        for (int i = 0; i < 601; ++i)
            sixHundred += "1, ";
        QTest::newRow("C, a count of no shape")
            << sixHundred + "\n};\n"
            << false
            << "%1, line 1: the array holds 601 values, which are no whole number of glyphs of 1 "
               "to 8 bytes, 10 to 256 of them; the font was not changed.";
        QTest::newRow("C, no array")
            << QByteArray("int main(void) { return 0; }\n") << false << "Invalid File Format!";
    }

    void imports()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, loads);
        QFETCH(QString, message);
        // The extension gives no hint of the format, so the reader has to go by the content.
        const QString path = scratch("import.txt");
        writeFile(path, contents);
        const font::GlyphTable before = randomFont(13);
        m_editor->document().replaceFont(before);
        // Code 66 tells both outcomes apart: a refused import stays there, an accepted one moves
        // to code 33.
        control<QComboBox>(m_editor->main(), "SYMBOLS")->setCurrentIndex(66 - 32);
        m_editor->main()->LoadFile(path);
        // The rows that load also expect a message, about the dots left out. arg() fills every %1,
        // of which the row with two notes has two.
        QCOMPARE(m_editor->dialogs().texts(),
                 QStringList {message.contains(u"%1") ? message.arg(path) : message});
        if (!loads) {
            QVERIFY(m_editor->document().glyphs() == before);
            QCOMPARE(label(), QStringLiteral("ASCII 66"));
            return;
        }
        // BDF y = 6 and 5, 6 and 5 rows above the baseline, are rows 0 and 1
        // of the cell; the columns past 5 are gone.
        const font::GlyphTable &glyphs = m_editor->document().glyphs();
        QCOMPARE(label(), QStringLiteral("ASCII 33"));
        for (int column = 0; column < 6; ++column) {
            QCOMPARE(glyphs.GetDot(65, 0 * 6 + column), 1);
            // A dot's index is row times 6 plus column. Of the row 81 only column 0 is left, so
            // index 6 is set and 7 to 11 are clear.
            QCOMPARE(glyphs.GetDot(65, 1 * 6 + column), column == 0 ? 1 : 0);
            QCOMPARE(glyphs.GetDot(65, 2 * 6 + column), 0);
        }
        QCOMPARE(glyphs.GetDot(66, 0), 0); // codes the file lacks are blank
    }

    void windowsKeepTheirState()
    {
        QDir(scratch()).mkdir(QStringLiteral("fonts"));
        QWidget *save = openSave();
        openFolder(save, QStringLiteral("fonts"));
        type(save, QStringLiteral("draft"));
        click(save, "Command2"); // Cancel
        QVERIFY(!save->isVisible());
        QVERIFY(m_editor->dialogs().texts().isEmpty());

        // The same pointer comes back, so the window was hidden by Cancel and shown again, not
        // built anew.
        QCOMPARE(openSave(), save);
        QCOMPARE(control<platform::DirectoryList>(save, "Dir1")->path(),
                 QDir::toNativeSeparators(scratch("fonts")));
        QCOMPARE(control<QLineEdit>(save, "Text1")->text(), QStringLiteral("draft"));
        QCOMPARE(openSave(), save); // pressing Save again resets nothing
        QCOMPARE(control<QLineEdit>(save, "Text1")->text(), QStringLiteral("draft"));

        // The load window has a state of its own.
        QWidget *load = openLoad();
        QCOMPARE(control<platform::DirectoryList>(load, "Dir1")->path(),
                 QDir::toNativeSeparators(scratch()));
        QVERIFY(control<QLineEdit>(load, "Text1")->text().isEmpty());
        // Browsing in a window must not move the working directory of the process.
        QCOMPARE(QDir::currentPath(), scratch());
    }

    void fileListsFollowTheFolder()
    {
        QDir(scratch()).mkdir(QStringLiteral("fonts"));
        // One byte is enough, because the lists go by name and do not check for a font.
        writeFile(scratch("a.fnt"), "x");
        writeFile(scratch("fonts/b"), "x");
        QWidget *save = openSave();
        QWidget *load = openLoad();
        // The Save window only shows which files exist, while the Load window lets one be picked.
        QVERIFY(!control<platform::FileList>(save, "File1")->isEnabled());
        QVERIFY(control<platform::FileList>(load, "File1")->isEnabled());
        QCOMPARE(listed(save), QStringList {"a.fnt"});

        openFolder(save, QStringLiteral("fonts"));
        QCOMPARE(listed(save), QStringList {"b"});
        auto *folders = control<platform::DirectoryList>(save, "Dir1");
        QCOMPARE(folders->currentItem()->text().trimmed(), QStringLiteral("fonts"));
        // The folders above the current one are listed too, so the way back is to open the scratch
        // folder by its own name.
        openFolder(save, QFileInfo(scratch()).fileName()); // back up the chain
        QCOMPARE(listed(save), QStringList {"a.fnt"});

        // A file written since is listed only once the folder changes again.
        writeFile(scratch("new.fnt"), "x");
        // Cancel and reopen do not read the folder again; going into another folder and back does.
        click(load, "Command2");
        QCOMPARE(listed(openLoad()), QStringList {"a.fnt"});
        openFolder(load, QStringLiteral("fonts"));
        openFolder(load, QFileInfo(scratch()).fileName());
        QCOMPARE(listed(load), (QStringList {"a.fnt", "new.fnt"}));
    }

    void loadJoinsTheNewFolderWithTheOldName()
    {
        QDir(scratch()).mkdir(QStringLiteral("fonts"));
        // The file holds a good font, so a load that kept to the old folder would succeed without
        // a message and fail the test.
        writeFile(scratch("a.fnt"), bytesOf(font::encodeFontFile(randomFont(6))));
        QWidget *load = openLoad();
        auto *files = control<platform::FileList>(load, "File1");
        files->setCurrentRow(0); // chosen with the keyboard
        QCOMPARE(control<QLineEdit>(load, "Text1")->text(), QStringLiteral("a.fnt"));
        openFolder(load, QStringLiteral("fonts"));
        // Changing the folder leaves the name as it was, so the next load looks for a.fnt inside
        // fonts, where there is none.
        QCOMPARE(control<QLineEdit>(load, "Text1")->text(), QStringLiteral("a.fnt"));
        click(load, "Command1");
        QCOMPARE(m_editor->dialogs().texts(),
                 QStringList {QStringLiteral("Could not load %1: %2; the font was not changed.")
                                  .arg(editor::composeFontPath(native(scratch("fonts")),
                                                               QStringLiteral("a.fnt")),
                                       openingError(scratch("fonts/a.fnt")))});
        QVERIFY(!load->isVisible());
    }

    void tabOrderAndFocus_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // The order ends with its first name, so the test goes once around. File1 is not among the
        // stops of the Save window, where it is disabled.
        QTest::newRow("Save") << "Command1"
                              << "Save" << QStringList {"Drive1",   "Dir1",  "Command1",
                                                        "Command2", "Text1", "Drive1"};
        QTest::newRow("Load") << "Command2"
                              << "LoadFrm" << QStringList {"Text1", "Command2", "Command1", "File1",
                                                           "Dir1",  "Drive1",   "Text1"};
    }

    void tabOrderAndFocus()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        writeFile(scratch("a.fnt"), "x");
        QWidget *dialog = open(qPrintable(button), qPrintable(window));
        // The dialog's own focus widget is used, which is known even if the window is not the
        // active one.
        QCOMPARE(dialog->focusWidget()->objectName(), order[0]);
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            QCOMPARE(dialog->focusWidget()->objectName(), order[i]);
        }
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(control<QPushButton>(dialog, "Command1")->geometry(), QRect(376, 8, 89, 25));
    }

    void keyboardInTheFileList_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("picked");
        // Tabbing in makes the first file current.
        const QStringList two {"a.fnt", "b.fnt"};
        QTest::newRow("Down moves to the second") << two << Qt::Key_Down << "b.fnt";
        // A key that cannot move the selection must still pick the file, which a list that reacts
        // only to a changed row would miss.
        QTest::newRow("Up stays on the first") << two << Qt::Key_Up << "a.fnt";
        QTest::newRow("Home stays on the first") << two << Qt::Key_Home << "a.fnt";
        QTest::newRow("End moves to the last") << two << Qt::Key_End << "b.fnt";
        QTest::newRow("Space picks the first") << two << Qt::Key_Space << "a.fnt";
        const QStringList one {"only.fnt"};
        QTest::newRow("single file, Down") << one << Qt::Key_Down << "only.fnt";
        QTest::newRow("single file, Up") << one << Qt::Key_Up << "only.fnt";
        QTest::newRow("single file, Home") << one << Qt::Key_Home << "only.fnt";
        QTest::newRow("single file, End") << one << Qt::Key_End << "only.fnt";
        QTest::newRow("single file, Space") << one << Qt::Key_Space << "only.fnt";
    }

    // Tabbing into the file list picks no file; a key in it picks one, and
    // Load then reads that file.
    void keyboardInTheFileList()
    {
        QFETCH(QStringList, files);
        QFETCH(Qt::Key, key);
        QFETCH(QString, picked);
        // The fonts get seeds 10 and 11 in list order, so the font loaded tells which file was
        // read.
        for (qsizetype i = 0; i < files.size(); ++i)
            writeFile(scratch(files[i]),
                      bytesOf(font::encodeFontFile(randomFont(10 + unsigned(i)))));
        QWidget *load = openLoad();
        QCOMPARE(listed(load), files);
        // QApplication::focusWidget() gives nothing useful until the window is active, so the test
        // waits for that before pressing keys.
        QApplication::setActiveWindow(load);
        QVERIFY(QTest::qWaitForWindowActive(load));
        // A typed name that matches no file shows whether tabbing into the list overwrites the
        // field.
        type(load, QStringLiteral("mine.fnt"));
        for (int i = 0; i < 3; ++i) // Text1, Cancel, Load, the file list
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("File1"));
        QCOMPARE(control<QLineEdit>(load, "Text1")->text(), QStringLiteral("mine.fnt"));

        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(control<QLineEdit>(load, "Text1")->text(), picked);

        click(load, "Command1");
        QVERIFY(!load->isVisible());
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        // The position of the picked name leads back to its seed: b.fnt is at 1, so seed 11.
        QVERIFY(m_editor->document().glyphs() == randomFont(10 + unsigned(files.indexOf(picked))));
    }

    void drivesStartAtTheWorkingDirectory()
    {
        QWidget *load = openLoad();
        auto *drives = control<platform::DriveList>(load, "Drive1");
        QVERIFY(drives->count() >= 1);
        QCOMPARE(drives->currentDirectory(), QDir::toNativeSeparators(scratch()));
        // The static function is given the drive and the working directory, and must arrive at the
        // same folder as the list itself.
        QCOMPARE(platform::DriveList::currentDirectoryOn(drives->drive(), scratch()),
                 QDir::toNativeSeparators(scratch()));
    }
};

QTEST_MAIN(TestFontFiles)
#include "tst_fontfiles.moc"
