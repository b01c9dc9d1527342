#include "game/widgets/form1.h"
#include "layout_check.h"
#include "ui/qt/look.h"
#include "window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria::game {
namespace {

// The main window after start-up on "HELLO WORLD", the names given and the round announced.
class GameWindowTest : public testing::WindowTest<Form1> {
protected:
    void SetUp() override
    {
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
    for (const int i : {2, 3, 9}) {
        EXPECT_EQ(window->cell(i)->text(), QStringLiteral("L")) << "cell " << i + 1;
        EXPECT_EQ(window->cell(i)->background(), ui::colour::windowBackground());
    }
    EXPECT_EQ(window->cell(0)->text(), QString());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("pmoney(1)"))->text(), QStringLiteral("1500"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("letleft"))->text(),
              QStringLiteral("ABCDEFGHIJK MNOPQRSTUVWXYZ"));
    EXPECT_FALSE(window->entry()->isVisible());
    EXPECT_TRUE(ui.log.empty());
}

}  // namespace
}  // namespace talvoria::game
