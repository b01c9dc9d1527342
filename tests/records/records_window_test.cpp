// The Records window on the offscreen platform, with real dialogs answered as a player would and
// a real database. The tests run with TZ=UTC.
#include "dialog_driver.h"
#include "layout_check.h"
#include "records/sqlite_records.h"
#include "records/widgets/records_window.h"
#include "records_fixture.h"
#include "scripted_ui.h"
#include "ui/qt/language.h"
#include "ui/qt/qt_services.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace talvoria::records {
namespace {

namespace fs = std::filesystem;

// What a screen reader reads of the table: its name, its column headers and its cells.
QStringList readAloud(QTableWidget& table)
{
    // Qt builds the table's accessible form when it is asked for. SetUpTestSuite has turned
    // accessibility on before this is called.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&table);
    QStringList out;
    // Either pointer can be null, so both are checked before use. The empty list returned then
    // also makes the caller's comparison fail instead of crashing the run.
    if (!accessible || !accessible->tableInterface()) {
        ADD_FAILURE() << table.objectName().toStdString() << " is not read as a table";
        return out;
    }
    QAccessibleTableInterface* read = accessible->tableInterface();
    // The list always begins with the table's name and then its joined headers. Rows therefore
    // start at index 2, and a test that wants only rows takes mid(2).
    out << accessible->text(QAccessible::Name);
    QStringList columns;
    for (int c = 0; c < read->columnCount(); ++c) {
        columns << read->columnDescription(c);
    }
    out << columns.join(u'|');
    for (int r = 0; r < read->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < read->columnCount(); ++c) {
            cells << read->cellAt(r, c)->text(QAccessible::Name);
        }
        out << cells.join(u'|');
    }
    return out;
}

// Each test gets its own folder, database and dialog driver. A test fills the records first and
// opens the window after, so the window's first reading already finds them.
class RecordsWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QAccessible::setActive(true); }
    static void TearDownTestSuite() { QAccessible::setActive(false); }

    fs::path file() const { return folder.path() / "records.sqlite"; }

    // The games lie 0, 61 and 125 minutes after 20:15:04, so they read as 20:15, 21:16 and 22:20.
    // The bonus seats are 1, 1 and 2: ANN, Bob and " ann ". A won round adds 25000, so 900 becomes
    // 25900 and 2000 becomes 27000, while Bob's lost round leaves his 1500. Names change case and
    // spacing between games to show that they are counted together.
    void keepThreeGames()
    {
        auto first = records.gameFinished(testing::aGame({"ANN", "BOB", "CY"}, {900, 300, 400}, {1, 1, 1}, 1, 0));
        records.bonusFinished(first.value_or(0), {"SPARE TIRE", true, 25900});
        auto second = records.gameFinished(testing::aGame({"Bob", "DEE", "EVE"}, {1500, 0, 200}, {2, 0, 1}, 1, 61));
        records.bonusFinished(second.value_or(0), {"HOT COCOA", false, 1500});
        auto third = records.gameFinished(testing::aGame({"CY", " ann ", "DEE"}, {0, 2000, 100}, {0, 3, 0}, 2, 125));
        records.bonusFinished(third.value_or(0), {"BIRD SONG", true, 27000});
    }

    // A window the test holds on to; it destroys itself when closed. `active`: it has the keyboard,
    // as a window opened from a menu does unless a message opens over it.
    RecordsWindow& open(bool active = true)
    {
        // The QPointer turns null when the window destroys itself, so the fixture never keeps a
        // dangling pointer. The reference returned has no such protection and must not be used
        // after the window has closed.
        window = new RecordsWindow(records, ui.all());
        window->show();
        QApplication::setActiveWindow(window);
        // When a message opens over the window, the message becomes the active one. Waiting for
        // activity could then time out, so such a test waits only until the window is on screen.
        EXPECT_TRUE(active ? QTest::qWaitForWindowActive(window) : QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();
        return *window;
    }

    // The window was handed `records` and `ui`, so it has to go before the fixture's members do.
    // After a test that closed it the pointer is null, and deleting null does nothing.
    void TearDown() override { delete window.data(); }

    // `folder` has to stand before `records`: members are built in this order, and file() reads
    // the folder's path while `records` is being built.
    testing::TempFolder folder;
    SqliteRecords records{file()};
    ui::QtServices ui;
    testing::DialogDriver driver;
    QPointer<RecordsWindow> window;
};

TEST_F(RecordsWindowTest, ShowsTheBestGamesTheBonusWinsAndEachNameAsAScreenReaderReadsThem)
{
    keepThreeGames();
    RecordsWindow& w = open();
    EXPECT_EQ(w.windowTitle(), "Records");
    // Rows are ordered by grand total, not by date: 27000, 25900, 1500. The spaces around " ann "
    // are gone.
    EXPECT_EQ(readAloud(*w.bestGames()),
              (QStringList{"Best games", "Rank|Name|Grand total|Date", "1|ann|$27000|2025-03-01 22:20",
                           "2|ANN|$25900|2025-03-01 20:15", "3|Bob|$1500|2025-03-01 21:16"}));
    // Bob's lost HOT COCOA round is missing here, though its game is among the best games.
    EXPECT_EQ(readAloud(*w.bonusWins()),
              (QStringList{"Bonus wins", "Name|Puzzle|Grand total|Date", "ann|BIRD SONG|$27000|2025-03-01 22:20",
                           "ANN|SPARE TIRE|$25900|2025-03-01 20:15"}));
    // ANN and " ann " make one row: 2 games, 1 + 3 = 4 rounds and 2 bonus wins, under the spelling
    // of the later game. BOB and Bob likewise give 1 + 2 = 3 rounds and a best of 1500.
    EXPECT_EQ(readAloud(*w.players()),
              (QStringList{"Players", "Name|Games played|Rounds won|Bonus rounds won|Best total", "ann|2|4|2|$27000",
                           "Bob|2|3|0|$1500", "CY|2|1|0|$400", "DEE|2|0|0|$100", "EVE|1|1|0|$200"}));
    EXPECT_FALSE(w.notice()->isVisible());
    EXPECT_TRUE(w.clearButton()->isEnabled());
    EXPECT_TRUE(driver.seen.isEmpty());
}

TEST_F(RecordsWindowTest, ShowsAComputersNameWithItsSkillInEveryTable)
{
    using enum services::SeatPlayer;
    // Two seats bear the name Ada, a person's and an easy computer's. The bonus round goes to seat
    // 2, the computer, which ends with 1200 + 25000 = 26200.
    auto first = records.gameFinished(
        testing::aGame({"Ada", "Ada", "Max"}, {900, 1200, 0}, {1, 2, 0}, 2, 0, {Person, Easy, Medium}));
    records.bonusFinished(first.value_or(0), {"SPARE TIRE", true, 26200});
    auto second =
        records.gameFinished(testing::aGame({"ANN", "Sam", ""}, {0, 3000, 0}, {0, 3, 0}, 2, 61, {Person, Hard, Hard}));
    records.bonusFinished(second.value_or(0), {"HOT COCOA", false, 3000});
    RecordsWindow& w = open();
    EXPECT_EQ(readAloud(*w.bestGames()).mid(2), (QStringList{"1|Ada (computer, easy)|$26200|2025-03-01 20:15",
                                                             "2|Sam (computer, hard)|$3000|2025-03-01 21:16"}));
    EXPECT_EQ(readAloud(*w.bonusWins()).mid(2), QStringList{"Ada (computer, easy)|SPARE TIRE|$26200|2025-03-01 20:15"});
    // The person Ada and the computer Ada keep separate rows, the person's first. The seat with an
    // empty name is shown as "(no name)" and sorts ahead of the others.
    EXPECT_EQ(readAloud(*w.players()).mid(2),
              (QStringList{"(no name) (computer, hard)|1|0|0|$0", "Ada|1|1|0|$900", "Ada (computer, easy)|1|2|1|$26200",
                           "ANN|1|0|0|$0", "Max (computer, medium)|1|0|0|$0", "Sam (computer, hard)|1|3|0|$3000"}));
}

TEST_F(RecordsWindowTest, ClearRecordsAsksYesOrNoAndOnlyYesClears)
{
    // The refusal comes first and leaves its three games in the file. The second pass adds three
    // more, so Yes has six to clear.
    for (const bool yes : {false, true}) {
        keepThreeGames();
        RecordsWindow& w = open();
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton preferred = QMessageBox::NoButton;
        // The answer buttons can only be looked at while the box is open, so they are copied out
        // here for the checks after the click.
        driver.inspect = [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                buttons = box->standardButtons();
                preferred = box->standardButton(box->defaultButton());
            }
            return true;
        };
        // What the driver saw in the pass before is dropped, so that the comparison below covers
        // this question alone.
        driver.seen.clear();
        // The answer has to be ready before the click, because the question is asked and answered
        // before mouseClick returns.
        driver.questions = {yes};
        QTest::mouseClick(w.clearButton(), Qt::LeftButton);
        EXPECT_EQ(driver.seen,
                  QStringList{"Talvoria: Clear the records of every finished game?\nThey cannot be brought back."});
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(preferred, QMessageBox::No) << "Enter keeps the records";
        EXPECT_EQ(w.bestGames()->rowCount(), yes ? 0 : 3);
        EXPECT_EQ(w.players()->rowCount() == 0, yes);
        // A second connection sees only what was committed, so this proves that the file changed
        // and not just the tables on screen.
        EXPECT_EQ(testing::Database(file()).value("SELECT count(*) FROM games"), yes ? "0" : "3");
        EXPECT_EQ(w.clearButton()->isEnabled(), !yes);
        // isHidden asks about the label itself. isVisible would also be false whenever the tab
        // around the label is not the one in front.
        EXPECT_EQ(!w.findChild<QLabel*>("noPlayers")->isHidden(), yes);
        w.close();
    }
    // The lambda refers to variables of a loop pass that has ended, while the driver lives on
    // until the fixture goes.
    driver.inspect = nullptr;
}

TEST_F(RecordsWindowTest, EveryControlIsReachedByTheKeyboardAndEscapeClosesIt)
{
    // Without records the Clear button would be disabled, and Tab passes over a disabled button.
    keepThreeGames();
    RecordsWindow& w = open();
    QStringList reached;
    // Five steps for four stops: the last must be the tab bar again, which shows that the round
    // closes.
    for (int i = 0; i < 5; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        reached << (qobject_cast<QTabBar*>(focus) ? QStringLiteral("tab bar") : focus->objectName());
        // Tab goes to whatever has the focus. A table that kept the key for moving between its
        // cells would never let the focus reach the Clear button.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(reached.join(", "), "tab bar, bestGames, clearRecords, close, tab bar");
    // The Alt keys choose a tab wherever the focus is. A tab's widget is the page around the
    // table, hence the comparison with the table's parent.
    QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(w.tabs()->currentWidget(), w.players()->parentWidget());
    QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(w.tabs()->currentWidget(), w.bonusWins()->parentWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The closed window is deleted by a deferred event, which processEvents would leave in the
    // queue here. It is sent by hand so that the pointer can be checked at once; `w` is dead from
    // here on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "Escape closes the window, which destroys itself";
}

TEST_F(RecordsWindowTest, AtItsSizeEveryColumnShowsWholeAndFittedItsTextGrowsWithTheWindow)
{
    keepThreeGames();
    RecordsWindow& w = open();
    for (QTableWidget* table : {w.bestGames(), w.bonusWins(), w.players()}) {
        // A page gets its real layout only once it is in front, so each is brought there before it
        // is measured.
        w.tabs()->setCurrentWidget(table->parentWidget());
        QApplication::processEvents();
        // A scroll bar whose maximum is 0 has nothing to scroll to: the whole width is in view.
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << table->objectName().toStdString();
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << table->objectName().toStdString();
    }
    testing::expectTextsFit(w, "at its size");

    // Twice the design size in both directions makes the fitted scale exactly 2, with neither side
    // limiting it more than the other.
    w.resize(2 * RecordsWindow::kDesignWidth, 2 * RecordsWindow::kDesignHeight);
    QApplication::processEvents();
    EXPECT_EQ(w.scale(), 1.0) << "not fitted: the text keeps its size";
    w.setFitted(true);
    QApplication::processEvents();
    EXPECT_EQ(w.scale(), 2.0);
    EXPECT_EQ(w.bestGames()->font().pointSizeF(), 2 * RecordsWindow::kPointSize);
    for (QTableWidget* table : {w.bestGames(), w.bonusWins(), w.players()}) {
        w.tabs()->setCurrentWidget(table->parentWidget());
        QApplication::processEvents();
        // Measured with the table's enlarged font, so rows or columns left at their old size would
        // fail.
        const QFontMetrics metrics(table->font());
        EXPECT_GE(table->rowHeight(0), metrics.height()) << table->objectName().toStdString();
        for (int c = 0; c < table->columnCount(); ++c) {
            EXPECT_GE(table->columnWidth(c), metrics.horizontalAdvance(table->horizontalHeaderItem(c)->text()))
                << table->objectName().toStdString() << " column " << c;
        }
    }
    testing::expectTextsFit(w, "fitted at scale 2");
    // The window is still twice its size, so the scale returns to 1 because of the setting alone.
    w.setFitted(false);
    EXPECT_EQ(w.scale(), 1.0);
}

TEST_F(RecordsWindowTest, ADamagedDatabaseIsToldOnceOverTheWindowWhichSaysNoRecordsAreKept)
{
    // `records` already exists, yet it meets the damage only when the window reads. The 4096 bytes
    // lack the header that every SQLite database starts with.
    testing::writeFile(file(), std::string(4096, 'x'));
    RecordsWindow& w = open(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !driver.seen.isEmpty(); }, 5000));
    // A second message would have time to appear in this wait. Only then does a list of one entry
    // show that the fault is told once.
    QTest::qWait(20);
    EXPECT_EQ(driver.seen, QStringList{"Talvoria: " + QString::fromStdString(file().string()) +
                                       ": is damaged (file is not a database)\n"
                                       "The game goes on without keeping records."});
    EXPECT_TRUE(w.notice()->isVisible());
    EXPECT_EQ(w.notice()->text(), "Records are not kept in this run.");
    EXPECT_FALSE(w.clearButton()->isEnabled());
    // A damaged file is left byte for byte as it was, neither replaced nor emptied.
    EXPECT_EQ(testing::readFile(file()), std::string(4096, 'x'));
}

// One fault in one language. `said` starts directly after the file's name, because French puts a
// space before the colon.
struct FaultWords {
    const char* name;
    const char* language;
    bool newer;    // a database of a newer version; else one that is not a database at all
    QString said;  // after the file's name
};

void PrintTo(const FaultWords& c, std::ostream* out)
{
    *out << c.name;
}

// The fault's sentence in the player's language, the file and SQLite's own words placed in it.
class RecordsFaultWordsTest : public RecordsWindowTest, public ::testing::WithParamInterface<FaultWords> {
protected:
    void TearDown() override
    {
        RecordsWindowTest::TearDown();
        // The language outlives the window and the fixture, so it is set back for the tests that
        // follow.
        ui::speak(QStringLiteral("en"));
    }
};

TEST_P(RecordsFaultWordsTest, IsToldInThePlayersLanguage)
{
    const FaultWords& c = GetParam();
    if (c.newer) {
        keepThreeGames();
        // The games are kept first, under version 2. Raising the number afterwards through another
        // connection makes the file look newer than this program can read.
        testing::Database(file()).rows("PRAGMA user_version = 7");
    } else {
        testing::writeFile(file(), std::string(4096, 'x'));
    }
    // The language is set before the window opens, so that the fault is put into words in it.
    ui::speak(QString::fromLatin1(c.language));
    open(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !driver.seen.isEmpty(); }, 5000));
    // The dialog wraps a long line where it likes.
    ASSERT_EQ(driver.seen.size(), 1);
    // simplified() turns each run of spaces and line breaks into one space on both sides, so the
    // place of a break does not matter.
    EXPECT_EQ(driver.seen[0].simplified(),
              ("Talvoria: " + QString::fromStdString(file().string()) + c.said).simplified());
}

// SQLite's own words stay English inside every translation. The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, RecordsFaultWordsTest,
    ::testing::Values(FaultWords{"German", "de", false,
                                 ": ist beschädigt (file is not a database)\n"
                                 "Das Spiel läuft weiter, ohne Ergebnisse zu speichern."},
                      FaultWords{"French", "fr", false,
                                 " : est endommagé (file is not a database)\n"
                                 "Le jeu continue sans tenir de palmarès."},
                      FaultWords{"Spanish", "es", false,
                                 ": está dañado (file is not a database)\n"
                                 "El juego continúa sin guardar récords."},
                      FaultWords{"GermanNewerVersion", "de", true,
                                 ": wurde von einer neueren Version von Talvoria geschrieben (Ergebnisse in "
                                 "Version 7; diese Version liest Version 2)\n"
                                 "Das Spiel läuft weiter, ohne Ergebnisse zu speichern."},
                      FaultWords{"English", "en", true,
                                 ": was written by a newer version of Talvoria (records version 7; this version "
                                 "reads version 2)\n"
                                 "The game goes on without keeping records."}),
    [](const ::testing::TestParamInfo<FaultWords>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvoria::records
