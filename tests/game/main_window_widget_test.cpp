/*
 * Drives a real MainWindow with clicks, keys and menu actions and checks its board, labels, menus,
 * animation and scaling. Tests script the dialog answers and wheel draws, then read the widgets
 * and what the scripted UI recorded. The layout tests share one table of design rectangles: at
 * scale 1 the controls must match it exactly, and with Fit to Window on they must match it
 * multiplied by the stage's scale. The fitted fixture sets that choice before the window opens,
 * then sizes the area under the menu bar, so a scale follows from 572 by 437.
 */
#include "game/widgets/main_window.h"
#include "layout_check.h"
#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/stage.h"
#include "window_fixture.h"

#include <QAction>
#include <QActionGroup>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <QDialog>
#include <cmath>
#include <tuple>

namespace talvoria::game {
namespace {

// The main window after start-up on "HELLO WORLD", the names given and the round announced.
class GameWindowTest : public testing::WindowTest<MainWindow> {
protected:
    void SetUp() override
    {
        store(storage::PuzzleList::Regular, {"HELLO WORLD"});
        ui.prompts = {"ANN", "BOB", "CY"};
        // Loading uses the stored puzzle and the queued names, so they come first; clearing the
        // log afterwards drops the start-up messages.
        open([](MainGame& game) { game.load(); });
        ui.log.clear();
    }
};

// Where the layout puts each control of the main window, at design size.
testing::Layout mainLayout()
{
    // Rectangles are left, top, width and height. Of the board cells, just the row ends and those
    // around the wider Label2(22) are listed here; everyCell works out the full set.
    testing::Layout layout{
        {"Frame1", {80, 16, 481, 161}},    {"Command1", {184, 184, 73, 33}},   {"Command2", {280, 184, 73, 33}},
        {"Command3", {376, 184, 73, 33}},  {"spin", {264, 232, 89, 17}},       {"letleft", {200, 256, 241, 17}},
        {"text0", {176, 288, 121, 25}},    {"text1", {304, 288, 17, 25}},      {"Label5", {368, 288, 41, 17}},
        {"time", {408, 280, 33, 25}},      {"Label3", {48, 336, 81, 17}},      {"Label4", {32, 360, 105, 17}},
        {"Label2(1)", {24, 24, 25, 33}},   {"Label2(18)", {432, 24, 25, 33}},  {"Label2(19)", {48, 64, 25, 33}},
        {"Label2(22)", {120, 64, 27, 33}}, {"Label2(23)", {144, 64, 25, 33}},  {"Label2(34)", {408, 64, 25, 33}},
        {"Label2(35)", {24, 104, 25, 33}}, {"Label2(52)", {432, 104, 25, 33}},
    };
    // The three seats repeat at a step of 128, so play2 is at 144 + 128 = 272.
    for (int k = 0; k < 3; ++k) {
        const int dx = 128 * k;
        layout.push_back({QStringLiteral("ptotal(%1)").arg(k + 1), {160 + dx, 336, 57, 17}});
        layout.push_back({QStringLiteral("pmoney(%1)").arg(k + 1), {168 + dx, 360, 41, 17}});
        layout.push_back({QStringLiteral("Shape%1").arg(k + 1), {136 + dx, 384, 105, 33}});
        layout.push_back({QStringLiteral("play%1").arg(k + 1), {144 + dx, 392, 89, 17}});
    }
    return layout;
}

TEST_F(GameWindowTest, EveryControlSitsWhereTheLayoutPutsIt)
{
    const testing::Layout layout = mainLayout();
    testing::expectLayout(*window, layout);
    EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window->centralWidget()->minimumSize(), QSize(572, 437));
    window->showNormal();
    EXPECT_EQ(window->centralWidget()->size(), QSize(572, 437)) << "restored";
    for (const char* name : {"ediephrase", "exit", "Player1", "player2", "player3"}) {
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    }
}

TEST_F(GameWindowTest, FileRecordsOpensTheRecordsWindowAndStopsTheTurnClock)
{
    auto* item = window->findChild<QAction*>(QStringLiteral("records"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Records");
    // trigger returns with the records window still open, so it does not block, and the clock can
    // be checked while the window shows.
    item->trigger();
    auto* records = window->findChild<QDialog*>();
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(records->isVisible());
    EXPECT_EQ(records->windowTitle(), "Records");
    EXPECT_FALSE(logic->turnClock().running()) << "no turn runs out while the players look";
    EXPECT_TRUE(ui.log.empty()) << "nothing is said: the game keeps no records here";
    records->close();
}

TEST_F(GameWindowTest, ACalledLetterShowsOnItsCellsAndPays)
{
    random.values = {testing::wheelDraw(10)};  // 500
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(window->letterBox()->isVisible());
    QTest::keyClicks(window->letterBox(), QStringLiteral("l"));
    QTest::keyClick(window->letterBox(), Qt::Key_Return);
    // Cells count from 0 and object names from 1, so index 9 is Label2(10), the L of WORLD.
    for (const int i : {2, 3, 9}) {
        EXPECT_EQ(window->cell(i)->text(), QStringLiteral("L")) << "cell " << i + 1;
        EXPECT_EQ(window->cell(i)->background(), ui::colour::windowBackground());
    }
    EXPECT_EQ(window->cell(0)->text(), QString());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("pmoney(1)"))->text(), QStringLiteral("1500"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("letleft"))->text(),
              QStringLiteral("ABCDEFGHIJK MNOPQRSTUVWXYZ"));
    EXPECT_FALSE(window->letterBox()->isVisible());
    EXPECT_TRUE(ui.log.empty());
}

// The same window drawing its motion, as the game does with Animations on.
class GameMotionTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        ui.motion = true;
    }
    void spin(int position)
    {
        random.values = {testing::wheelDraw(position)};
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    void call(const QString& letter)
    {
        QTest::keyClicks(window->letterBox(), letter);
        QTest::keyClick(window->letterBox(), Qt::Key_Return);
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
    window->settle();
    call(QStringLiteral("l"));
    // The first L lights at once on the highlight; the others still look hidden, waiting their turn.
    EXPECT_TRUE(window->cell(2)->showsLetter());
    EXPECT_EQ(window->cell(2)->shownBackground(), ui::BoardCell::kHighlight);
    // These cells are lit because their fade is pending, yet they are still drawn as hidden blue
    // cells.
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
    // A new action must not leave cells in mid-fade: the one whose turn had not come jumps to its
    // revealed look.
    spin(10);
    EXPECT_FALSE(anyLit());
    EXPECT_EQ(window->cell(9)->shownBackground(), ui::colour::windowBackground());
    EXPECT_TRUE(window->cell(9)->showsLetter());
}

TEST_F(GameMotionTest, TheSolvesFullRevealLightsEveryRemainingCellTogether)
{
    spin(10);
    call(QStringLiteral("l"));
    window->settle();
    std::vector<int> lightsDuringTheWin;
    // Reads the cells while the win message is up, since the solve goes on to the next round
    // before the click returns.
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
    EXPECT_TRUE(window->letterBox()->isVisible()) << "the letter box opens at once";
    EXPECT_EQ(label("time")->text(), QStringLiteral("10"));
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"Ratchet"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->rolling(); }));
    EXPECT_EQ(wheel->text(), QStringLiteral("500"));

    // A penalty is told while the label still rolls, and the next turn empties it.
    bool rolledDuringTheMessage = false;
    // The roll is sampled inside the dialog: once the spin returns, the turn has passed and the
    // label is empty, so the roll could no longer be seen.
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
    MainWindow next(*logic);
    EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("sound"))->isChecked());
    EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("animations"))->isChecked());
}

TEST_F(GameWindowTest, OptionsOfferFitToWindowAndThreeClocksWithTheDesignChecked)
{
    auto* options = window->findChild<QMenu*>(QStringLiteral("options"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->title(), QStringLiteral("&Options"));
    QStringList items;
    for (QAction* item : options->actions()) {
        items << item->text();
    }
    EXPECT_EQ(items.mid(0, 3), (QStringList{"Rename Players", "&Fit to Window", "&Clocks"}));

    auto* fit = window->findChild<QAction*>(QStringLiteral("fitToWindow"));
    ASSERT_NE(fit, nullptr);
    EXPECT_TRUE(fit->isCheckable());
    EXPECT_FALSE(fit->isChecked()) << "the layout stays at design size unless chosen";
    EXPECT_FALSE(window->stage()->fitted());

    auto* clocks = window->findChild<QMenu*>(QStringLiteral("clocks"));
    ASSERT_NE(clocks, nullptr);
    QStringList paces;
    for (QAction* pace : clocks->actions()) {
        EXPECT_TRUE(pace->isCheckable());
        // Compares both ways, so Normal must be checked and the other paces must not be.
        EXPECT_EQ(pace->isChecked(), pace->text() == QStringLiteral("Normal")) << pace->text().toStdString();
        paces << pace->text();
    }
    EXPECT_EQ(paces, (QStringList{"Normal", "Relaxed", "Unhurried", "Off"}));
    EXPECT_TRUE(clocks->actions().front()->actionGroup()->isExclusive());
    // Opening the window and reading its menus must save nothing.
    EXPECT_EQ(ui.choicesKept, 0);
}

TEST_F(GameWindowTest, OptionsOfferTheSystemsLanguageOrOneTheGameSpeaksKeptForTheNextStart)
{
    // qgetenv gives an empty result both for a missing variable and for an empty one, so the flag
    // remembers which it was for the restore at the end.
    const bool localeSet = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C.UTF-8");  // the system's language is English
    auto* languages = window->findChild<QMenu*>(QStringLiteral("language"));
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->title(), QStringLiteral("&Language"));
    QStringList options;
    for (QAction* item : window->findChild<QMenu*>(QStringLiteral("options"))->actions()) {
        options << item->text();
    }
    EXPECT_EQ(options.mid(2, 2), (QStringList{"&Clocks", "&Language"}));
    QStringList captions;
    for (QAction* item : languages->actions()) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_EQ(item->isChecked(), item->objectName() == QStringLiteral("languageSystem")) << "the default";
        captions << item->text();
    }
    EXPECT_EQ(captions, (QStringList{"System Language", "English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol"}));
    EXPECT_TRUE(languages->actions().front()->actionGroup()->isExclusive());

    const auto choose = [this](const char* name) { window->findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    // German differs from the English now spoken, so the choice is saved and the player is told
    // that it counts from the next start; the open window is not translated anew.
    choose("languageGerman");
    EXPECT_EQ(ui.choicesNow.language, "de");
    EXPECT_EQ(ui.choicesKept, 1);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"message: The game speaks the chosen language from its next start."}));
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("&SPIN"))
        << "the window keeps its words";
    ui.log.clear();
    // Back to the language spoken now: nothing changes at the next start, and nothing is said.
    for (const auto& [name, code] : {std::pair{"languageSystem", ""}, std::pair{"languageEnglish", "en"}}) {
        // An empty code stands for the system's language, which LC_ALL makes English here, so both
        // choices lead back to English and give no message, though each is still saved.
        choose(name);
        EXPECT_EQ(ui.choicesNow.language, code);
        EXPECT_TRUE(window->findChild<QAction*>(QString::fromLatin1(name))->isChecked());
    }
    EXPECT_TRUE(ui.log.empty());
    choose("languageSpanish");
    EXPECT_EQ(ui.log.size(), 1U);
    // Four choices, four saves: German, the system's language, English and Spanish. Just the first
    // and last gave a message.
    EXPECT_EQ(ui.choicesKept, 4);

    MainWindow next(*logic);
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("languageSpanish"))->isChecked());
    EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("languageSystem"))->isChecked());
    if (localeSet) {
        qputenv("LC_ALL", locale);
    } else {
        qunsetenv("LC_ALL");
    }
}

TEST_F(GameWindowTest, AClockChoiceIsKeptAndCountsFromTheNextClockThatStarts)
{
    // One tick takes the 10 seconds to 9, so a restart of the running clock would show up as a
    // changed number.
    ui.tick();
    window->findChild<QAction*>(QStringLiteral("clockUnhurried"))->trigger();
    EXPECT_EQ(ui.choicesNow.clockFactor, 3);
    EXPECT_EQ(ui.choicesKept, 1);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("clockUnhurried"))->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("clockNormal"))->isChecked());
    auto* time = window->findChild<QLabel*>(QStringLiteral("time"));
    EXPECT_EQ(time->text(), QStringLiteral("9")) << "the countdown under way runs on";

    random.values = {testing::wheelDraw(10)};
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // The spin starts a fresh clock: 10 seconds times the factor 3. Choosing Relaxed then leaves
    // that clock alone, and the one started by the found letter gets 20, twice the normal time.
    EXPECT_EQ(time->text(), QStringLiteral("30"));
    window->findChild<QAction*>(QStringLiteral("clockRelaxed"))->trigger();
    QTest::keyClicks(window->letterBox(), QStringLiteral("l"));
    QTest::keyClick(window->letterBox(), Qt::Key_Return);
    EXPECT_EQ(time->text(), QStringLiteral("20"));
    EXPECT_EQ(ui.choicesKept, 2);
}

TEST_F(GameWindowTest, ALongNameIsShortenedWithAnEllipsisAndStaysWholeForAssistiveTools)
{
    const QString name = QStringLiteral("BARTHOLOMEW AUGUSTUS FITZWILLIAM");
    ui.prompts = {name.toStdString()};
    window->logic().renameClicked(1);
    auto* label = window->findChild<QLabel*>(QStringLiteral("play1"));
    ASSERT_NE(label, nullptr);
    const QString shown = label->text();
    // The ellipsis is one character, so chopped(1) leaves the letters kept, and these must be the
    // start of the name.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1))) << "shortened at the end, not cut at both";
    EXPECT_GT(shown.size(), 4);
    // Measured in pixels with the label's own font, since letters differ in width and a count of
    // characters would prove nothing.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
    EXPECT_EQ(label->accessibleName(), name);
    EXPECT_EQ(label->toolTip(), name);

    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("play2"))->text(), QStringLiteral("BOB"))
        << "a name that fits is shown whole";
}

// Every cell of the main board where the layout puts it inside the board frame.
testing::Layout everyCell()
{
    testing::Layout cells{{"Frame1", {80, 16, 481, 161}}};
    for (int i = 1; i <= kCells; ++i) {
        // Rows hold 18, 16 and 18 cells: 1 to 18, 19 to 34 and 35 to 52. The middle row starts one
        // cell further in, at 48.
        const int row = i <= 18 ? 0 : i <= 34 ? 1 : 2;
        const int left = row == 1 ? 48 + 24 * (i - 19) : 24 + 24 * (i - (row == 0 ? 1 : 35));
        // Cells step by 24 but are 25 wide, so neighbours overlap by a one-pixel border; cell 22
        // is 27 wide and overlaps by 3. Cell 22 comes out at 48 + 24 * 3 = 120 and cell 52 at 24 +
        // 24 * 17 = 432, as in mainLayout.
        cells.push_back({QStringLiteral("Label2(%1)").arg(i), {left, 24 + 40 * row, i == 22 ? 27 : 25, 33}});
    }
    return cells;
}

// The main window opened with Fit to Window chosen, restored to its design size.
class FittedGameWindowTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        // Set before the base set-up opens the window, so that it starts fitted. showNormal comes
        // last, so tests begin from a client of 572 by 437.
        ui.choicesNow.fitToWindow = true;
        GameWindowTest::SetUp();
        window->showNormal();
    }

    // Gives the area below the menu bar this size.
    void resizeClient(QSize size)
    {
        // The difference in height between the window and its central widget is what the menu bar
        // takes, so it is added to the height wanted.
        window->resize(size + QSize(0, window->height() - window->centralWidget()->height()));
        ASSERT_EQ(window->centralWidget()->size(), size);
    }

    // Expects the whole stage drawn at the largest scale that fits the client, centred in it.
    void expectFitted()
    {
        const QSize client = window->centralWidget()->size();
        // The smaller ratio wins so that both sides fit, and below the design size the scale stays
        // at 1. For 600 by 450 the ratios are 1.049 and 1.030, so the height decides.
        const double scale = std::max(1.0, std::min(client.width() / 572.0, client.height() / 437.0));
        EXPECT_DOUBLE_EQ(window->stage()->scale(), scale);
        const QRect stage = window->stage()->geometry();
        // Widgets have whole pixels, and rounding costs half a pixel at most, as when 437 * 1.5 =
        // 655.5 is drawn as 656.
        EXPECT_LE(std::abs(stage.width() - 572 * scale), 0.5);
        EXPECT_LE(std::abs(stage.height() - 437 * scale), 0.5);
        // right() is the last column inside the rectangle, hence the extra 1. An odd gap cannot be
        // halved: a stage 589 wide in a client of 600 leaves 5 on one side and 6 on the other.
        EXPECT_LE(std::abs(stage.left() - (client.width() - stage.right() - 1)), 1) << "centred across";
        EXPECT_LE(std::abs(stage.top() - (client.height() - stage.bottom() - 1)), 1) << "centred down";
        testing::expectScaledLayout(*window->stage(), mainLayout(), scale);
    }

    // The pixel in the middle row of a control's picture, `x` from its left.
    static QRgb middlePixel(QWidget* control, int x)
    {
        const QImage image = control->grab().toImage();
        // The mask drops alpha, leaving 0xRRGGBB to compare. The middle row is clear of the top
        // and bottom borders, so a scan along it meets the side borders and what lies between
        // them.
        return image.pixel(x, image.height() / 2) & 0xFFFFFF;
    }
};

TEST_F(FittedGameWindowTest, AtTheDesignSizeEveryControlSitsWhereTheLayoutPutsIt)
{
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("fitToWindow"))->isChecked());
    ASSERT_EQ(window->centralWidget()->size(), QSize(572, 437));
    testing::expectLayout(*window, mainLayout());
    EXPECT_EQ(window->stage()->geometry(), QRect(0, 0, 572, 437));
    EXPECT_EQ(window->cell(0)->borderWidth(), 1);
}

struct ClientCase {
    const char* name;
    QSize client;
    QRect stage;  // where the stage is drawn in the client
};

// gtest calls this overload when it prints a parameter; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const ClientCase& c, std::ostream* out)
{
    *out << c.name;
}

class FittedClientTest : public FittedGameWindowTest, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(FittedClientTest, TheWholeLayoutIsDrawnAtTheLargestScaleThatFitsCentredInTheClient)
{
    resizeClient(GetParam().client);
    // Checks against a rectangle written out in the case as well as the formula in expectFitted,
    // so an error shared by the formula and the stage would still be seen.
    EXPECT_EQ(window->stage()->geometry(), GetParam().stage);
    expectFitted();
    const double scale = window->stage()->scale();
    testing::expectScaledLayout(*window->stage(), everyCell(), scale);
    testing::expectTextsFit(*window, QStringLiteral("at scale %1").arg(scale));

    // Fonts keep their proportion to their boxes, never growing past it.
    for (const char* name : {"letleft", "text0", "time", "Command1", "Label2(1)"}) {
        auto* control = window->findChild<QWidget*>(name);
        // Turning the fit off gives the design font size, and turning it on again gives the scaled
        // one. This goes to the stage directly and leaves the saved choice alone. The scaled size
        // must be rounded down: 13 pixels at scale 1.5 would make 19.5, and just 19 passes both
        // limits.
        window->stage()->setFitted(false);
        const int designPixels = QFontInfo(control->font()).pixelSize();
        window->stage()->setFitted(true);
        const int pixels = QFontInfo(control->font()).pixelSize();
        EXPECT_LE(pixels, designPixels * scale + 1e-9) << name;
        EXPECT_GT(pixels, designPixels * scale - 1) << name;
    }

    // Cells stay crisp: a border of one pixel per whole step of the scale, black on blue with no
    // blend between, and each cell's border covers the one under it where they overlap.
    const int border = static_cast<int>(std::floor(scale + 1e-9));
    // A scale of 2.43 gives a border of 2, and 1.5 gives 1; the tiny addend keeps a scale a hair
    // under a whole number from losing a step.
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(window->cell(i)->borderWidth(), border) << "cell " << i + 1;
        // The index test comes first so that cell(i + 1) is not asked for past the last cell. A
        // different y marks the end of a row, where there is no neighbour to overlap.
        const bool sameRow = i + 1 < kCells && window->cell(i + 1)->y() == window->cell(i)->y();
        if (sameRow) {
            EXPECT_GE(window->cell(i)->geometry().right() + 1 - window->cell(i + 1)->x(), border) << "cell " << i + 1;
        }
    }
    ui::BoardCell* cell = window->cell(0);
    // Cell 0 is the hidden H, blue inside. Smoothed scaling would mix the colours where border
    // meets fill and fail at that x.
    for (int x = 0; x < cell->width(); ++x) {
        const bool inBorder = x < border || x >= cell->width() - border;
        EXPECT_EQ(middlePixel(cell, x), inBorder ? 0x000000U : 0x0000FFU) << "x " << x;
    }
    // The seat frame of the player whose turn it is scales with the stage.
    auto* seat = window->findChild<QWidget*>(QStringLiteral("Shape1"));
    const int frame = static_cast<int>(std::lround(4 * scale));
    // The design frame is 4 wide; at scale 2.43 that makes 9.7, drawn as 10. Its last column must
    // be cyan and the next one red.
    EXPECT_EQ(middlePixel(seat, frame - 1), 0x00FFFFU);
    EXPECT_EQ(middlePixel(seat, frame), 0xFF0000U);
}

// The sizes cover an exact double, spare width, spare height and a scale barely over 1. In the
// second case 1061 / 437 = 2.428, 572 times that is 1389 wide, and half of the 531 left over puts
// the stage at 265. gtest takes the case names as test name suffixes, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, FittedClientTest,
                         ::testing::Values(ClientCase{"Double", {1144, 874}, {0, 0, 1144, 874}},
                                           ClientCase{"FullHdBelowTheMenuBar", {1920, 1061}, {265, 0, 1389, 1061}},
                                           ClientCase{"WiderThanTheLayout", {1716, 874}, {286, 0, 1144, 874}},
                                           ClientCase{"TallerThanTheLayout", {858, 1000}, {0, 172, 858, 656}},
                                           ClientCase{"BarelyLarger", {600, 450}, {5, 0, 589, 450}}),
                         [](const ::testing::TestParamInfo<ClientCase>& info) { return std::string(info.param.name); });

TEST_F(FittedGameWindowTest, NoTextIsClippedAtAnySize)
{
    ui.prompts = {"BARTHOLOMEW AUGUSTUS FITZWILLIAM"};
    window->logic().renameClicked(2);
    // Walks 130 widths from 572 to 1991 at the layout's proportions. The integer division rounds
    // the height down, so at width 583 the height is 445 and its ratio, 1.018, sets the scale
    // rather than the 1.019 of the width.
    for (int width = 572; width <= 2000; width += 11) {
        resizeClient({width, width * 437 / 572});
        testing::expectTextsFit(*window, QStringLiteral("in a client %1 wide").arg(width));
    }
}

TEST_F(FittedGameWindowTest, TurningItOffOrOnResizingMaximisingAndRestoringFollowAtOnce)
{
    resizeClient({1144, 874});
    expectFitted();
    auto* fit = window->findChild<QAction*>(QStringLiteral("fitToWindow"));
    // The toggle acts on the client as it stands, with no resize: the stage goes back to 572 by
    // 437 in the corner of the 1144 by 874 client, and the second trigger returns it to scale 2.
    fit->trigger();
    EXPECT_FALSE(ui.choicesNow.fitToWindow);
    EXPECT_EQ(ui.choicesKept, 1);
    EXPECT_EQ(window->stage()->geometry(), QRect(0, 0, 572, 437)) << "the top-left part, as designed";
    testing::expectLayout(*window, mainLayout());
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("letleft"))->font(), window->centralWidget()->font());
    EXPECT_EQ(window->cell(0)->borderWidth(), 1);

    fit->trigger();
    EXPECT_TRUE(ui.choicesNow.fitToWindow);
    EXPECT_EQ(ui.choicesKept, 2);
    expectFitted();
    EXPECT_DOUBLE_EQ(window->stage()->scale(), 2.0);

    resizeClient({900, 700});
    expectFitted();
    // The platform sizes a maximised or restored window when it gets to it; the stage follows
    // the client's resize as it arrives.
    const QSize restored = window->centralWidget()->size();
    // The test does not know the maximised size, so it waits for a change from the remembered size
    // and later for the return to it.
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->size() != restored; }));
    expectFitted();
    window->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->size() == restored; }));
    expectFitted();
    // Back at scale 1 the layout must match exactly, so no rounding from the earlier scales may be
    // left behind.
    resizeClient({572, 437});
    testing::expectLayout(*window, mainLayout());
}

TEST_F(FittedGameWindowTest, ALongNameFitsItsSeatAtEveryScale)
{
    const QString name = QStringLiteral("BARTHOLOMEW AUGUSTUS FITZWILLIAM");
    ui.prompts = {name.toStdString()};
    window->logic().renameClicked(3);
    auto* label = window->findChild<QLabel*>(QStringLiteral("play3"));
    // The design size comes last, after two larger ones, so the name has to be shortened anew on a
    // resize: text cut for a larger label could be too wide for the smaller one.
    for (const QSize client : {QSize(1144, 874), QSize(1920, 1061), QSize(572, 437)}) {
        resizeClient(client);
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_EQ(label->accessibleName(), name);
    }
}

}  // namespace
}  // namespace talvoria::game
