/*
 * Drives a real Form1 through mouse clicks and key presses and checks what its labels, board cells
 * and menus then show. The fixture stores one puzzle and queues the three names before the window
 * opens and the game loads, and a test forces a spin by putting a wheel draw into the fixed random
 * source. Results are read from the widgets and from the scripted UI, which records messages,
 * sounds and kept choices. A second fixture turns motion on, so its tests can tell the game state,
 * which changes at once, from the animation that catches up with it.
 */
#include "game/widgets/form1.h"
#include "layout_check.h"
#include "ui/qt/look.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace talvoria::game {
namespace {

// The main window after start-up on "HELLO WORLD", the names given and the round announced.
class GameWindowTest : public testing::WindowTest<Form1> {
protected:
    void SetUp() override
    {
        // Loading draws the puzzle and asks for the names, so both must be in place before open.
        // The log is cleared last so that a test sees its own messages alone.
        store(storage::PuzzleList::Regular, {"HELLO WORLD"});
        ui.prompts = {"ANN", "BOB", "CY"};
        open([](MainGame& game) { game.load(); });
        ui.log.clear();
    }
};

TEST_F(GameWindowTest, EveryControlSitsWhereTheLayoutPutsIt)
{
    testing::Layout layout{
        {"Frame1", {80, 16, 481, 161}},    {"Command1", {184, 184, 73, 33}},   {"Command2", {280, 184, 73, 33}},
        {"Command3", {376, 184, 73, 33}},  {"spin", {264, 232, 89, 17}},       {"letleft", {200, 256, 241, 17}},
        {"text0", {176, 288, 121, 25}},    {"text1", {304, 288, 17, 25}},      {"Label5", {368, 288, 41, 17}},
        {"time", {408, 280, 33, 25}},      {"Label3", {48, 336, 81, 17}},      {"Label4", {32, 360, 105, 17}},
        {"Label2(1)", {24, 24, 25, 33}},   {"Label2(18)", {432, 24, 25, 33}},  {"Label2(19)", {48, 64, 25, 33}},
        {"Label2(22)", {120, 64, 27, 33}}, {"Label2(23)", {144, 64, 25, 33}},  {"Label2(34)", {408, 64, 25, 33}},
        {"Label2(35)", {24, 104, 25, 33}}, {"Label2(52)", {432, 104, 25, 33}},
    };
    // Seats stand 128 pixels apart: for k = 2, dx is 256 and Shape3 starts at 136 + 256 = 392.
    for (int k = 0; k < 3; ++k) {
        const int dx = 128 * k;
        layout.push_back({QStringLiteral("ptotal(%1)").arg(k + 1), {160 + dx, 336, 57, 17}});
        layout.push_back({QStringLiteral("pmoney(%1)").arg(k + 1), {168 + dx, 360, 41, 17}});
        layout.push_back({QStringLiteral("Shape%1").arg(k + 1), {136 + dx, 384, 105, 33}});
        layout.push_back({QStringLiteral("play%1").arg(k + 1), {144 + dx, 392, 89, 17}});
    }
    testing::expectLayout(*window, layout);
    EXPECT_EQ(window->centralWidget()->minimumSize(), QSize(572, 437));
    window->showNormal();
    EXPECT_EQ(window->centralWidget()->size(), QSize(572, 437)) << "restored";
    for (const char* name : {"ediephrase", "exit", "Player1", "player2", "player3"}) {
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    }
}

TEST_F(GameWindowTest, ACalledLetterShowsOnItsCellsAndPays)
{
    random.values = {testing::wheelDraw(10)};  // 500
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(window->entry()->isVisible());
    QTest::keyClicks(window->entry(), QStringLiteral("l"));
    QTest::keyClick(window->entry(), Qt::Key_Return);
    // Indices count from 0, with the space at 5: H0 E1 L2 L3 O4, W6 O7 R8 L9 D10. Three L's at 500
    // pay 1500.
    for (const int i : {2, 3, 9}) {
        EXPECT_EQ(window->cell(i)->text(), QStringLiteral("L")) << "cell " << i + 1;
        EXPECT_EQ(window->cell(i)->background(), ui::colour::windowBackground());
    }
    EXPECT_EQ(window->cell(0)->text(), QString());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("pmoney(1)"))->text(), QStringLiteral("1500"));
    // A used letter leaves a space in its place, so the others do not shift.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("letleft"))->text(),
              QStringLiteral("ABCDEFGHIJK MNOPQRSTUVWXYZ"));
    EXPECT_FALSE(window->entry()->isVisible());
    EXPECT_TRUE(ui.log.empty());
}

// The same window drawing its motion, as the game does with Animations on.
class GameMotionTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        // Motion goes on after the base set-up, so the window is opened and loaded without it.
        GameWindowTest::SetUp();
        ui.motion = true;
    }
    void spin(int position)
    {
        // Replaces any leftover draws, so this spin is sure to get its position.
        random.values = {testing::wheelDraw(position)};
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    // Needs an earlier step, such as a spin, that opened the letter box, as the keys are sent to
    // the box itself.
    void call(const QString& letter)
    {
        QTest::keyClicks(window->entry(), letter);
        QTest::keyClick(window->entry(), Qt::Key_Return);
    }
    QLabel* label(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
    QAction* item(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    bool anyLit() const
    {
        for (int i = 0; i < kCells; ++i) {
            if (window->cell(i)->lit()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GameMotionTest, TheCellsOfACallLightOneAfterAnotherWhileTheStateChangesAtOnce)
{
    spin(10);  // 500
    // Ends the wheel's roll first, so what moves after the call is the cells alone.
    window->settle();
    call(QStringLiteral("l"));
    // The first L lights at once on the highlight; the others still look hidden, waiting their turn.
    EXPECT_TRUE(window->cell(2)->showsLetter());
    EXPECT_EQ(window->cell(2)->shownBackground(), ui::BoardCell::kHighlight);
    // Being lit and showing the letter are separate: a cell waiting its turn is already lit but
    // still drawn blue without its letter, while text() and background() below give the final
    // state.
    for (const int i : {3, 9}) {
        EXPECT_TRUE(window->cell(i)->lit()) << "cell " << i + 1;
        EXPECT_FALSE(window->cell(i)->showsLetter()) << "cell " << i + 1;
        EXPECT_EQ(window->cell(i)->shownBackground(), ui::colour::blue) << "cell " << i + 1;
    }
    // What the window reports is the state, at once: the letters, the money, the letters left.
    for (const int i : {2, 3, 9}) {
        EXPECT_EQ(window->cell(i)->text(), QStringLiteral("L"));
        EXPECT_EQ(window->cell(i)->background(), ui::colour::windowBackground());
    }
    EXPECT_EQ(label("pmoney(1)")->text(), QStringLiteral("1500"));
    EXPECT_EQ(label("letleft")->text(), QStringLiteral("ABCDEFGHIJK MNOPQRSTUVWXYZ"));
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"Ratchet", "Chime", "Chime", "Chime"}));

    // Processes events until the fades have run out, and fails if the timeout comes first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anyLit(); }));
    for (const int i : {2, 3, 9}) {
        EXPECT_TRUE(window->cell(i)->showsLetter());
        EXPECT_EQ(window->cell(i)->shownBackground(), ui::colour::windowBackground()) << "the fade ends revealed";
    }
}

TEST_F(GameMotionTest, AnActionTakenWhileCellsFadeEndsTheirFadesAtOnce)
{
    spin(10);
    call(QStringLiteral("l"));
    ASSERT_TRUE(window->cell(9)->lit());
    // The found letter left the turn with player 1, so a second spin is allowed. Cell 9 holds the
    // last L and would have waited longest, which makes it the one to watch.
    spin(10);
    EXPECT_FALSE(anyLit());
    EXPECT_EQ(window->cell(9)->shownBackground(), ui::colour::windowBackground());
    EXPECT_TRUE(window->cell(9)->showsLetter());
}

TEST_F(GameMotionTest, TheSolvesFullRevealLightsEveryRemainingCellTogether)
{
    spin(10);
    call(QStringLiteral("l"));
    // Without this the L's might still be lit and would be counted below with the cells the solve
    // lights.
    window->settle();
    std::vector<int> lightsDuringTheWin;
    // The hook runs while the message is up, which is the moment to look: after it the game goes
    // on to the next round and its board.
    ui.duringDialog = [&](const std::string& entry) {
        if (entry == "message: Player 1 Wins") {
            for (int i = 0; i < kCells; ++i) {
                if (window->cell(i)->lit() && window->cell(i)->showsLetter()) {
                    lightsDuringTheWin.push_back(i);
                }
            }
        }
    };
    ui.prompts = {"hello world"};
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(lightsDuringTheWin, (std::vector<int>{0, 1, 4, 6, 7, 8, 10})) << "H E O, W O R D; the L's are shown";
}

TEST_F(GameMotionTest, SpinRollsTheLabelToTheResultWhileItsEffectsHappenAtOnce)
{
    QLabel* wheel = label("spin");
    spin(10);  // 500
    EXPECT_TRUE(window->rolling());
    EXPECT_EQ(wheel->accessibleName(), QStringLiteral("500")) << "assistive tools hear the result from the start";
    EXPECT_TRUE(window->entry()->isVisible()) << "the letter box opens at once";
    EXPECT_EQ(label("time")->text(), QStringLiteral("10"));
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"Ratchet"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->rolling(); }));
    EXPECT_EQ(wheel->text(), QStringLiteral("500"));

    // A penalty is told while the label still rolls, and the next turn empties it.
    bool rolledDuringTheMessage = false;
    // The entry must match the game's message letter for letter. The flag starts as false, so a
    // message that did not come would fail the test as well.
    ui.duringDialog = [&](const std::string& entry) {
        if (entry == "message: Bankcrupt") {
            rolledDuringTheMessage = window->rolling() && wheel->accessibleName() == QStringLiteral("Bankcrupt");
        }
    };
    window->settle();
    call(QStringLiteral("z"));  // absent: the turn passes and the label empties
    spin(11);
    EXPECT_TRUE(rolledDuringTheMessage);
    EXPECT_FALSE(window->rolling());
    EXPECT_EQ(wheel->text(), QString());
}

TEST_F(GameMotionTest, WithAnimationsOffEveryChangeShowsAtOnce)
{
    QAction* animations = item("animations");
    ASSERT_NE(animations, nullptr);
    // The menu item is a toggle that starts checked, so one trigger turns motion off before the
    // spin.
    animations->trigger();
    EXPECT_FALSE(ui.choicesNow.animations);
    spin(10);
    EXPECT_FALSE(window->rolling());
    EXPECT_EQ(label("spin")->text(), QStringLiteral("500"));
    call(QStringLiteral("l"));
    EXPECT_FALSE(anyLit());
}

TEST_F(GameMotionTest, TurningAnimationsOffEndsTheMotionDrawn)
{
    spin(10);
    call(QStringLiteral("l"));
    ASSERT_TRUE(anyLit());
    item("animations")->trigger();
    EXPECT_FALSE(anyLit());
}

TEST_F(GameWindowTest, SoundAndAnimationsAreCheckedChoicesAtTheEndOfTheOptionsMenuAndKept)
{
    auto* options = window->findChild<QMenu*>(QStringLiteral("options"));
    ASSERT_NE(options, nullptr);
    const QList<QAction*> items = options->actions();
    // The two items are found from the end, so at least two must exist before size() - 2 is used
    // as an index.
    ASSERT_GE(items.size(), 2);
    for (const auto& [at, caption, name] :
         {std::tuple{items.size() - 2, "&Sound", "sound"}, std::tuple{items.size() - 1, "&Animations", "animations"}}) {
        QAction* choice = items[at];
        EXPECT_EQ(choice->text(), QString::fromLatin1(caption));
        EXPECT_EQ(choice->objectName(), QString::fromLatin1(name));
        EXPECT_TRUE(choice->isCheckable());
        EXPECT_TRUE(choice->isChecked()) << caption << " is on by default";
    }
    items[items.size() - 2]->trigger();
    EXPECT_FALSE(ui.choicesNow.sound);
    EXPECT_TRUE(ui.choicesNow.animations);
    EXPECT_EQ(ui.choicesKept, 1);
    items[items.size() - 1]->trigger();
    EXPECT_FALSE(ui.choicesNow.animations);
    EXPECT_EQ(ui.choicesKept, 2);

    // A new game's window shows the choices as they were left.
    Form1 next(*logic);
    // Both were switched off in the first window, and next is built on the same logic, so it has
    // to read the choices rather than start from the defaults.
    EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("sound"))->isChecked());
    EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("animations"))->isChecked());
}

}  // namespace
}  // namespace talvoria::game
