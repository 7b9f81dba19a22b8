/*
 * Drives the font overview through the editor's own buttons and checks its layout, painting,
 * tooltips and lifetime. Each test gets a fresh editor, puts a font into the document if it needs
 * one, and only then opens the overview, because an open overview keeps the picture it was drawn
 * with. Positions are worked out independently in twips, converted to pixels and compared with
 * what the dot and label sets report. Painting is checked on a grabbed image read at widget
 * coordinates, which match image pixels at a device pixel ratio of 1.
 */
#include "editor/main.h"
#include "editor/viewfont.h"
#include "font/glyphtable.h"
#include "platform/dotsquareset.h"
#include "platform/paintedlabels.h"
#include "tests/support/editorfixture.h"

#include "tests/support/randomfont.h"
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QTemporaryDir>
#include <QToolTip>

#include <QTest>

#include <memory>
#include <random>

namespace {

const QColor lightGreen(192, 255, 192);
// Codes 32 to 191 give 160 glyphs of 48 dots, 6 across and 8 down. Dot p of a code has index 48 *
// (code - 32) + p, so code 33 starts at 48.
constexpr int squares = 160 * 48;

// Twips to the window's pixels, as the layout rounds them.
QPoint at(int left, int top)
{
    // There are 15 twips to a pixel. Both coordinates are rounded only after all offsets are
    // summed: 700 + 60 gives 50.67 and so 51, as rounding the parts separately (47 + 4) also does,
    // but 700 + 500 gives 80 where the parts would give 47 + 33.
    return QPoint(qRound(left / 15.0), qRound(top / 15.0));
}

// The overview's dot squares and code labels, found as the user's tools find
// controls: by name.
const platform::DotSquareSet &dots(const QWidget *overview)
{
    // The reference points into the overview, so fetch it again after the overview has been closed
    // and reopened.
    return *overview->findChild<platform::DotSquareSet *>(QStringLiteral("PXL"));
}

const platform::PaintedLabels &codeLabels(const QWidget *overview)
{
    return *overview->findChild<platform::PaintedLabels *>(QStringLiteral("LBL"));
}

} // namespace

class TestViewFont : public QObject
{
    Q_OBJECT

private:
    // Declared before the editor so that it is destroyed after it; the directory outlives whatever
    // uses it.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<EditorFixture> m_editor;

    // Presses the button and looks the window up by object name, so it serves both for a first
    // opening and for pressing again while the overview is open.
    editor::ViewFont *viewFont() const
    {
        QTest::mouseClick(m_editor->main()->findChild<QPushButton *>(QStringLiteral("Command7")),
                          Qt::LeftButton);
        auto *shown = m_editor->main()->findChild<editor::ViewFont *>(QStringLiteral("ViewFont"));
        // QVERIFY expands to a plain return and cannot be used in a function that returns a value,
        // so a failure here aborts the run.
        if (!shown || !shown->isVisible())
            qFatal("the overview did not open");
        return shown;
    }
    // Closes the overview the way its close box does, and lets it go.
    void closeOverview(editor::ViewFont *overview) const
    {
        // QPointer turns null when the widget is destroyed, and QTRY_VERIFY keeps events running
        // meanwhile, so a deferred deletion can happen. Waiting matters: a closed but still living
        // overview would be found by name again.
        QPointer<editor::ViewFont> gone(overview);
        overview->close();
        QTRY_VERIFY(gone.isNull());
    }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        // Must be set before the fixture is built, so that configuration paths taken from this
        // variable lead to the new, empty directory from the start.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        m_editor = std::make_unique<EditorFixture>();
        QVERIFY(m_editor->openMain());
    }

    void cleanup() { m_editor.reset(); }

    void windowAndCounters()
    {
        editor::ViewFont *overview = viewFont();
        QCOMPARE(overview->windowTitle(), QStringLiteral("View Font"));
        QCOMPARE(overview->size(), QSize(541, 379));
        const Qt::WindowFlags flags = overview->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(overview->palette().color(QPalette::Window), lightGreen);

        QCOMPARE(dots(overview).count(), squares);
        QCOMPARE(codeLabels(overview).count(), 160);
        for (int i = 0; i < squares; ++i)
            QVERIFY(dots(overview).isMemberVisible(i));
        for (int k = 0; k < 160; ++k)
            QVERIFY(codeLabels(overview).isMemberVisible(k));
    }

    // Glyph cells are 400 by 700 twips, 20 to a row. Code 191 is k = 159, which is row 7, column
    // 19, hence 7600 and 4900. Captions carry one leading space whatever the number of digits.
    void placesOfGlyphsAndLabels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("originX");
        QTest::addColumn<int>("originY");
        QTest::addColumn<QString>("caption");
        QTest::newRow("code 32, first") << 32 << 0 << 0 << " 32";
        QTest::newRow("code 51, end of row 0") << 51 << 19 * 400 << 0 << " 51";
        QTest::newRow("code 52, start of row 1") << 52 << 0 << 700 << " 52";
        QTest::newRow("code 191, last") << 191 << 19 * 400 << 7 * 700 << " 191";
    }

    void placesOfGlyphsAndLabels()
    {
        QFETCH(int, code);
        QFETCH(int, originX);
        QFETCH(int, originY);
        QFETCH(QString, caption);
        editor::ViewFont *overview = viewFont();
        const int k = code - 32;
        QCOMPARE(codeLabels(overview).memberText(k), caption);
        QCOMPARE(codeLabels(overview).memberRect(k).topLeft(), at(originX + 60, originY + 500));
        QCOMPARE(dots(overview).memberRect(48 * k).topLeft(), at(originX + 60, originY + 60));
        // Dot 47 is column 5, row 7. With 60 twips a dot, that is 60 + 5 * 60 = 360 across and 60
        // + 7 * 60 = 480 down.
        QCOMPARE(dots(overview).memberRect(48 * k + 47).topLeft(),
                 at(originX + 360, originY + 480));
        QCOMPARE(dots(overview).memberRect(48 * k + 47).size(), QSize(4, 4));
        QCOMPARE(overview->codeAt(codeLabels(overview).memberRect(k).center()), code);
        QCOMPARE(overview->codeAt(dots(overview).memberRect(48 * k).center()), code);
    }

    // Hovering a glyph names its code and the character it stands for.
    void tooltipsNameTheCharacter()
    {
        editor::ViewFont *overview = viewFont();
        // Sends the help event straight to the overview, without waiting for a real hover, then
        // reads the tip text that Qt holds globally.
        const auto tipAt = [overview](int code) {
            const QPoint at = codeLabels(overview).memberRect(code - 32).center();
            QHelpEvent help(QEvent::ToolTip, at, overview->mapToGlobal(at));
            QCoreApplication::sendEvent(overview, &help);
            return QToolTip::text();
        };
        QCOMPARE(tipAt(65), QStringLiteral("ASCII 65: 'A'"));
        QCOMPARE(tipAt(176), QStringLiteral("ASCII 176: '\u00b0'"));
        // 130 lies among the control codes 128 to 159, which have no printable character, so the
        // tip stops at the number.
        QCOMPARE(tipAt(130), QStringLiteral("ASCII 130"));
        QCOMPARE(overview->codeAt(QPoint(overview->width() + 5, 5)), std::nullopt);
    }

    void drawsTheFontAsItIs()
    {
        const font::GlyphTable font = randomFont(9);
        m_editor->document().replaceFont(font);
        editor::ViewFont *overview = viewFont();
        const QImage shot = overview->grab().toImage();
        for (int k = 0; k < 160; ++k) {
            for (int p = 0; p < 48; ++p) {
                const QRect dot = dots(overview).memberRect(48 * k + p);
                // Set dots are checked pixel by pixel, even in the bottom row where the label's
                // box overlaps them, so a label painting its own background would fail here.
                if (font.GetDot(32 + k, p)) {
                    for (int y = dot.top(); y <= dot.bottom(); ++y)
                        for (int x = dot.left(); x <= dot.right(); ++x)
                            QCOMPARE(shot.pixelColor(x, y), QColor(Qt::black));
                } else {
                    // The label's box reaches into the bottom dot row, below
                    // its top edge.
                    const QPoint probe = p / 6 == 7 ? dot.topLeft() : dot.center();
                    // For an empty dot one pixel is enough. The label starts 20 twips below the
                    // top of the bottom row, so in glyph row 0 the dot begins at y 32 and the
                    // label at 33; the dot's centre could hit text.
                    QCOMPARE(shot.pixelColor(probe), lightGreen);
                }
            }
        }
    }

    // A blank font shows only the 160 codes: text in every label's box, and
    // the background everywhere else.
    void blankFontShowsOnlyTheCodes()
    {
        editor::ViewFont *overview = viewFont();
        const QImage shot = overview->grab().toImage();
        QRegion labels;
        for (int k = 0; k < 160; ++k) {
            const QRect box = codeLabels(overview).memberRect(k);
            // Collects the label boxes so that the final scan can skip them and demand plain
            // background at each remaining pixel.
            labels += box;
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    dark += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
            // More than 10 dark pixels shows that text was really drawn; the exact count depends
            // on the font in use.
            QVERIFY2(dark > 10, qPrintable(codeLabels(overview).memberText(k)));
        }
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (!labels.contains(QPoint(x, y)))
                    QCOMPARE(shot.pixelColor(x, y), lightGreen);
    }

    void allSetGlyphIsOneSolidRectangle()
    {
        font::GlyphTable glyphs;
        for (int p = 0; p < 48; ++p)
            glyphs.SetDot(65, p, 1);
        m_editor->document().replaceFont(glyphs);
        editor::ViewFont *overview = viewFont();
        const QImage shot = overview->grab().toImage();
        const int k = 65 - 32; // row 1, column 13
        // Dots of 60 twips are exactly 4 pixels, so neighbours meet without gaps after rounding: 6
        // * 4 = 24 wide and 8 * 4 = 32 high.
        const QRect solid(at(13 * 400 + 60, 700 + 60), QSize(24, 32)); // 360 x 480 twips
        // Scans one pixel beyond each side to catch a glyph painted too large. Outside the glyph,
        // the last two scanned rows are left unchecked, since the label's box overlaps that area.
        for (int y = solid.top() - 1; y <= solid.bottom() + 1; ++y) {
            for (int x = solid.left() - 1; x <= solid.right() + 1; ++x) {
                const bool inside = solid.contains(x, y);
                if (inside)
                    QCOMPARE(shot.pixelColor(x, y), QColor(Qt::black));
                else if (y < solid.bottom()) // beside and above: background
                    QCOMPARE(shot.pixelColor(x, y), lightGreen);
            }
        }
        QCOMPARE(dots(overview).memberRect(48 * k).topLeft(), solid.topLeft());
    }

    void snapshotWhileOpen()
    {
        m_editor->document().replaceFont(randomFont(1));
        editor::ViewFont *overview = viewFont();
        const QImage before = overview->grab().toImage();

        m_editor->document().clearFont(); // edits do not reach the open picture
        QCOMPARE(viewFont(), overview); // pressed again: shown, not drawn
        QCOMPARE(dots(overview).count(), squares);
        QCOMPARE(codeLabels(overview).count(), 160);
        QCOMPARE(overview->grab().toImage(), before);

        // The old overview has to be gone before the next press, which then must build a new one
        // from the cleared document.
        closeOverview(overview);
        editor::ViewFont *again = viewFont();
        QCOMPARE(dots(again).count(), squares);
        QCOMPARE(codeLabels(again).count(), 160);
        for (int i = 0; i < squares; ++i)
            QVERIFY(!dots(again).isMemberFilled(i)); // the cleared font
        // Reopening must leave a single overview under the main window, not pile up closed ones.
        QCOMPARE(m_editor->main()->findChildren<editor::ViewFont *>().size(), 1);
    }

    void exitClosesTheOverview()
    {
        // The click may delete the overview, so a QPointer is held in place of a raw pointer;
        // being deleted or merely hidden both count as closed.
        QPointer<editor::ViewFont> overview(viewFont());
        QTest::mouseClick(m_editor->main()->findChild<QPushButton *>(QStringLiteral("Command5")),
                          Qt::LeftButton);
        QTRY_VERIFY(overview.isNull() || !overview->isVisible());
    }
};

QTEST_MAIN(TestViewFont)
#include "tst_viewfont.moc"
