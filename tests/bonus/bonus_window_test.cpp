/*
 * Drives the real bonus window with simulated keys and clicks and checks what its widgets show, on
 * top of a round whose dialogs and clocks are scripted. Input travels from a widget to the round,
 * and the round's changed state comes back as texts, colours, visibility and focus. The fixture
 * stores the puzzle before it opens the window, because loading draws it. Other tests compare the
 * controls' places with a table at design size and at larger scales.
 */
#include "bonus/widgets/bonus_window.h"
#include "layout_check.h"
#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/stage.h"
#include "window_fixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

namespace talvoria::bonus {
namespace {

// The bonus window on "GREEN TEA" with 900 carried, its opening message answered.
class BonusWindowTest : public testing::WindowTest<BonusWindow> {
protected:
    // The order matters: the phrase has to be in the list before load draws from it, and the log
    // is cleared last to drop the message about the carried total.
    void SetUp() override
    {
        store(storage::PuzzleList::Bonus, {"GREEN TEA"});
        open([](BonusRound& round) { round.load(900); });
        ui.log.clear();
    }
};

TEST_F(BonusWindowTest, OpensWithTheBoardAndTheFirstLetterBoxFocused)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bonus Round"));
    EXPECT_EQ(window->cell(1)->text(), QStringLiteral("R")) << "revealed at load";
    // A revealed cell takes the window's background and a hidden one is blue; a gap is no coloured
    // cell at all, its widget is hidden.
    EXPECT_EQ(window->cell(1)->background(), ui::colour::windowBackground());
    EXPECT_EQ(window->cell(0)->text(), QString());
    EXPECT_EQ(window->cell(0)->background(), ui::colour::blue);
    EXPECT_FALSE(window->cell(5)->isVisible()) << "the gap";
    EXPECT_EQ(QApplication::focusWidget(), window->box(0));
    EXPECT_FALSE(window->answerBox()->isVisible());
    EXPECT_FALSE(window->timeLabel()->isVisible());
}

TEST_F(BonusWindowTest, WithMotionTheFreeLettersAndTheChosenOnesLightInReadingOrder)
{
    // Needs an interface of its own, as the fixture's round has already loaded without motion. The
    // puzzle files are shared, so the phrase is the same.
    testing::ScriptedUi moving;
    moving.motion = true;
    BonusRound round(moving, moving, files, random, moving.drawnBonus);
    // Built before load, so that the window is there to see the reveal and start its fades.
    BonusWindow shown(round);
    round.load(900);
    // R E E N T E: the first lights at once, the rest wait their turn and still look hidden.
    EXPECT_TRUE(shown.cell(1)->showsLetter());
    for (const int i : {2, 3, 4, 6, 7}) {
        EXPECT_TRUE(shown.cell(i)->lit()) << "cell " << i + 1;
        EXPECT_FALSE(shown.cell(i)->showsLetter()) << "cell " << i + 1;
        // The state is ahead of the drawing: a waiting cell already has its letter as text, though
        // it does not show it yet.
        EXPECT_EQ(shown.cell(i)->text(), QString::fromStdString(round.state().board.cells()[i].text));
    }
    for (int k = 0; k < kBoxes; ++k) {
        QTest::keyClicks(shown.box(k), QStringList{"g", "c", "d", "a"}[k]);
    }
    QTest::mouseClick(shown.doneButton(), Qt::LeftButton);
    // The second reveal does not queue behind the first: the old cells are finished at once, and
    // the new order starts with G, leaving A to wait.
    for (const int i : {1, 2, 3, 4, 6, 7}) {
        EXPECT_FALSE(shown.cell(i)->lit()) << "Done ends the fades of cell " << i + 1;
    }
    EXPECT_TRUE(shown.cell(0)->showsLetter()) << "G lights at once";
    EXPECT_TRUE(shown.cell(8)->lit() && !shown.cell(8)->showsLetter()) << "A waits its turn";
}

// Where the layout puts each control of the bonus window, at design size.
testing::Layout bonusLayout()
{
    testing::Layout layout{
        {"Frame1", {64, 24, 513, 161}},   {"Label2(1)", {16, 64, 25, 33}}, {"Label2(20)", {472, 64, 25, 33}},
        {"Label1", {232, 200, 193, 17}},  {"Text2", {216, 248, 177, 24}},  {"time", {416, 248, 25, 25}},
        {"Command1", {264, 368, 89, 33}},
    };
    // Box k and its caption lie 32 lower than the pair before, so k = 3 is at 232 + 96 = 328.
    for (int k = 0; k < kBoxes; ++k) {
        layout.push_back({QStringLiteral("Label3(%1)").arg(k), {232, 232 + 32 * k, 121, 17}});
        layout.push_back({QStringLiteral("Text1(%1)").arg(k), {360, 232 + 32 * k, 17, 19}});
    }
    return layout;
}

TEST_F(BonusWindowTest, EveryControlSitsWhereTheLayoutPutsIt)
{
    const testing::Layout layout = bonusLayout();
    testing::expectLayout(*window, layout);
    EXPECT_EQ(window->objectName(), QStringLiteral("bround"));
    // A QLineEdit stops at 32767 characters unless told otherwise, so this fails if the window
    // leaves the default in place. Overlong text has to reach the round, which refuses it.
    EXPECT_EQ(window->box(0)->maxLength(), std::numeric_limits<int>::max()) << "the letter boxes have no length limit";
}

TEST_F(BonusWindowTest, TypedLettersAndAnswerReachTheRound)
{
    const char* letters[] = {"g", "c", "d", "a"};
    for (int k = 0; k < kBoxes; ++k) {
        QTest::keyClicks(window->box(k), QString::fromLatin1(letters[k]));
        QTest::keyClick(window->box(k), Qt::Key_Return);
    }
    // If Enter acted as Done, the boxes still empty at that point would have logged refusals.
    EXPECT_TRUE(ui.log.empty()) << "Enter in a letter box does nothing";
    QTest::mouseClick(window->doneButton(), Qt::LeftButton);

    // The round's corrected text is written back into the box, although the box is hidden once the
    // answer opens.
    EXPECT_EQ(window->box(0)->text(), QStringLiteral("G")) << "upper-cased in place";
    EXPECT_EQ(window->cell(0)->text(), QStringLiteral("G"));
    EXPECT_FALSE(window->box(0)->isVisible());
    EXPECT_FALSE(window->doneButton()->isVisible());
    EXPECT_TRUE(window->answerBox()->isVisible());
    EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("20"));
    EXPECT_EQ(QApplication::focusWidget(), window->answerBox());

    QTest::keyClicks(window->answerBox(), QStringLiteral("green tea"));
    QTest::keyClick(window->answerBox(), Qt::Key_Return);
    EXPECT_EQ(ui.log, (std::vector<std::string>{
                          "message: You Win $25,000\n\rYour grand total is $25900",
                          "ask: Do you wish to play again?",
                          "end: 0",
                      }));
    // The padding to 20 characters made on Enter also shows in the widget.
    EXPECT_EQ(window->answerBox()->text(), QStringLiteral("green tea           "));
}

class DoneKeyTest : public BonusWindowTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(DoneKeyTest, PressesTheFocusedDoneButton)
{
    for (int k = 0; k < kBoxes; ++k) {
        QTest::keyClicks(window->box(k), QStringList{"g", "c", "d", "a"}[k]);
    }
    window->doneButton()->setFocus();
    QTest::keyClick(window->doneButton(), GetParam());
    EXPECT_TRUE(window->answerBox()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->answerBox());
}

// Return and Enter are separate keys in Qt, the main one and the keypad's, so both need a case.
INSTANTIATE_TEST_SUITE_P(Keys, DoneKeyTest, ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             // Gives Space, Return and Enter, which are valid as parts of a test
                             // name.
                             return QKeySequence(info.param).toString().toStdString();
                         });

// The bonus window opened with Fit to Window chosen, restored to its design size.
class FittedBonusWindowTest : public BonusWindowTest {
protected:
    void SetUp() override
    {
        // Chosen before the base fixture opens the window, so that the window starts out fitted
        // and does not switch later.
        ui.choicesNow.fitToWindow = true;
        BonusWindowTest::SetUp();
        window->showNormal();
    }
};

TEST_F(FittedBonusWindowTest, DrawsTheWholeLayoutAtTheLargestScaleThatFitsCentred)
{
    // At the design size the scale is 1, so the unscaled table must hold here too.
    ASSERT_EQ(window->centralWidget()->size(), QSize(BonusWindow::kClientWidth, BonusWindow::kClientHeight));
    testing::expectLayout(*window, bonusLayout());

    struct Case {
        QSize client;
        double scale;
        QRect stage;
    };
    // The design size is 641 x 433. 1282 x 866 doubles both sides exactly. In 1920 x 1061 the
    // height is the limit, 1061 / 433 = 2.45 against 1920 / 641 = 2.99; the stage is then 641 x
    // 2.45 = 1571 wide and starts at (1920 - 1571) / 2 = 174.
    for (const Case& c :
         {Case{{1282, 866}, 2.0, {0, 0, 1282, 866}}, Case{{1920, 1061}, 1061.0 / 433, {174, 0, 1571, 1061}}}) {
        // resize sets the whole window, so the height taken up outside the central widget is added
        // to give the client area the wanted size.
        window->resize(c.client + QSize(0, window->height() - window->centralWidget()->height()));
        ASSERT_EQ(window->centralWidget()->size(), c.client);
        EXPECT_DOUBLE_EQ(window->stage()->scale(), c.scale);
        EXPECT_EQ(window->stage()->geometry(), c.stage);
        testing::Layout layout = bonusLayout();
        // Here all the cells are listed, since rounding at a fractional scale could misplace one
        // in the middle of the row while both ends are right.
        for (int i = 1; i <= kBonusCells; ++i) {
            layout.push_back({QStringLiteral("Label2(%1)").arg(i), {16 + 24 * (i - 1), 64, 25, 33}});
        }
        testing::expectScaledLayout(*window->stage(), layout, c.scale);
        testing::expectTextsFit(*window, QStringLiteral("at scale %1").arg(c.scale));
        // The border is cut to whole pixels: scale 2.45 still gives 2.
        EXPECT_EQ(window->cell(0)->borderWidth(), static_cast<int>(c.scale));
    }
}

}  // namespace
}  // namespace talvoria::bonus
