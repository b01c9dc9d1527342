// Every text of every language laid into the control that shows it, in each window: at the design
// size, with the window drawn twice as large and in the room layout, each shown whole (the test
// command runs these at QT_SCALE_FACTOR=2 too).
#include "bonus/widgets/bonus_window.h"
#include "core/catalogue.h"
#include "editor/widgets/editor_window.h"
#include "game/widgets/main_window.h"
#include "services/choices.h"
#include "ui/qt/caption_button.h"
#include "ui/qt/fonts.h"
#include "ui/qt/language.h"
#include "ui/qt/stage.h"
#include "ui/qt/words.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace talvoria {
namespace {

using core::Message;
using core::Text;

// A control by its objectName and every text it can show.
struct Shown {
    const char* control;
    std::vector<Message> texts;
};

const std::vector<Shown>& mainWindowTexts()
{
    static const std::vector<Shown> shown{
        {"Command1", {{Text::SpinButton}}},
        {"Command2", {{Text::BuyVowelButton}}},
        {"Command3", {{Text::SolveButton}}},
        {"spin", {{Text::Bankrupt}, {Text::LoseATurn}}},
        {"text0", {{Text::EnterLetter}, {Text::EnterVowel}}},
        {"Label5", {{Text::TimerCaption}}},
        {"time", {{Text::ClockOffCaption}}},
        {"paused", {{Text::PausedCaption}}},
        {"Label3", {{Text::TotalMoneyCaption}}},
        {"Label4", {{Text::RoundMoneyCaption}}},
        {"file", {{Text::FileMenu}}},
        {"ediephrase", {{Text::EditPhrasesItem}}},
        {"records", {{Text::RecordsItem}}},
        {"exit", {{Text::ExitItem}}},
        {"options", {{Text::OptionsMenu}}},
        {"rename", {{Text::RenameMenu}}},
        {"fitToWindow", {{Text::FitToWindowItem}}},
        {"clocks", {{Text::ClocksMenu}}},
        {"clockNormal", {{Text::PaceNormal}}},
        {"clockRelaxed", {{Text::PaceRelaxed}}},
        {"clockUnhurried", {{Text::PaceUnhurried}}},
        {"language", {{Text::LanguageMenu}}},
        {"languageSystem", {{Text::SystemLanguageItem}}},
        {"languageEnglish", {{Text::EnglishItem}}},
        {"languageGerman", {{Text::GermanItem}}},
        {"languageFrench", {{Text::FrenchItem}}},
        {"languageSpanish", {{Text::SpanishItem}}},
        {"sound", {{Text::SoundItem}}},
        {"animations", {{Text::AnimationsItem}}},
        {"clockOff", {{Text::PaceOff}}},
        {"playerNames", {{Text::PlayerNamesItem}}},
        {"highContrast", {{Text::HighContrastItem}}},
        {"roomText", {{Text::RoomTextItem}}},
        {"pauseWhenAway", {{Text::PauseWhenAwayItem}}},
        {"pause", {{Text::PauseItem}}},
        {"computerPlayers", {{Text::ComputerPlayersMenu}}},
        {"seat1", {{.text = Text::SeatMenu, .player = 1}}},
        {"seat1Person", {{Text::SeatPersonItem}}},
        {"seat1Easy", {{Text::SeatEasyItem}}},
        {"seat1Medium", {{Text::SeatMediumItem}}},
        {"seat1Hard", {{Text::SeatHardItem}}},
    };
    return shown;
}

const std::vector<Shown>& bonusWindowTexts()
{
    static const std::vector<Shown> shown{
        {"Label1", {{Text::FreeLettersCaption}}}, {"Label3(0)", {{Text::EnterConsonant}}},
        {"Label3(1)", {{Text::EnterConsonant}}},  {"Label3(2)", {{Text::EnterConsonant}}},
        {"Label3(3)", {{Text::EnterBonusVowel}}}, {"Command1", {{Text::DoneButton}}},
        {"time", {{Text::ClockOffCaption}}},      {"paused", {{Text::PausedCaption}}},
    };
    return shown;
}

const std::vector<Shown>& editorWindowTexts()
{
    // The captions of the frames are the labels along their top edges.
    static const std::vector<Shown> shown{
        {"Frame1", {{Text::ExistingPhrases}, {Text::ExistingRegular}, {Text::ExistingBonus}}},
        {"Frame2",
         {{.text = Text::PhraseToAdd, .count = core::kMainBoard.cells()},
          {.text = Text::PhraseToAdd, .count = core::kBonusBoard.cells()}}},
        {"Command1", {{Text::AddButton}}},
        {"Command2", {{Text::AddButton}}},
        {"Command4", {{Text::CloseButton}}},
        {"edt", {{Text::EditMenu}}},
        {"regpuz", {{Text::RegularPuzzlesItem}}},
        {"bonpuz", {{Text::BonusPuzzlesItem}}},
        {"view", {{Text::ViewMenu}}},
        {"viewreg", {{Text::ViewRegularItem}}},
        {"viewbon", {{Text::ViewBonusItem}}},
        {"options", {{Text::OptionsMenu}}},
        {"keepWordsWhole", {{Text::KeepWordsWholeItem}}},
    };
    return shown;
}

// The texts no control of fixed size shows.
const std::set<Text>& textsElsewhere()
{
    static const std::set<Text> elsewhere{
        // Dialogs, sized to their text and fitted to the screen.
        Text::EnterName,
        Text::PrepareRound,
        Text::Turn,
        Text::TimeUp,
        Text::NoMoneyForVowel,
        Text::CannotSpinVowel,
        Text::OnlyBuyVowel,
        Text::AlreadyChosen,
        Text::NoSuchLetter,
        Text::LetterWrittenAs,
        Text::NotABoardLetter,
        Text::SeatsFromNextGame,
        // A computer's name and its mark, on a seat that shortens a name too long for it.
        Text::ComputerFirstName,
        Text::ComputerSecondName,
        Text::ComputerThirdName,
        Text::ComputerMark,
        Text::ThinkingCaption,
        // What a screen reader hears of a computer, and its name in the records' tables.
        Text::ComputerName,
        Text::ComputerNameDescription,
        Text::SkillEasy,
        Text::SkillMedium,
        Text::SkillHard,
        Text::SpokenThinking,
        Text::RecordsComputerName,
        Text::SolvePrompt,
        Text::SolveTitle,
        Text::RoundWon,
        Text::FinalTotal,
        Text::TiedTwo,
        Text::TiedThree,
        Text::GameWon,
        Text::RenamePrompt,
        Text::Closing,
        Text::LanguageFromNextStart,
        Text::BonusCarried,
        Text::BoxesRefused,
        Text::BonusWon,
        Text::BonusLost,
        Text::PlayAgain,
        Text::EditPrompt,
        Text::ReplacePrompt,
        Text::ListBusy,
        Text::ListFull,
        Text::ListCannotBeLocked,
        Text::UncallableStored,
        Text::RecordsLocked,
        Text::RecordsDamaged,
        Text::RecordsReadOnly,
        Text::RecordsDiskFull,
        Text::RecordsCannotBeOpened,
        Text::RecordsCannotBeUsed,
        Text::RecordsNewerVersion,
        Text::RecordsNoDriver,
        Text::RecordsCannotBeCreated,
        Text::RecordsCannotBeWritten,
        Text::ClearRecordsQuestion,
        Text::TypePhraseFirst,
        Text::PhraseTooLong,
        Text::PhraseNotInCodePage,
        Text::PhraseControlCharacter,
        // Names, shortened with an ellipsis where they are long.
        Text::DefaultName,
        // Window titles, the dialogs' among them.
        Text::Title,
        Text::BonusTitle,
        Text::EditorTitle,
        // Read by screen readers, or a tooltip.
        Text::SeatDescription,
        Text::SeatWithTurnDescription,
        Text::WheelDescription,
        Text::LettersLeftDescription,
        Text::LetterBoxDescription,
        Text::SecondsLeftDescription,
        Text::TotalDescription,
        Text::RoundMoneyDescription,
        Text::NameDescription,
        Text::BlankCell,
        Text::CellPlace,
        Text::ConsonantDescription,
        Text::VowelDescription,
        Text::AnswerDescription,
        Text::ExistingDescription,
        Text::PhraseToAddDescription,
        Text::PhraseRowsDescription,
        Text::RowDescription,
        Text::EmptyRowDescription,
        Text::OnlyRowDescription,
        Text::EmptyOnlyRowDescription,
        Text::RowSeparator,
        Text::PhraseRowsTip,
        Text::UncallablePreview,
        // The listing's context menu, as wide as its items.
        Text::CopyItem,
        Text::SelectAllItem,
        // The Records window, laid out by its layouts, which grow with its text.
        Text::RecordsTitle,
        Text::RecordsNotKept,
        Text::BestGamesName,
        Text::BestGamesDescription,
        Text::BonusWinsName,
        Text::BonusWinsDescription,
        Text::PlayersName,
        Text::PlayersDescription,
        Text::RankColumn,
        Text::NameColumn,
        Text::GrandTotalColumn,
        Text::DateColumn,
        Text::PuzzleColumn,
        Text::GamesPlayedColumn,
        Text::RoundsWonColumn,
        Text::BonusRoundsWonColumn,
        Text::BestTotalColumn,
        Text::NoBestGames,
        Text::NoBonusWins,
        Text::NoPlayers,
        Text::BestGamesTab,
        Text::BonusWinsTab,
        Text::PlayersTab,
        Text::ClearRecordsButton,
        Text::CloseRecordsButton,
        Text::NoName,
        // Messages with the players' names, sized as dialogs are.
        Text::NamedTurn,
        Text::NamedRoundWon,
        Text::NamedTotals,
        Text::NamedTiedTwo,
        Text::NamedTiedThree,
        Text::NamedGameWon,
        // Spoken by screen readers, or read from the reading stops.
        Text::SpokenSpin,
        Text::SpokenSpinBankrupt,
        Text::SpokenSpinLoseATurn,
        Text::SpokenFoundOne,
        Text::SpokenFoundMany,
        Text::SpokenNotThere,
        Text::SpokenTurn,
        Text::SpokenSecondsLeft,
        Text::SpokenRoundStart,
        Text::SpokenRoundStartBlank,
        Text::SpokenSolved,
        Text::SpokenPaused,
        Text::ListSeparator,
        Text::GroupSeparator,
        Text::BoardDescription,
        Text::BoardWord,
        Text::BoardBlank,
        Text::StatusDescription,
        Text::StatusTurn,
        Text::StatusSeconds,
        Text::StatusClockOff,
        Text::StatusPaused,
        Text::StatusWheel,
        Text::StatusMoney,
        Text::BoxDescription,
        Text::AnswerName,
        Text::SpokenFreeLetters,
        Text::SpokenChosenLetters,
        Text::SpokenChosenLettersUntimed,
        Text::SpokenAdded,
        Text::SpokenReplaced,
        Text::SpokenLine,
        // Lines on standard error.
        Text::ChoicesNotKept,
        Text::ChoicesFileTooLarge,
        Text::SilentNoOutput,
        Text::SilentOutputNotSetUp,
        Text::SilentSoundsRefused,
        Text::SilentOutputLost,
        Text::SilentSoundsNotFound,
        Text::SilentClipCannotBeOpened,
        Text::SilentClipNotWav,
        Text::SilentClipEndsInsideChunk,
        Text::SilentClipNotPcm,
        // The game's --help and its refusals, on a terminal.
        Text::GameHelp,
        Text::GameTryHelp,
        Text::GameUnknownOption,
        Text::GameUnexpectedArgument,
        // The puzzle tool's lines and its --help, on a terminal.
        Text::ToolHelp,
        Text::ToolTryHelp,
        Text::ToolUnknownOption,
        Text::ToolNoCommand,
        Text::ToolUnknownCommand,
        Text::ToolNoList,
        Text::ToolUnknownList,
        Text::ToolImportNeedsFile,
        Text::ToolTooManyArguments,
        Text::ToolIfEmptyWithImport,
        Text::ToolUnknownLanguage,
        Text::ToolCannotOpen,
        Text::ToolIsAFolder,
        Text::ToolCannotRead,
        Text::ToolNotUtf8,
        Text::ToolSkippedWordsDoNotFit,
        Text::ToolSkippedTooLong,
        Text::ToolSkippedLineBlank,
        Text::ToolSkippedLineNotInCodePage,
        Text::ToolSkippedLineControlCharacter,
        Text::ToolSkippedNoClosingQuote,
        Text::ToolSkippedBadEscape,
        Text::ToolSkippedAfterClosingQuote,
        Text::ToolSkippedEmptyQuote,
        Text::ToolUncallable,
        Text::ToolCharactersOr,
        Text::ToolCharactersComma,
        Text::ToolWaitingForList,
        Text::ToolAlreadyHolds,
        Text::ToolStoppedAt,
        Text::ToolAddedBut,
        Text::ToolAdded,
        Text::ToolAddedSkipped,
        Text::ToolNoSuchList,
        Text::ToolExportEmpty,
        Text::ToolExportBlank,
        Text::ToolExportTooLong,
        Text::ToolExportNotInCodePage,
        Text::ToolExportControlCharacter,
        Text::ToolCannotWrite,
        Text::ToolStorageFault,
        // Why a puzzle file failed, inside the messages that tell it.
        Text::StorageAtRecord,
        Text::StorageOfFile,
        Text::StorageReason,
        Text::StorageUnknownTag,
        Text::StorageEndsInsideTag,
        Text::StorageEndsInsideShortNumber,
        Text::StorageEndsInsideLongNumber,
        Text::StorageEndsInsideTextLength,
        Text::StorageEndsInsideText,
        Text::StorageTextLengthPastRecord,
        Text::StorageTextForCount,
        Text::StorageNegativeCount,
        Text::StorageCountTooLarge,
        Text::StorageNumberForPhrase,
        Text::StorageCannotBeCreated,
        Text::StorageCannotBeOpened,
        Text::StorageCannotBeExamined,
        Text::StorageCannotBeRead,
        Text::StorageIsAFolder,
        Text::StorageIsAPipe,
        Text::StorageIsADevice,
        Text::StorageIsASocket,
        Text::StorageIsNotAPlainFile,
        Text::StorageNoRecord,
        Text::StorageNotInCodePage,
        Text::StoragePhraseTooLong,
        Text::StorageLinkToNothing,
        Text::StorageMissingBesidePhrases,
        Text::StorageNoCountBesidePhrases,
        Text::StorageCountPastRecords,
        Text::StorageDamagedBy,
        Text::StorageListBusy,
        Text::StorageListFull,
        Text::StorageListFullFromHere,
        Text::StorageCannotBeLocked,
        Text::StorageNoLockHere,
        Text::StorageSystemTookNothing,
        Text::StorageCannotBeWritten,
        Text::StorageNotPutBackReadsOld,
        Text::StorageNotPutBackHoldsNew,
        Text::StorageNotPutBackHoldsNeither,
        Text::StoragePartNotCutOff,
        Text::StorageListAsItWas,
        Text::StorageWrittenPhraseInList,
        Text::StorageWrittenPhrasesInList,
        Text::StorageCannotBeFlushed,
        Text::StorageFlushedPhraseInList,
        Text::StorageFlushedPhrasesInList,
        Text::StorageFlushedNewPhraseInList,
        Text::StorageFlushedNothingAdded,
    };
    return elsewhere;
}

TEST(WindowWords, EveryTextOfTheCatalogueIsLaidIntoItsControlOrShownWhereItsRoomGrowsWithIt)
{
    std::map<Text, int> counted;
    for (const auto* table : {&mainWindowTexts(), &bonusWindowTexts(), &editorWindowTexts()}) {
        for (const Shown& shown : *table) {
            for (const Message& text : shown.texts) {
                counted[text.text] = 1;
            }
        }
    }
    for (const Text text : textsElsewhere()) {
        ++counted[text];
    }
    for (const core::CatalogueEntry& entry : core::catalogue()) {
        EXPECT_EQ(counted[entry.text], 1) << entry.source << ": in a control's table or elsewhere, not both";
    }
}

// Why `text` would not show whole in the control as it is laid out now, in the font the control
// draws it in; empty when it would.
QString unfit(const QWidget& control, const QString& text)
{
    const QFontMetrics metrics(ui::drawnFont(control, text));
    QRect room = control.contentsRect();
    QRect needed;
    if (dynamic_cast<const ui::CaptionButton*>(&control)) {
        // Wrapped at its spaces within the margins it is painted in.
        room = control.rect().adjusted(3, 2, -3, -2);
        needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        // On one line, in the contents the style keeps inside the button's bevel.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        needed = QRect(room.topLeft(), metrics.size(Qt::TextShowMnemonic, text));
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        needed = metrics.boundingRect(room, static_cast<int>(label->alignment()), text);
    } else {
        return QStringLiteral("no rule for a %1").arg(QString::fromLatin1(control.metaObject()->className()));
    }
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        return {};
    }
    return QStringLiteral("needs %1x%2 in %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The menu's item with the text, or its title in the window's menu bar: the bar shows every
// title in full without its overflow button, and each item is as wide as its text.
QString unfitInMenus(const QMainWindow& window, QAction& action)
{
    const QMenuBar& bar = *window.menuBar();
    if (bar.actions().contains(&action)) {
        for (QAction* title : bar.actions()) {
            const QRect at = bar.actionGeometry(title);
            if (at.isEmpty() || at.right() >= bar.width()) {
                return QStringLiteral("the menu bar %1 wide has no room for %2 at %3+%4")
                    .arg(bar.width())
                    .arg(title->text())
                    .arg(at.x())
                    .arg(at.width());
            }
        }
        return {};
    }
    for (QObject* holder : action.associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(holder);
        if (!menu) {
            continue;
        }
        const QString shown = QString(action.text()).remove(QLatin1Char('&'));
        const int width = menu->actionGeometry(&action).width();
        if (menu->fontMetrics().horizontalAdvance(shown) > width) {
            return QStringLiteral("the item is %1 wide").arg(width);
        }
    }
    return {};
}

// Opens a window in one of the languages, on the scripted services.
template <class Window>
class WindowWordsTest : public testing::WindowTest<Window>, public ::testing::WithParamInterface<std::string_view> {
protected:
    QString language() const { return QString::fromUtf8(GetParam().data(), static_cast<qsizetype>(GetParam().size())); }
    void SetUp() override { ui::speak(language()); }
    void TearDown() override
    {
        this->window.reset();
        ui::speak(QStringLiteral("en"));
    }

    // Lays each text of the table into its control, window drawn at the stage's scale now, and
    // expects it whole there; each control is left showing what it showed. A control that draws
    // a text smaller to fit it keeps it at least half its font's size, and in the room layout its
    // capitals at least 3.1% of the window's height.
    void expectEveryTextFits(const std::vector<Shown>& table, const QString& context)
    {
        double smallestShare = 1;
        ASSERT_EQ(ui::spokenLanguage(), language());
        for (const Shown& shown : table) {
            const QString name = QString::fromLatin1(shown.control);
            // Spelled out: with auto the calls on it below would be dependent names.
            QWidget* control = this->window->template findChild<QWidget*>(name);  // NOLINT(modernize-use-auto)
            if (auto* frame = qobject_cast<QFrame*>(control); frame && !qobject_cast<QLabel*>(control)) {
                control = frame->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            }
            auto* menu = this->window->template findChild<QMenu*>(name);
            QAction* action = menu ? menu->menuAction() : this->window->template findChild<QAction*>(name);
            if (menu) {
                control = nullptr;
            }
            ASSERT_TRUE(control || action) << "no control named " << shown.control;
            for (const Message& text : shown.texts) {
                const QString words = ui::words(text);
                QString why;
                if (control) {
                    why = unfit(*control, words);
                    const QFont drawn = ui::drawnFont(*control, words);
                    if (QFontInfo(drawn).pixelSize() * 2 < QFontInfo(control->font()).pixelSize()) {
                        why += QStringLiteral(" drawn at %1 pixels for %2")
                                   .arg(QFontInfo(drawn).pixelSize())
                                   .arg(QFontInfo(control->font()).pixelSize());
                    }
                    const double share = QFontMetricsF(drawn).capHeight() / this->window->height();
                    smallestShare = std::min(smallestShare, share);
                    if (inRoom && share < 0.031) {
                        why += QStringLiteral(" capitals %1% of the window's height").arg(100 * share);
                    }
                } else {
                    const QString before = action->text();
                    action->setText(words);
                    why = unfitInMenus(*this->window, *action);
                    action->setText(before);
                }
                EXPECT_TRUE(why.isEmpty()) << shown.control << " \"" << words.toStdString() << "\" "
                                           << why.toStdString() << " " << context.toStdString() << " in " << GetParam();
            }
        }
        if (inRoom) {
            std::cout << GetParam() << " " << context.toStdString() << ": smallest capitals " << 100 * smallestShare
                      << "% of the window's height " << this->window->height() << "\n";
        }
    }

    // Alt with a letter reaches one control of the window: each button and menu title has an access
    // key of its own, and so has each item within its menu.
    void expectDistinctAccessKeys()
    {
        const auto expectDistinct = [](const QList<QString>& captions, const QString& where) {
            std::map<QKeySequence, QString> seen;
            for (const QString& caption : captions) {
                const QKeySequence key = QKeySequence::mnemonic(caption);
                if (key.isEmpty()) {
                    continue;
                }
                const auto [at, added] = seen.emplace(key, caption);
                // The English Options menu's High Contrast shares its letter with Clocks, as the
                // two were named; Alt+O then C moves between them.
                const bool named =
                    GetParam() == std::string("en") &&
                    ((caption == QStringLiteral("High &Contrast") && at->second == QStringLiteral("&Clocks")) ||
                     (caption == QStringLiteral("&Clocks") && at->second == QStringLiteral("High &Contrast")));
                EXPECT_TRUE(added || named)
                    << "\"" << caption.toStdString() << "\" and \"" << at->second.toStdString() << "\" share "
                    << key.toString().toStdString() << " in " << where.toStdString() << " in " << GetParam();
            }
        };
        QList<QString> window;
        for (const QAbstractButton* button : this->window->template findChildren<QAbstractButton*>()) {
            window << button->text();
        }
        for (const QAction* title : this->window->menuBar()->actions()) {
            window << title->text();
        }
        expectDistinct(window, QStringLiteral("the window"));
        for (const QMenu* menu : this->window->template findChildren<QMenu*>()) {
            QList<QString> items;
            for (const QAction* item : menu->actions()) {
                items << item->text();
            }
            expectDistinct(items, menu->objectName());
        }
    }

    // The stage fitted to a client twice the design size.
    void drawTwiceAsLarge(ui::Stage& stage, QSize design)
    {
        stage.setFitted(true);
        QMainWindow& shown = *this->window;
        shown.resize(design * 2 + QSize(0, shown.height() - shown.centralWidget()->height()));
        ASSERT_EQ(shown.centralWidget()->size(), design * 2);
        ASSERT_DOUBLE_EQ(stage.scale(), 2.0);
    }

    // The stage fitted to a client of `size` with text for the room: its room layout.
    void drawForTheRoom(ui::Stage& stage, QSize size)
    {
        stage.setFitted(true);
        stage.setRoomText(true);
        QMainWindow& shown = *this->window;
        shown.resize(size + QSize(0, shown.height() - shown.centralWidget()->height()));
        ASSERT_EQ(shown.centralWidget()->size(), size);
        ASSERT_TRUE(stage.inRoomLayout());
        inRoom = true;
    }

    // Every text in the room layout of a full HD screen, a smaller one, one of 4:3, the smallest
    // client that has the layout and the one whose buttons are narrowest for their font.
    void expectEveryTextFitsInTheRoom(const std::vector<Shown>& table)
    {
        for (const QSize size :
             {QSize(1920, 1061), QSize(1280, 690), QSize(1024, 748), QSize(800, 600), QSize(824, 621)}) {
            drawForTheRoom(*this->window->stage(), size);
            expectEveryTextFits(table,
                                QStringLiteral("in the room layout at %1x%2").arg(size.width()).arg(size.height()));
        }
    }

    bool inRoom = false;  // the window is drawn in its room layout
};

using MainWindowWordsTest = WindowWordsTest<game::MainWindow>;
using BonusWindowWordsTest = WindowWordsTest<bonus::BonusWindow>;
using EditorWindowWordsTest = WindowWordsTest<editor::EditorWindow>;

TEST_P(MainWindowWordsTest, EveryTextFitsItsControlAndEveryAccessKeyIsItsOwn)
{
    store(storage::PuzzleList::Regular, {"HELLO WORLD"});
    open([](game::MainGame& game) { game.load(); });
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), ui::words(Text::SpinButton))
        << "the window speaks the language";
    expectEveryTextFits(mainWindowTexts(), QStringLiteral("at design size"));
    expectDistinctAccessKeys();
    drawTwiceAsLarge(*window->stage(), {game::MainWindow::kClientWidth, game::MainWindow::kClientHeight});
    expectEveryTextFits(mainWindowTexts(), QStringLiteral("drawn twice as large"));
    expectEveryTextFitsInTheRoom(mainWindowTexts());
}

TEST_P(BonusWindowWordsTest, EveryTextFitsItsControlAndEveryAccessKeyIsItsOwn)
{
    store(storage::PuzzleList::Bonus, {"GREEN TEA"});
    open([](bonus::BonusRound& round) { round.load(900); });
    expectEveryTextFits(bonusWindowTexts(), QStringLiteral("at design size"));
    expectDistinctAccessKeys();
    drawTwiceAsLarge(*window->stage(), {bonus::BonusWindow::kClientWidth, bonus::BonusWindow::kClientHeight});
    expectEveryTextFits(bonusWindowTexts(), QStringLiteral("drawn twice as large"));
    expectEveryTextFitsInTheRoom(bonusWindowTexts());
}

TEST_P(EditorWindowWordsTest, EveryTextFitsItsControlAndEveryAccessKeyIsItsOwn)
{
    open([](editor::PhraseEditor& editor) { editor.load(); });
    expectEveryTextFits(editorWindowTexts(), QStringLiteral("at design size"));
    expectDistinctAccessKeys();
}

const auto kEveryLanguage = ::testing::ValuesIn(services::kLanguages);
std::string languageName(const ::testing::TestParamInfo<std::string_view>& info)
{
    return std::string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowWordsTest, kEveryLanguage, languageName);
INSTANTIATE_TEST_SUITE_P(Languages, BonusWindowWordsTest, kEveryLanguage, languageName);
INSTANTIATE_TEST_SUITE_P(Languages, EditorWindowWordsTest, kEveryLanguage, languageName);

}  // namespace
}  // namespace talvoria
