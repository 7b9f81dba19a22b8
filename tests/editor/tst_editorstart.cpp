/*
 * Opens the editor through startup::openEditor() with a file or with an empty path, and checks the
 * font, the message boxes and the undo history it begins with. A data row gives the bytes to
 * write, and the test compares the outcome with a font made again from the same seed.
 */
#include "editor/main.h"
#include "font/formats/fontfile.h"
#include "startup/editor/editorstart.h"
#include "tests/support/randomfont.h"
#include "tests/support/scripteddialogs.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// pixelkiln FILE: what a file manager's "Open with" starts.
class EditorStartTest : public QObject
{
    Q_OBJECT

private slots:
    void opensTheFileNamed_data();
    void opensTheFileNamed();
};

void EditorStartTest::opensTheFileNamed_data()
{
    QTest::addColumn<QByteArray>("content"); // none: no file named
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("no file") << QByteArray() << false << QStringList();
    // The seed must match the one in the test, which rebuilds this font instead of storing it.
    QTest::newRow("a font file") << QByteArray::fromStdString(font::encodeFontFile(randomFont(9)))
                                 << true << QStringList();
    QTest::newRow("no font file") << QByteArray("a letter\r\n") << false
                                  << QStringList {"Invalid File Format!"};
}

void EditorStartTest::opensTheFileNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QTemporaryDir folder;
    QString path;
    if (!content.isEmpty()) {
        path = folder.filePath(QStringLiteral("opened.fnt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    // Declared before the editor so that it is destroyed after it.
    platform::ScriptedDialogs dialogs;
    const auto editor = startup::openEditor(dialogs, path, settings::SettingsFile::forUser());
    QTEST(dialogs.texts(), "boxes");
    // A refused file leaves the empty font.
    const font::GlyphTable expected = loaded ? randomFont(9) : font::GlyphTable();
    QVERIFY(editor->services.document.glyphs() == expected);
    // The file's font is where the run starts: nothing to take back.
    QVERIFY(!editor->services.document.history().canUndo());
    QVERIFY(!editor->services.document.undo());
    QVERIFY(editor->services.document.glyphs() == expected);
    QCOMPARE(editor->window.selectedCode(), 33);
    // Opening only builds the window; showing it is left to the caller.
    QVERIFY(!editor->window.isVisible());
}

QTEST_MAIN(EditorStartTest)
#include "tst_editorstart.moc"
