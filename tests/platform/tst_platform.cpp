/*
 * Checks the conversion of twips to pixels, the painted sets and buttons, and the two kinds of
 * dialogs, largely by showing real widgets and reading single pixels of what they paint. To look
 * at a set, a test puts it into a white container, places its members in twips, waits until the
 * window is exposed and grabs an image; a place in twips is divided by 15 to find its pixel. The
 * message box test arranges its answer beforehand, since the dialog call returns only once the box
 * is closed. The tests share no state; each builds its own objects.
 */
#include "platform/checkbox.h"
#include "platform/dialogservice.h"
#include "platform/dotsquareset.h"
#include "platform/gridbutton.h"
#include "platform/paintedlabels.h"
#include "platform/twips.h"
#include "tests/support/scripteddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using namespace platform;

namespace {

// The caller owns the container, which has no parent; sets built with it as parent are deleted
// along with it. White shows where nothing was painted.
QWidget *whiteContainer(int width, int height)
{
    auto *container = new QWidget;
    container->setAutoFillBackground(true);
    QPalette palette = container->palette();
    palette.setColor(QPalette::Window, Qt::white);
    container->setPalette(palette);
    container->resize(width, height);
    return container;
}

// Runs check on the message box once it is up, then presses answer.
void whenMessageBoxUp(std::function<void(QMessageBox *)> check, QMessageBox::StandardButton answer)
{
    // A zero timer fires only once an event loop runs, and the dialog's own loop is the one meant,
    // so this must be called before the dialog opens. Each failed look arms a new timer rather
    // than calling itself directly, so the stack does not grow.
    QTimer::singleShot(0, [check, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            whenMessageBoxUp(check, answer);
            return;
        }
        check(box);
        // The answer must be among the box's standard buttons, as button() returns null for any
        // other.
        box->button(answer)->click();
    });
}

} // namespace

// Qt Test runs the private slots as tests; one with a partner named _data runs once for each row
// the partner adds.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // A pixel is 15 twips, rounded to the nearest: 7 / 15 = 0.47 gives 0, 8 / 15 = 0.53 gives
        // 1, 372 / 15 = 24.8 gives 25. No whole number of twips falls on an exact half, and -8
        // gives -1, the mirror of 8.
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("just under half") << 7 << 0;
        QTest::newRow("just over half") << 8 << 1;
        QTest::newRow("exact") << 120 << 8;
        QTest::newRow("rounds up") << 372 << 25;
        QTest::newRow("window width") << 4212 << 281;
        QTest::newRow("negative") << -8 << -1;
    }

    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        // The qualifier is needed: inside this slot the plain name means the slot itself, which
        // takes no arguments.
        QCOMPARE(platform::twipsToPixels(twips), pixels);
    }

    // Rounding edges keeps the lattice: neighbours laid out 12 twips larger
    // than their pitch overlap by one pixel, squares as large as their pitch
    // touch without a gap, however many there are.
    void gridsStayClosed_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("overlap");
        // The first button ends at 120 + 372 = 492 twips, 32.8 and so pixel 33; the next starts at
        // 480, pixel 32: an overlap of 1. Each pitch here is a multiple of 15, so every later pair
        // repeats this.
        QTest::newRow("grid buttons") << 120 << 360 << 372 << 1;
        QTest::newRow("preview squares") << 120 << 120 << 132 << 1;
        QTest::newRow("check boxes") << 120 << 240 << 252 << 1;
        QTest::newRow("overview dots") << 60 << 60 << 60 << 0;
    }

    void gridsStayClosed()
    {
        QFETCH(int, origin);
        QFETCH(int, pitch);
        QFETCH(int, size);
        QFETCH(int, overlap);
        for (int i = 0; i < 40; ++i) {
            const QRect here = twipsRect(origin + pitch * i, 0, size, size);
            const QRect next = twipsRect(origin + pitch * (i + 1), 0, size, size);
            // x() + width() is the first column past the rectangle; right() would be one less.
            QCOMPARE(here.x() + here.width() - next.x(), overlap);
        }
    }

    void dotSquaresPaintOutlineAndFill()
    {
        std::unique_ptr<QWidget> container(whiteContainer(100, 40));
        // The first colour is the outline's, the second the filling's. A square added below starts
        // visible and hollow.
        auto *squares = new DotSquareSet(QStringLiteral("Pixel"),
                                         {QColor(192, 192, 192), Qt::black}, container.get());
        squares->addSquare(0, 0, 300, 300); // 20 x 20 pixels at 0, 0
        squares->addSquare(450, 0, 300, 300); // at 30, 0
        squares->addSquare(900, 0, 300, 300); // at 60, 0
        squares->setMemberFilled(1, true);
        squares->setMemberFilled(2, true);
        // Hiding must not lose the filling: further down the square comes back black without being
        // filled again.
        squares->setMemberVisible(2, false);
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        QCOMPARE(squares->geometry(), container->rect());

        // Image and widget coordinates agree only at a device pixel ratio of 1.
        const QImage image = container->grab().toImage();
        const QColor grey(192, 192, 192);
        QCOMPARE(squares->memberRect(1), QRect(30, 0, 20, 20));
        QCOMPARE(image.pixelColor(0, 10), grey); // hollow: outline only
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(30, 10), grey); // filled: outline around black
        QCOMPARE(image.pixelColor(40, 10), QColor(Qt::black));
        QCOMPARE(image.pixelColor(60, 10), QColor(Qt::white)); // invisible
        QCOMPARE(image.pixelColor(70, 10), QColor(Qt::white));

        squares->setMemberVisible(2, true);
        squares->setMemberFilled(0, true);
        const QImage after = container->grab().toImage();
        QCOMPARE(after.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(after.pixelColor(70, 10), QColor(Qt::black));
    }

    void dotSquaresWithoutOutline()
    {
        std::unique_ptr<QWidget> container(whiteContainer(60, 20));
        auto *squares =
            new DotSquareSet(QStringLiteral("PXL"), {std::nullopt, Qt::black}, container.get());
        squares->addSquare(0, 0, 60, 60); // 4 x 4 pixels
        // A copy takes the first member's rectangle but starts hidden and hollow, so it has to be
        // placed and shown before it can be seen.
        squares->addCopyOfFirst(1);
        QCOMPARE(squares->memberRect(1), squares->memberRect(0));
        QVERIFY(!squares->isMemberVisible(1));
        QVERIFY(!squares->isMemberFilled(1));

        // 60 twips are 4 pixels, so the copy covers columns 4 to 7, right beside the first, and
        // column 8 stays white.
        squares->setMemberPosition(1, 60, 0);
        squares->setMemberVisible(1, true);
        squares->setMemberFilled(1, true);
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));

        const QImage image = container->grab().toImage();
        QCOMPARE(squares->memberRect(1), QRect(4, 0, 4, 4));
        for (int x = 0; x < 4; ++x) // hollow without outline: nothing at all
            QCOMPARE(image.pixelColor(x, 0), QColor(Qt::white));
        for (int x = 4; x < 8; ++x) // filled without outline: solid to the edge
            QCOMPARE(image.pixelColor(x, 3), QColor(Qt::black));
        QCOMPARE(image.pixelColor(8, 0), QColor(Qt::white));
    }

    void dotSquaresFollowContainerSize()
    {
        std::unique_ptr<QWidget> container(whiteContainer(50, 50));
        auto *squares = new DotSquareSet(QStringLiteral("PXL"), {}, container.get());
        // The container is still hidden: Qt delivers its resize event before it is shown, so the
        // set must have followed by then. The second resize comes while it is visible.
        container->resize(300, 200);
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        QCOMPARE(squares->geometry(), QRect(0, 0, 300, 200));
        container->resize(400, 250);
        QCOMPARE(squares->geometry(), QRect(0, 0, 400, 250));
    }

    void labelSetPaintsCaptions()
    {
        std::unique_ptr<QWidget> container(whiteContainer(120, 40));
        const QColor green(192, 255, 192);
        auto *labels = new PaintedLabels(QStringLiteral("LBL"),
                                         {container->font(), Qt::black, green, Qt::AlignLeft},
                                         container.get());
        labels->addLabel(QStringLiteral("000"), 0, 0, 600, 300); // 40 x 20 pixels
        labels->addCopyOfFirst(1);
        QCOMPARE(labels->memberText(1), QStringLiteral("000"));
        QCOMPARE(labels->memberRect(1), labels->memberRect(0));
        QVERIFY(!labels->isMemberVisible(1));
        labels->setMemberText(1, QStringLiteral(" 191"));
        labels->setMemberPosition(1, 900, 0); // at 60, 0
        container->show();
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));

        // Counts pixels whose grey value is below 100: black text passes, while the green
        // background comes to 223. Glyph shapes depend on the font, so the checks ask only for a
        // count above zero.
        auto darkPixels = [](const QImage &image, const QRect &box) {
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            return dark;
        };
        QImage image = container->grab().toImage();
        QVERIFY(darkPixels(image, labels->memberRect(0)) > 0);
        QCOMPARE(image.pixelColor(labels->memberRect(0).bottomRight()), green);
        QCOMPARE(image.pixelColor(70, 10), QColor(Qt::white)); // invisible yet

        labels->setMemberVisible(1, true);
        image = container->grab().toImage();
        QVERIFY(darkPixels(image, labels->memberRect(1)) > 0);
        QCOMPARE(image.pixelColor(labels->memberRect(1).topRight()), green);
    }

    void gridButtonFaceAndName()
    {
        QWidget window;
        window.resize(60, 60);
        auto *button = new GridButton(QStringLiteral("row 2, column 3"), &window);
        button->setGeometry(10, 10, 25, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The name has the state of the face appended, so assistive tools can tell it; a new
        // button is clear and its face white.
        QCOMPARE(button->accessibleName(), QStringLiteral("row 2, column 3, clear"));
        // The grabbed image has the button's own coordinates, so 12, 12 is the middle of its 25 by
        // 25 pixels.
        QCOMPARE(button->grab().toImage().pixelColor(12, 12), QColor(Qt::white));

        button->setFace(GridButton::Face::Black);
        QCOMPARE(button->accessibleName(), QStringLiteral("row 2, column 3, set"));
        QCOMPARE(button->grab().toImage().pixelColor(12, 12), QColor(Qt::black));

        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(button->face(), GridButton::Face::Black); // the program decides the face
    }

    void checkBoxClicksNeverGrey_data()
    {
        QTest::addColumn<bool>("tristate");
        QTest::addColumn<Qt::CheckState>("before");
        QTest::addColumn<Qt::CheckState>("after");
        QTest::newRow("unchecked") << false << Qt::Unchecked << Qt::Checked;
        QTest::newRow("checked") << false << Qt::Checked << Qt::Unchecked;
        // A plain QCheckBox with three states would go from unchecked to partially checked here.
        QTest::newRow("tristate, unchecked") << true << Qt::Unchecked << Qt::Checked;
        QTest::newRow("tristate, checked") << true << Qt::Checked << Qt::Unchecked;
        QTest::newRow("greyed") << true << Qt::PartiallyChecked << Qt::Checked;
    }

    void checkBoxClicksNeverGrey()
    {
        QFETCH(bool, tristate);
        QFETCH(Qt::CheckState, before);
        QFETCH(Qt::CheckState, after);
        QWidget window;
        auto *box = new CheckBox(&window);
        box->setGeometry(10, 10, 17, 17);
        box->setTristate(tristate);
        box->setCheckState(before);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The click event comes after the value has changed.
        std::vector<Qt::CheckState> seen;
        connect(box, &QAbstractButton::clicked, this, [&] { seen.push_back(box->checkState()); });
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->checkState(), after);
        QCOMPARE(seen, std::vector<Qt::CheckState> {after});

        // From the keyboard, and then back and forth: never greyed again.
        box->setFocus();
        // Space toggles and the mouse toggles back, so each round ends in the state it began with.
        // Four rounds of two clicks, and the one before them, make the 9 seen.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(box->checkState() != Qt::PartiallyChecked);
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(box->checkState() != Qt::PartiallyChecked);
        }
        QCOMPARE(seen.size(), std::size_t(9));
        QCOMPARE(box->checkState(), after);
    }

    void scriptedDialogsAnswerInOrder()
    {
        ScriptedDialogs dialogs;
        QStringList seenWhileUp;
        // Answers are used up in the order scripted; the function gets the dialog's text before
        // the call returns.
        dialogs.script(ScriptedDialogs::Answer::Yes,
                       [&](const QString &text) { seenWhileUp << text; });
        dialogs.script(ScriptedDialogs::Answer::Ok);

        QVERIFY(dialogs.askYesNo(nullptr, QStringLiteral("Sure?")));
        QCOMPARE(seenWhileUp, QStringList {QStringLiteral("Sure?")});
        dialogs.showMessage(nullptr, QStringLiteral("Done."));
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(!dialogs.askYesNo(nullptr, QStringLiteral("Again?"))); // unscripted: No
        dialogs.showMessage(nullptr, QStringLiteral("Unscripted"));
        QCOMPARE(dialogs.texts(),
                 (QStringList {QStringLiteral("Sure?"), QStringLiteral("Done."),
                               QStringLiteral("Again?"), QStringLiteral("Unscripted")}));
        QVERIFY(dialogs.mismatches().isEmpty());

        // Yes does not fit a message, which offers only OK, so its text is noted as a mismatch.
        dialogs.script(ScriptedDialogs::Answer::Yes);
        dialogs.showMessage(nullptr, QStringLiteral("Only OK here"));
        QCOMPARE(dialogs.mismatches(), QStringList {QStringLiteral("Only OK here")});
    }

    void messageBoxes_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("message") << false << int(QMessageBox::Ok) << false;
        QTest::newRow("question, yes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("question, no") << true << int(QMessageBox::No) << false;
    }

    void messageBoxes()
    {
        QFETCH(bool, question);
        QFETCH(int, answer);
        QFETCH(bool, result);
        MessageBoxDialogs dialogs(QStringLiteral("Pixelkiln"));
        QWidget window;
        window.show();
        bool checked = false;
        whenMessageBoxUp(
            [&](QMessageBox *box) {
                // Set before the comparisons: a failing QCOMPARE leaves only this lambda, after
                // which the button is still pressed, so the box closes and the test can go on.
                checked = true;
                QCOMPARE(box->windowTitle(), QStringLiteral("Pixelkiln"));
                QCOMPARE(box->text(), QStringLiteral("Text & <b>more</b>"));
                // With plain text format the tags and the ampersand are shown as typed, not read
                // as markup.
                QCOMPARE(box->textFormat(), Qt::PlainText);
                QVERIFY(box->isModal());
                const auto expected = question ? QMessageBox::Yes | QMessageBox::No
                                               : QMessageBox::StandardButtons(QMessageBox::Ok);
                QCOMPARE(box->standardButtons(), expected);
            },
            QMessageBox::StandardButton(answer));
        const QString text = QStringLiteral("Text & <b>more</b>");
        bool yes = false;
        if (question)
            yes = dialogs.askYesNo(&window, text);
        else
            dialogs.showMessage(&window, text);
        QVERIFY(checked);
        QCOMPARE(yes, result);
    }
};

// Widgets need the QApplication that this main creates.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
