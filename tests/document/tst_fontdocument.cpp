/*
 * Checks that a font document's history and its glyph table stay in step. Each test edits a
 * FontDocument through its public calls, keeps copies of the table on the way and compares them
 * with what undo and redo bring back. Signal spies tell changes of one glyph from changes of the
 * whole font. Random fonts come from fixed seeds, so asking for the same seed again gives the font
 * to compare with.
 */
#include "document/fontdocument.h"
#include "font/formats/fontfile.h"
#include "font/glyph.h"

#include "tests/support/randomfont.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <optional>
#include <vector>

using document::FontDocument;
using font::GlyphTable;

namespace {

GlyphTable withDots(int code, std::initializer_list<int> pixels)
{
    GlyphTable glyphs;
    for (int pixel : pixels)
        glyphs.SetDot(code, pixel, 1);
    return glyphs;
}

} // namespace

class TestFontDocument : public QObject
{
    Q_OBJECT

private slots:
    // Every kind of change is one step; the history walks back to the start
    // and forward to the end, each step naming the glyph it changed.
    void historyWalksBackAndForth()
    {
        FontDocument document;
        struct Step
        {
            QString name;
            std::optional<int> code;
            GlyphTable after;
        };
        std::vector<Step> steps;
        // Copies the table as it stands, so it must be called right after the change it names and
        // before the next one.
        const auto record = [&](const QString &name, std::optional<int> code) {
            steps.push_back({name, code, document.glyphs()});
        };

        document.toggleDot(65, 0);
        record(QStringLiteral("Dot"), 65);
        document.startStroke(66, 6);
        for (int pixel : {7, 8, 7, 14})
            document.continueStroke(pixel);
        document.endStroke();
        record(QStringLiteral("Stroke"), 66);
        document.pasteGlyph(67, document.glyph(66));
        record(QStringLiteral("Paste"), 67);
        document.transformGlyph(65, font::GlyphTransform::ShiftRight);
        record(QStringLiteral("Shift Right"), 65);
        document.clearFont();
        record(QStringLiteral("Clear Font"), std::nullopt);
        document.replaceFont(randomFont(4));
        record(QStringLiteral("Load Font"), std::nullopt);

        // The recorded tables are checked first, or the walk below could compare one wrong state
        // with another. The shift, for instance, must have moved dot 0 of code 65 to dot 1.
        QCOMPARE(steps[1].after.GetDot(66, 14), 1);
        QCOMPARE(font::glyphOf(steps[2].after, 67), font::glyphOf(steps[2].after, 66));
        QCOMPARE(steps[3].after.GetDot(65, 1), 1);
        QVERIFY(steps[5].after == randomFont(4));
        const QUndoStack &history = document.history();
        QCOMPARE(history.count(), int(steps.size()));
        for (int i = 0; i < history.count(); ++i)
            QCOMPARE(history.text(i), steps[std::size_t(i)].name);

        // The spies start after the edits, so they count only what undo and redo emit.
        QSignalSpy glyphs(&document, &FontDocument::glyphChanged);
        QSignalSpy fonts(&document, &FontDocument::fontReplaced);
        // Counts down without the unsigned index passing zero: the six steps are visited as 5 to
        // 0. Undoing step i must bring back the table recorded after step i - 1, or the blank one
        // for step 0.
        for (std::size_t i = steps.size(); i-- > 0;) {
            QCOMPARE(document.undo(), steps[i].code);
            QVERIFY(document.glyphs() == (i > 0 ? steps[i - 1].after : GlyphTable()));
        }
        // An empty history and a step of the whole font both answer with no code, so the table is
        // compared too.
        QCOMPARE(document.undo(), std::nullopt);
        QVERIFY(document.glyphs() == GlyphTable());
        QList<int> changed;
        for (const QList<QVariant> &signal : glyphs)
            changed << signal.first().toInt();
        // Undo meets Load Font and Clear Font first, which emit fontReplaced, then Shift Right on
        // 65, Paste on 67, Stroke on 66 and Dot on 65.
        QCOMPARE(changed, (QList<int> {65, 67, 66, 65}));
        QCOMPARE(fonts.count(), 2);

        for (const Step &step : steps) {
            QCOMPARE(document.redo(), step.code);
            QVERIFY(document.glyphs() == step.after);
        }
        QCOMPARE(document.redo(), std::nullopt);
        QCOMPARE(history.count(), int(steps.size()));
    }

    void strokePaintsOneState_data()
    {
        QTest::addColumn<GlyphTable>("before");
        QTest::addColumn<GlyphTable>("after");
        // Every row strokes pixels 0, 1, 2, 3, 1 of code 65.
        QTest::newRow("from a clear dot, sets") << GlyphTable() << withDots(65, {0, 1, 2, 3});
        // Dot 0 is set, so the stroke clears: 0, 1 and 3 go, 2 was clear and stays so, and 47 is
        // off the path.
        QTest::newRow("from a set dot, clears")
            << withDots(65, {0, 1, 3, 47}) << withDots(65, {47});
        QTest::newRow("over dots set already") << withDots(65, {2}) << withDots(65, {0, 1, 2, 3});
    }

    void strokePaintsOneState()
    {
        QFETCH(GlyphTable, before);
        QFETCH(GlyphTable, after);
        FontDocument document;
        document.replaceFont(before);
        // Loading the blank table adds no step and loading another adds one, so the count is read
        // here instead of assumed.
        const int start = document.history().count();

        document.startStroke(65, 0);
        for (int pixel : {1, 2, 3, 1})
            document.continueStroke(pixel);
        document.endStroke();
        document.continueStroke(10); // the stroke is over
        QVERIFY(document.glyphs() == after);
        QCOMPARE(document.history().count(), start + 1);

        // The next stroke is a step of its own, and a stroke is undone whole.
        document.startStroke(65, 40);
        document.continueStroke(41);
        // The open stroke is in the history already, before any endStroke, so undo can take it
        // back below.
        QCOMPARE(document.history().count(), start + 2);
        QCOMPARE(document.undo(), 65);
        document.continueStroke(42); // undo ended the stroke
        QVERIFY(document.glyphs() == after);
        QCOMPARE(document.undo(), 65);
        QVERIFY(document.glyphs() == before);
    }

    // Past its limit the history drops its oldest steps, and every step it
    // keeps still undoes and redoes exactly, whatever kind of change it was.
    void historyKeepsItsLastSteps()
    {
        FontDocument document;
        document.replaceFont(randomFont(7));
        const int limit = FontDocument::HistoryLimit;
        const int extra = 25;
        // The font after the 25th change that counted, which is where undoing every kept step must
        // end once the first 25 are dropped.
        GlyphTable oldestKept;
        std::uint32_t seed = 12345;
        const auto next = [&seed](int below) {
            // A linear congruential step that wraps in 32 bits; the low eight bits, which repeat
            // soonest, are shifted out before the remainder is taken. The fixed seed makes each
            // run the same.
            seed = seed * 1664525U + 1013904223U;
            return int((seed >> 8) % std::uint32_t(below));
        };
        // Counted by what changed, as a paste can happen to change nothing.
        for (int made = 0; made < limit + extra;) {
            const GlyphTable before = document.glyphs();
            const int code = font::FirstCode + next(font::GlyphCount);
            switch (next(20)) {
            case 0:
                document.transformGlyph(code, font::GlyphTransform::Invert);
                break;
            case 1:
                document.pasteGlyph(code, document.glyph(font::FirstCode + next(font::GlyphCount)));
                break;
            case 2:
                document.startStroke(code, next(font::PixelsPerGlyph));
                for (int dot = 0; dot < 4; ++dot)
                    document.continueStroke(next(font::PixelsPerGlyph));
                document.endStroke();
                break;
            case 3:
                document.replaceFont(randomFont(std::uint32_t(made)));
                break;
            default:
                document.toggleDot(code, next(font::PixelsPerGlyph));
                break;
            }
            // The short circuit lets made go up only when the table differs, so the loop ends
            // after exactly limit + extra real steps.
            if (!(document.glyphs() == before) && ++made == extra)
                oldestKept = document.glyphs();
        }
        const GlyphTable newest = document.glyphs();
        QCOMPARE(document.history().count(), limit);

        int undone = 0;
        while (document.history().canUndo()) {
            document.undo();
            ++undone;
        }
        QCOMPARE(undone, limit);
        QVERIFY(document.glyphs() == oldestKept);
        while (document.history().canRedo())
            document.redo();
        QVERIFY(document.glyphs() == newest);
    }

    // A change that changes nothing leaves the history and the font alone.
    void nothingChangedMakesNoStep()
    {
        FontDocument document;
        QSignalSpy glyphs(&document, &FontDocument::glyphChanged);
        QSignalSpy fonts(&document, &FontDocument::fontReplaced);
        document.transformGlyph(65, font::GlyphTransform::ShiftLeft);
        document.transformGlyph(65, font::GlyphTransform::Clear);
        document.pasteGlyph(65, font::Glyph {});
        document.clearFont();
        document.replaceFont(GlyphTable());
        QCOMPARE(document.history().count(), 0);
        // Neither count can be negative, so a sum of 0 means neither signal was sent.
        QCOMPARE(glyphs.count() + fonts.count(), 0);
    }
};

// Runs with a QCoreApplication, without a GUI. The moc output is included after it because the
// Q_OBJECT class is defined in this source.
QTEST_GUILESS_MAIN(TestFontDocument)
#include "tst_fontdocument.moc"
