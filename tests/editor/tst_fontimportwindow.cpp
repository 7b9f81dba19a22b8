/*
 * Drives the editor's font import window through its widgets and checks the result against the
 * document, the recorded dialogs, the settings file and the importer itself. Before each test a
 * fresh settings folder and editor are made, so a test that wants remembered settings has to
 * import first. Most tests then open the window, wait until it has fitted a size, choose a font,
 * change controls, and confirm or cancel. File dialogs are scripted before the click that opens
 * them. Expected glyphs and sizes come from running FontImporter directly on the same settings, so
 * window and importer are held to the same answer.
 */
#include "editor/fontimportwindow.h"
#include "editor/importpreview.h"
#include "editor/main.h"
#include "font/glyph.h"
#include "fontio/fontimporter.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/editorfixture.h"

#include "tests/support/control.h"
#include "tests/support/randomfont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// An outline font, and below it a compressed bitmap font. Both paths are absolute, and the tests
// rely on that: a leading slash tells a file from a family name, and an absolute path is not
// looked up in the scratch folder. Both fonts have to be installed where the tests run.
const QString DejaVuMono = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
const QString Misc5x8 = QStringLiteral("/usr/share/fonts/X11/misc/5x8-ISO8859-1.pcf.gz");

// A bitmap font of two characters: "A" fits the cell, "B" is 8 columns wide
// and loses its right-hand dots.
const QByteArray TwoGlyphs = "STARTFONT 2.1\n"
                             "FONT -test-two-medium-r-normal--8-80-75-75-c-60-iso10646-1\n"
                             "SIZE 8 75 75\n"
                             "FONTBOUNDINGBOX 8 8 0 -1\n"
                             "STARTPROPERTIES 4\n"
                             "FONT_ASCENT 7\n"
                             "FONT_DESCENT 1\n"
                             "CHARSET_REGISTRY \"ISO10646\"\n"
                             "CHARSET_ENCODING \"1\"\n"
                             "ENDPROPERTIES\n"
                             "CHARS 2\n"
                             "STARTCHAR A\nENCODING 65\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 5 7 0 0\n"
                             "BITMAP\n70\n88\n88\nF8\n88\n88\n88\nENDCHAR\n"
                             "STARTCHAR B\nENCODING 66\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 8 7 0 0\n"
                             "BITMAP\nFF\n81\n81\nFF\n81\n81\nFF\nENDCHAR\n"
                             "ENDFONT\n";

// Both ends are included: range('0', '9') gives the ten codes 48 to 57. A first above last gives
// an empty set.
std::set<int> range(int first, int last)
{
    std::set<int> codes;
    for (int code = first; code <= last; ++code)
        codes.insert(code);
    return codes;
}

} // namespace

// The private helpers are shared by the tests; Qt Test runs only the private slots. It takes a
// slot ending in _data as the table of rows for the test of the same name, and calls init and
// cleanup, which are not tests, around each row.
class TestFontImportWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_scratch; // the settings file's home and the test fonts
    // Declared after m_scratch so that it is destroyed first: the editor goes while the folder
    // with its settings still exists. cleanup resets the two in the same order.
    std::unique_ptr<EditorFixture> m_editor;

    document::FontDocument &document() const { return m_editor->document(); }
    // Makes code the editor's current symbol. The combo box lists the codes in order from
    // font::FirstCode, so the index is the distance from it, not the code itself.
    void select(int code) const
    {
        control<QComboBox>(m_editor->main(), "SYMBOLS")->setCurrentIndex(code - font::FirstCode);
    }

    // The offscreen platform gives no window the focus back when the import
    // window, which had it, closes; a desktop gives it to the editor.
    void activateEditor() const
    {
        m_editor->main()->activateWindow();
        // qFatal ends the whole run here. A QVERIFY would only return from this helper, and the
        // test would go on to send keys to a window that is not active.
        if (!QTest::qWaitForWindowActive(m_editor->main()))
            qFatal("the editor did not become active");
    }

    // Ctrl+Shift+O in the editor, and the window it opens.
    QWidget *openImport() const
    {
        activateEditor();
        QTest::keyClick(m_editor->main(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        return shownImport();
    }
    // Returns the import window however it was opened: by the shortcut, by the grid's menu or by
    // loading a font. It returns only once the window has left its fitting state, so callers can
    // read the size and the counts at once. The pointer is good until that window closes; after an
    // import or a cancel, fetch it again.
    QWidget *shownImport() const
    {
        // Looked up by type and object name among the children of the main window, so the editor
        // has to remain the window's ancestor and the name has to stay ImportFont.
        auto *window =
            m_editor->main()->findChild<editor::FontImportWindow *>(QStringLiteral("ImportFont"));
        if (!window || !window->isVisible())
            qFatal("the import window is not open");
        // It shows first, then fits the size.
        if (!QTest::qWaitFor([window] {
                return control<QLabel>(window, "problem")->text() != QStringLiteral("Fitting…");
            }))
            qFatal("the import window did not fit the size");
        return window;
    }
    // Matches the family name kept in the item's user data, because the visible text may carry a
    // remark: the item for "Fixed" reads "Fixed (bitmap, fits whole at 6, 7, 8)". Gives null when
    // no row has that family.
    static QListWidgetItem *familyItem(QWidget *window, const QString &family)
    {
        auto *families = control<QListWidget>(window, "families");
        for (int row = 0; row < families->count(); ++row) {
            if (families->item(row)->data(Qt::UserRole).toString() == family)
                return families->item(row);
        }
        return nullptr;
    }
    // Tells whether an import window is still on screen; tests call it right after a confirm or a
    // cancel.
    bool importOpen() const
    {
        // Runs pending deferred deletions first, since an object given to deleteLater stays a
        // child of the main window, and findChild would still return it, until its deletion event
        // is handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *window =
            m_editor->main()->findChild<editor::FontImportWindow *>(QStringLiteral("ImportFont"));
        return window && window->isVisible();
    }
    // The answer is scripted before the click, because the click is what asks for a file and it
    // needs the answer waiting. A scripted answer that nobody asks for makes cleanup fail through
    // pending().
    void chooseFile(QWidget *window, const QString &path) const
    {
        m_editor->dialogs().scriptOpenChoice(path);
        QTest::mouseClick(control<QPushButton>(window, "chooseFile"), Qt::LeftButton);
    }
    // The file is closed, and its bytes flushed, when the QFile goes out of scope, so it can be
    // read as soon as this returns. A failed check here marks the test as failed but returns only
    // from this helper.
    void writeFile(const QString &path, const QByteArray &bytes) const
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void init()
    {
        m_scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(m_scratch->isValid());
        // Set before the editor is built, so that the editor finds its settings under the empty
        // scratch folder from the start. Without this, a test could read the user's own settings,
        // or those an earlier test stored.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_scratch->path()));
        m_editor = std::make_unique<EditorFixture>();
        QVERIFY(m_editor->openMain(EditorFixture::Shown::Active));
    }

    // Checks what the scripted dialogs recorded before the editor that owns them is destroyed.
    // Both an unexpected request and an unused answer fail the test, even if its own checks
    // passed.
    void cleanup()
    {
        QVERIFY2(m_editor->dialogs().mismatches().isEmpty(),
                 qPrintable(m_editor->dialogs().mismatches().join(", ")));
        QCOMPARE(m_editor->dialogs().pending(), 0);
        m_editor.reset();
        m_scratch.reset();
    }

    // From the grid's menu, with nothing remembered: a font is chosen at its
    // fitted size, and Import is the default button.
    void opensReady()
    {
        auto *menu = m_editor->main()->findChild<QMenu *>();
        auto *cell = control<QWidget>(m_editor->main(), "PixelButton_20");
        // The click goes to the native window, with the cell's centre mapped to the main window's
        // coordinates, so Qt itself has to route it to the cell and open the menu, as it does for
        // a real mouse.
        QTest::mouseClick(m_editor->main()->windowHandle(), Qt::RightButton, {},
                          cell->mapTo(m_editor->main(), cell->rect().center()));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QList<QAction *> actions = menu->actions();
        QAction *import =
            *std::ranges::find(actions, QStringLiteral("Import from Font…"), &QAction::text);
        // actionGeometry gives the entry's rectangle in the menu's own coordinates, which is what
        // a click on the menu widget expects.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(import).center());
        QWidget *window = shownImport();
        QVERIFY(control<QListWidget>(window, "families")->currentItem());
        auto *size = control<QComboBox>(window, "size");
        QVERIFY2(size->currentText().endsWith(QStringLiteral(" (fitted)")),
                 qPrintable(size->currentText()));
        auto *importButton = control<QPushButton>(window, "import");
        QVERIFY(importButton->isDefault());
        QVERIFY(importButton->isEnabled());
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }

    // With nothing remembered, the window opens with the bitmap font that
    // fits the cell whole at the largest size, and marks the bitmap families
    // with the sizes that do; Font File… starts in the fonts folder, then
    // where the last file was.
    void opensWithAFontThatReadsWell()
    {
        QWidget *window = openImport();
        auto *families = control<QListWidget>(window, "families");
        QCOMPARE(families->currentItem()->text(), QStringLiteral("Fixed (bitmap, fits whole at 6, 7, 8)"));
        // Compares pointers: the current row has to be the very item whose user data says Fixed,
        // not merely one with the same text.
        QCOMPARE(families->currentItem(), familyItem(window, QStringLiteral("Fixed")));
        QCOMPARE(families->currentItem()->text(),
                 QStringLiteral("Fixed (bitmap, fits whole at 6, 7, 8)"));
        // Terminus is marked as a bitmap family but names no size, since none of its sizes fits
        // the cell whole. DejaVu Sans Mono below is an outline family and carries no remark.
        QCOMPARE(familyItem(window, QStringLiteral("Terminus"))->text(),
                 QStringLiteral("Terminus (bitmap)"));
        QCOMPARE(familyItem(window, QStringLiteral("DejaVu Sans Mono"))->text(),
                 QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(control<QComboBox>(window, "style")->currentText(), QStringLiteral("Regular"));
        QCOMPARE(control<QComboBox>(window, "size")->currentText(), QStringLiteral("8 (fitted)"));
        QVERIFY2(control<QLabel>(window, "fontName")->text().startsWith(u"Fixed"),
                 qPrintable(control<QLabel>(window, "fontName")->text()));
        QCOMPARE(control<QLabel>(window, "poorCount")->text(), QStringLiteral("Reads poorly: 0"));
        QCOMPARE(control<QLabel>(window, "readings")->text(), QString());

        // This first window is confirmed with Import, not Cancel, because only an import stores
        // the file's folder. The second window then has to start its dialog in
        // /usr/share/fonts/truetype/dejavu. The list of folders grows with each dialog, hence
        // last() in the second check.
        chooseFile(window, DejaVuMono);
        QCOMPARE(m_editor->dialogs().openFolders(), QStringList {QStringLiteral("/usr/share/fonts")});
        QTest::mouseClick(control<QPushButton>(window, "import"), Qt::LeftButton);
        QVERIFY(!importOpen());
        window = openImport();
        chooseFile(window, Misc5x8);
        QCOMPARE(m_editor->dialogs().openFolders().last(),
                 QStringLiteral("/usr/share/fonts/truetype/dejavu"));
        QTest::mouseClick(control<QPushButton>(window, "cancel"), Qt::LeftButton);
        m_editor->dialogs().clear();
    }

    void importFillsTheChosenCodes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("codes"); // the radio button's name
        QTest::addColumn<bool>("byReturn"); // else by a click on Import
        QTest::newRow("all from DejaVu Sans Mono") << DejaVuMono << "codes_all" << false;
        QTest::newRow("all from 5x8, by Return") << Misc5x8 << "codes_all" << true;
        QTest::newRow("only the blank ones") << DejaVuMono << "codes_blank" << true;
        QTest::newRow("only the selected glyph") << Misc5x8 << "codes_selected" << false;
        QTest::newRow("range 48 to 57") << DejaVuMono << "codes_range" << false;
    }

    // Import fills the codes chosen and keeps every other glyph; one undo
    // brings the old font back whole.
    void importFillsTheChosenCodes()
    {
        QFETCH(QString, file);
        QFETCH(QString, codes);
        QFETCH(bool, byReturn);
        font::GlyphTable before = randomFont(7);
        // Drawn glyphs among blank ones, for "only the blank ones".
        const std::set<int> drawn = range('A', 'Z');
        // Leaves dots only in codes 65 to 90. K, selected below, is code 75 and so among the drawn
        // glyphs, which makes the selected-glyph row replace a drawing while the blank-only row
        // must leave that same glyph alone.
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            if (!drawn.contains(code))
                font::setGlyph(before, code, font::Glyph {});
        }
        document().replaceFont(before);
        // Starts the undo history after the test font is in place, so that the count of 1 checked
        // at the end stands for the import alone, and a single undo leads back to this font.
        document().startHistoryHere();
        select('K');

        QWidget *window = openImport();
        chooseFile(window, file);
        QVERIFY2(control<QLabel>(window, "fontName")->text().contains(file),
                 qPrintable(control<QLabel>(window, "fontName")->text()));
        control<QRadioButton>(window, codes)->click();
        // Starts from the codes an import covers by default and narrows them by the chosen radio
        // button: all keeps them, blank drops the 26 drawn letters, selected leaves only 75, and
        // range leaves 48 to 57.
        const std::vector<int> imported = fontimport::importedCodes();
        std::set<int> expected(imported.begin(), imported.end());
        if (codes == u"codes_blank") {
            for (const int code : drawn)
                expected.erase(code);
        } else if (codes == u"codes_selected") {
            expected = {'K'};
        } else if (codes == u"codes_range") {
            control<QSpinBox>(window, "first")->setValue('0');
            control<QSpinBox>(window, "last")->setValue('9');
            expected = range('0', '9');
        }

        // Works out the expected font without the window. The first run leaves the pixel size open
        // so that the importer fits one; the second asks for that size outright. Both start from
        // the same old font, since codes outside the request keep their old glyphs and the whole
        // table is compared later.
        fontio::FontImportRequest request;
        request.settings.codes.assign(expected.begin(), expected.end());
        const fontio::LoadResult fitted = fontio::FontImporter::importFile(file, before, request);
        QVERIFY2(fitted, qPrintable(fitted.failure.message));
        QVERIFY(fitted.loaded->fitted);
        // The window's notes are those of an import at the size it shows.
        request.pixelSize = fitted.loaded->fitted->pixelSize;
        const fontio::LoadResult byImporter =
            fontio::FontImporter::importFile(file, before, request);
        QVERIFY(byImporter);
        const fontio::Loaded &wanted = *byImporter.loaded;

        // Return is sent to the family list, not to the button, so these rows also show that the
        // key gets from the list to the default button.
        if (byReturn)
            QTest::keyClick(control<QListWidget>(window, "families"), Qt::Key_Return);
        else
            QTest::mouseClick(control<QPushButton>(window, "import"), Qt::LeftButton);
        QVERIFY(!importOpen());
        QVERIFY(document().glyphs() == wanted.glyphs);
        // The loop checks that no code outside the chosen ones changed. A chosen code may come out
        // equal to its old glyph, so only the total is required to be above zero; that catches an
        // import that did nothing, which would pass the loop itself.
        int changed = 0;
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            const bool differs =
                font::glyphOf(document().glyphs(), code) != font::glyphOf(before, code);
            QVERIFY2(!differs || expected.contains(code), qPrintable(QString::number(code)));
            changed += differs ? 1 : 0;
        }
        QVERIFY(changed > 0);
        // What a load shows: code 33, and the notes only where dots were
        // lost or characters missing; the window showed the rest.
        QCOMPARE(control<QLabel>(m_editor->main(), "Label1")->text(), QStringLiteral("ASCII 33"));
        const bool worthABox =
            !wanted.report.clippedCodes.empty() || !wanted.report.missingCodes.empty();
        // The notes are joined into one text, so either exactly one box or none at all is
        // expected.
        QCOMPARE(m_editor->dialogs().texts(),
                 worthABox ? QStringList {wanted.notes.join(u'\n')} : QStringList());

        QCOMPARE(document().history().count(), 1);
        QCOMPARE(document().history().undoText(), QStringLiteral("Import Font"));
        // The import window has just closed, and on the offscreen platform nothing is active until
        // asked. The undo shortcut works only in an active window.
        activateEditor();
        QTest::keyClick(m_editor->main(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(document().glyphs() == before);
        m_editor->dialogs().clear();
    }

    void windowFitsAsTheCommandLine_data()
    {
        QTest::addColumn<QString>("font"); // a file, or an installed family
        QTest::addColumn<int>("shiftX");
        QTest::addColumn<int>("shiftY");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("hinting"); // the combo box's text
        QTest::newRow("DejaVu moved left") << DejaVuMono << -1 << 0 << false << "Mono";
        QTest::newRow("DejaVu moved down, bold") << DejaVuMono << 0 << 2 << true << "Mono";
        QTest::newRow("DejaVu unhinted") << DejaVuMono << 0 << 0 << false << "None";
        QTest::newRow("5x8 moved up") << Misc5x8 << 0 << -1 << false << "Mono";
        QTest::newRow("Terminus, over its files") << "Terminus" << 1 << 0 << false << "Mono";
    }

    // The size the window marks as fitted is the one convert chooses for the
    // same settings.
    void windowFitsAsTheCommandLine()
    {
        QFETCH(QString, font);
        QFETCH(int, shiftX);
        QFETCH(int, shiftY);
        QFETCH(bool, bold);
        QFETCH(QString, hinting);
        QWidget *window = openImport();
        const bool isFile = font.startsWith(u'/');
        if (isFile) {
            chooseFile(window, font);
        } else {
            // An installed family is picked in the list by its family name, and found is checked
            // before use because the family may not be installed.
            QListWidgetItem *item = familyItem(window, font);
            QVERIFY(item);
            control<QListWidget>(window, "families")->setCurrentItem(item);
        }
        control<QSpinBox>(window, "shiftX")->setValue(shiftX);
        control<QSpinBox>(window, "shiftY")->setValue(shiftY);
        control<QCheckBox>(window, "bold")->setChecked(bold);
        control<QComboBox>(window, "hinting")->setCurrentText(hinting);
        auto *size = control<QComboBox>(window, "size");
        // After the last setting changed, the size must still be marked as fitted; otherwise the
        // comparison below would set a size fixed by hand against one the importer fits.
        QVERIFY2(size->currentText().endsWith(QStringLiteral(" (fitted)")),
                 qPrintable(size->currentText()));

        fontio::FontImportRequest request;
        request.settings.shiftColumns = shiftX;
        request.settings.shiftRows = shiftY;
        request.settings.bold = bold;
        // The rows use only None and Mono; a row with any other hinting would be compared with a
        // Mono import, so extend this choice along with the table.
        request.settings.render.hinting =
            hinting == u"None" ? fontimport::Hinting::None : fontimport::Hinting::Mono;
        const font::GlyphTable &glyphs = document().glyphs();
        // An installed font is asked for as family and style in one string, such as
        // "Terminus:Regular"; a file by its path. The request names no pixel size, so the importer
        // has to fit one itself.
        const fontio::LoadResult convert = isFile
            ? fontio::FontImporter::importFile(font, glyphs, request)
            : fontio::FontImporter::importInstalled(font + QStringLiteral(":Regular"), glyphs,
                                                    request);
        QVERIFY2(convert, qPrintable(convert.failure.message));
        QVERIFY(convert.loaded->fitted);
        // The item's data holds the bare pixel size, while its text may carry the fitted mark: the
        // text "8 (fitted)" goes with the number 8.
        QCOMPARE(size->currentData().toInt(), convert.loaded->fitted->pixelSize);
        QTest::mouseClick(control<QPushButton>(window, "cancel"), Qt::LeftButton);
    }

    // Cancel, after every setting was changed, changes neither the font nor
    // the settings kept.
    void cancelChangesNothing()
    {
        const font::GlyphTable before = randomFont(3);
        document().replaceFont(before);
        document().startHistoryHere();
        QWidget *window = openImport();
        chooseFile(window, DejaVuMono);
        // Index 2 is Auto, as settingsAreRemembered reads it back.
        control<QComboBox>(window, "hinting")->setCurrentIndex(2);
        control<QSpinBox>(window, "shiftX")->setValue(1);
        control<QCheckBox>(window, "bold")->setChecked(true);
        QTest::mouseClick(control<QPushButton>(window, "cancel"), Qt::LeftButton);
        QVERIFY(!importOpen());
        QVERIFY(document().glyphs() == before);
        QCOMPARE(document().history().count(), 0);
        // Reads the settings file afresh instead of asking the editor. The scratch folder began
        // empty, so any group found would have been written during this test; a file that was
        // never created also reads as having no groups.
        QVERIFY(QSettings(settings::SettingsFile::forUser().path(), QSettings::IniFormat)
                    .childGroups()
                    .isEmpty());
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }

    // The frame colour also decides which further checks previewMarksCodes makes, so a row needs
    // no column for the counts. White stands for a code without a mark.
    void previewMarksCodes_data()
    {
        QTest::addColumn<QString>("file"); // in the scratch folder where relative
        QTest::addColumn<int>("size"); // 0: the fitted one
        QTest::addColumn<int>("code");
        QTest::addColumn<QColor>("frame");
        const QColor none = Qt::white;
        const QColor clipped = editor::ImportPreview::clippedColour();
        const QColor missing = editor::ImportPreview::missingColour();
        QTest::newRow("fits") << "two.bdf" << 0 << int('A') << none;
        QTest::newRow("too wide") << "two.bdf" << 0 << int('B') << clipped;
        // C is absent from the two-character font, so the preview shows the document's old glyph
        // for it.
        QTest::newRow("not in the font") << "two.bdf" << 0 << int('C') << missing;
        const QColor poorly = editor::ImportPreview::poorlyReadColour();
        // At 7 pixels its W is a blob; its i keeps its strokes.
        QTest::newRow("DejaVu's W at its fitted size") << DejaVuMono << 0 << int('W') << poorly;
        QTest::newRow("DejaVu's i at its fitted size") << DejaVuMono << 0 << int('i') << none;
        QTest::newRow("5x8's m") << Misc5x8 << 0 << int('m') << none;
        QTest::newRow("DejaVu at 16 pixels") << DejaVuMono << 16 << int('W') << clipped;
    }

    // The preview frames a code that would lose dots or that the font lacks,
    // and counts them beside the legend.
    void previewMarksCodes()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        QFETCH(int, code);
        QFETCH(QColor, frame);
        const QString path = QDir::isAbsolutePath(file) ? file : m_scratch->filePath(file);
        if (!QDir::isAbsolutePath(file))
            writeFile(path, TwoGlyphs);
        document().replaceFont(randomFont(5));
        QWidget *window = openImport();
        chooseFile(window, path);
        if (size != 0) {
            auto *sizes = control<QComboBox>(window, "size");
            // Finds the size by its number, not its text. If the size were not offered, findData
            // would give -1 and the text would become empty, which the next check catches. That
            // check also makes sure the size does not carry the fitted mark.
            sizes->setCurrentIndex(sizes->findData(size));
            QCOMPARE(sizes->currentText(), QString::number(size));
        }
        const QImage shot = control<QWidget>(window, "preview")->grab().toImage();
        const QRect cell = editor::ImportPreview::cellRect(code);
        // Samples two opposite corners and the middle of the top edge. QRect's right and bottom
        // are the last column and row inside the rectangle, so all three points lie on the cell's
        // outermost pixels, where the frame is drawn.
        for (const QPoint at :
             {cell.topLeft(), cell.bottomRight(), QPoint(cell.center().x(), cell.top())})
            QCOMPARE(shot.pixelColor(at), frame);
        // The dots inside are black for a glyph imported, grey for the old
        // one that a code the font lacks keeps.
        std::set<QRgb> inks;
        // Leaves out three pixels on every side so that the frame's colour does not count as ink.
        // For a cell with rows 10 to 29 this visits 13 to 26, skipping 10 to 12 and 27 to 29.
        for (int y = cell.top() + 3; y < cell.bottom() - 2; ++y) {
            for (int x = cell.left() + 3; x < cell.right() - 2; ++x) {
                if (shot.pixelColor(x, y) != QColor(Qt::white))
                    inks.insert(shot.pixel(x, y));
            }
        }
        const bool kept = frame == editor::ImportPreview::missingColour();
        // Exactly one ink is allowed. A cell with no dots gives an empty set and fails, as does
        // one that mixes black with grey.
        QCOMPARE(inks,
                 (std::set<QRgb> {kept ? editor::ImportPreview::keptColour().rgb()
                                       : QColor(Qt::black).rgb()}));
        // All but A and B, and DEL, which is never said to be missing.
        if (frame == editor::ImportPreview::missingColour())
            QCOMPARE(control<QLabel>(window, "missingCount")->text(),
                     QStringLiteral("Not in the font: %1")
                         .arg(int(fontimport::importedCodes().size()) - 3));
        if (frame == editor::ImportPreview::clippedColour())
            QVERIFY(control<QLabel>(window, "clippedCount")->text() != u"Loses dots: 0");
        if (frame == editor::ImportPreview::poorlyReadColour()) {
            QVERIFY(control<QLabel>(window, "poorCount")->text() != u"Reads poorly: 0");
            QVERIFY2(control<QLabel>(window, "readings")->text().contains(QStringLiteral("merged: ")),
                     qPrintable(control<QLabel>(window, "readings")->text()));
        }
        QTest::mouseClick(control<QPushButton>(window, "cancel"), Qt::LeftButton);
    }

    // The next window opens with the font and the settings of the last import.
    void settingsAreRemembered()
    {
        QWidget *window = openImport();
        chooseFile(window, Misc5x8);
        control<QComboBox>(window, "hinting")->setCurrentIndex(2);
        control<QSpinBox>(window, "shiftX")->setValue(-1);
        control<QSpinBox>(window, "shiftY")->setValue(2);
        control<QCheckBox>(window, "bold")->setChecked(true);
        control<QSpinBox>(window, "first")->setValue(40);
        control<QSpinBox>(window, "last")->setValue(50);
        // No radio button was clicked: setting the ends of the range has to choose it by itself.
        QVERIFY(control<QRadioButton>(window, "codes_range")->isChecked());
        QTest::mouseClick(control<QPushButton>(window, "import"), Qt::LeftButton);
        QVERIFY(!importOpen());

        // The second window must show what the first one imported with. It then moves on to an
        // installed font, so that the third can show that a later import replaces the remembered
        // file.
        window = openImport();
        QVERIFY(control<QLabel>(window, "fontName")->text().contains(Misc5x8));
        QCOMPARE(control<QComboBox>(window, "hinting")->currentText(), QStringLiteral("Auto"));
        QCOMPARE(control<QSpinBox>(window, "shiftX")->value(), -1);
        QCOMPARE(control<QSpinBox>(window, "shiftY")->value(), 2);
        QVERIFY(control<QCheckBox>(window, "bold")->isChecked());
        QVERIFY(control<QRadioButton>(window, "codes_range")->isChecked());
        QCOMPARE(control<QSpinBox>(window, "first")->value(), 40);
        QCOMPARE(control<QSpinBox>(window, "last")->value(), 50);

        // An installed family and style, found through the search.
        control<QLineEdit>(window, "search")->setText(QStringLiteral("dejavu sans m"));
        auto *families = control<QListWidget>(window, "families");
        // findItems also returns hidden rows, and the search hides rows instead of removing them.
        // So both families are found, and isHidden tells which one matched the lower-case search
        // text.
        const QList<QListWidgetItem *> found =
            families->findItems(QStringLiteral("DejaVu Sans Mono"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QVERIFY(!found.constFirst()->isHidden());
        QVERIFY(families->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly)
                    .constFirst()
                    ->isHidden());
        families->setCurrentItem(found.constFirst());
        // The style is set after the family, as it has to belong to the family shown.
        // setCurrentText leaves a non-editable box alone when no entry matches, so the name
        // checked next proves that Bold was really there.
        control<QComboBox>(window, "style")->setCurrentText(QStringLiteral("Bold"));
        QCOMPARE(control<QLabel>(window, "fontName")->text(),
                 QStringLiteral("DejaVu Sans Mono Bold"));
        QTest::mouseClick(control<QPushButton>(window, "import"), Qt::LeftButton);
        QVERIFY(!importOpen());

        window = openImport();
        QCOMPARE(control<QListWidget>(window, "families")->currentItem()->text(),
                 QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(control<QComboBox>(window, "style")->currentText(), QStringLiteral("Bold"));
        QTest::mouseClick(control<QPushButton>(window, "cancel"), Qt::LeftButton);
        m_editor->dialogs().clear();
    }

    // A chosen file that FreeType cannot read is reported, and the window
    // keeps the font it showed.
    void fileThatIsNoFontIsReported()
    {
        const QString path = m_scratch->filePath(QStringLiteral("notes.txt"));
        writeFile(path, "no font at all\n");
        QWidget *window = openImport();
        // Chosen first so that the font to be kept is a known one, not whatever the window opened
        // with.
        chooseFile(window, DejaVuMono);
        chooseFile(window, path);
        // Compares the whole list of messages, so the good file must have raised none and the bad
        // one exactly one.
        QCOMPARE(m_editor->dialogs().texts(),
                 QStringList {QStringLiteral("%1 is not a font file that FreeType reads, or it is "
                                             "cut short.")
                                  .arg(path)});
        QVERIFY(control<QLabel>(window, "fontName")->text().contains(DejaVuMono));
        QVERIFY(control<QPushButton>(window, "import")->isEnabled());
        m_editor->dialogs().clear();
    }

    void loadOfAFontOpensTheWindow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("TrueType") << DejaVuMono;
        QTest::newRow("gzip-compressed PCF") << Misc5x8;
    }

    // Load of a font that none of pixelkiln's own readers knows, and FreeType
    // reads, opens the import window with it; Return imports it.
    void loadOfAFontOpensTheWindow()
    {
        QFETCH(QString, file);
        const font::GlyphTable before = randomFont(11);
        document().replaceFont(before);
        // Load has to open the window by itself, so the test waits with shownImport; openImport
        // would send the shortcut as well.
        m_editor->main()->LoadFile(file);
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        QWidget *window = shownImport();
        QVERIFY2(control<QLabel>(window, "fontName")->text().contains(file),
                 qPrintable(control<QLabel>(window, "fontName")->text()));
        // Loading alone must leave the document as it was. The glyphs may change only once Return
        // confirms the import.
        QVERIFY(document().glyphs() == before);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!importOpen());
        QVERIFY(document().glyphs() != before);
        m_editor->dialogs().clear();
    }
};

// Supplies main with a QApplication, which widgets need. As the class with Q_OBJECT is defined in
// a .cpp file, the code moc generates for it has to be included at the end, after the class;
// without it the test would not link.
QTEST_MAIN(TestFontImportWindow)
#include "tst_fontimportwindow.moc"
