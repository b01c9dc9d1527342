// What the game says: a text of the catalogue by its id, with the values it names.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace talvoria::core {

// Every text a player reads, one id per sentence or caption. The words are the catalogue's
// (core/catalogue.h); nothing outside it puts a sentence together.
enum class Text {
    // Dialogs of the main window.
    Title,
    EnterName,
    DefaultName,
    PrepareRound,
    Turn,
    TimeUp,
    NoMoneyForVowel,
    CannotSpinVowel,
    OnlyBuyVowel,
    AlreadyChosen,
    NoSuchLetter,
    LetterWrittenAs,
    NotABoardLetter,
    SolvePrompt,
    SolveTitle,
    RoundWon,
    FinalTotal,
    TiedTwo,
    TiedThree,
    GameWon,
    RenamePrompt,
    Closing,
    LanguageFromNextStart,
    // The wheel's wedges that are not amounts.
    Bankrupt,
    LoseATurn,
    // The main window's controls.
    EnterLetter,
    EnterVowel,
    SpinButton,
    BuyVowelButton,
    SolveButton,
    TimerCaption,
    TotalMoneyCaption,
    RoundMoneyCaption,
    FileMenu,
    EditPhrasesItem,
    ExitItem,
    OptionsMenu,
    RenameMenu,
    FitToWindowItem,
    ClocksMenu,
    PaceNormal,
    PaceRelaxed,
    PaceUnhurried,
    SoundItem,
    AnimationsItem,
    LanguageMenu,
    SystemLanguageItem,
    EnglishItem,
    GermanItem,
    FrenchItem,
    SpanishItem,
    SeatDescription,
    SeatWithTurnDescription,
    WheelDescription,
    LettersLeftDescription,
    LetterBoxDescription,
    SecondsLeftDescription,
    TotalDescription,
    RoundMoneyDescription,
    NameDescription,
    BlankCell,
    CellPlace,
    // The main window's choices for everyone at the table, and what a screen reader hears.
    PlayerNamesItem,
    PaceOff,
    PauseItem,
    PauseWhenAwayItem,
    HighContrastItem,
    RoomTextItem,
    PausedCaption,
    ClockOffCaption,
    NamedTurn,
    NamedRoundWon,
    NamedTotals,
    NamedTiedTwo,
    NamedTiedThree,
    NamedGameWon,
    SpokenSpin,
    SpokenSpinBankrupt,
    SpokenSpinLoseATurn,
    SpokenFoundOne,
    SpokenFoundMany,
    SpokenNotThere,
    SpokenTurn,
    SpokenSecondsLeft,
    SpokenRoundStart,
    SpokenRoundStartBlank,
    SpokenSolved,
    SpokenPaused,
    ListSeparator,
    GroupSeparator,
    BoardDescription,
    BoardWord,
    BoardBlank,
    StatusDescription,
    StatusTurn,
    StatusSeconds,
    StatusClockOff,
    StatusPaused,
    StatusWheel,
    StatusMoney,
    // The bonus round.
    BonusTitle,
    BonusCarried,
    FreeLettersCaption,
    EnterConsonant,
    EnterBonusVowel,
    DoneButton,
    BoxesRefused,
    BonusWon,
    BonusLost,
    PlayAgain,
    ConsonantDescription,
    VowelDescription,
    AnswerDescription,
    // What a screen reader hears of the bonus round.
    BoxDescription,
    AnswerName,
    SpokenFreeLetters,
    SpokenChosenLetters,
    SpokenChosenLettersUntimed,
    // The phrase editor.
    EditorTitle,
    ExistingPhrases,
    ExistingRegular,
    ExistingBonus,
    PhraseToAdd,
    AddButton,
    CloseButton,
    EditMenu,
    RegularPuzzlesItem,
    BonusPuzzlesItem,
    ViewMenu,
    ViewRegularItem,
    ViewBonusItem,
    KeepWordsWholeItem,
    ExistingDescription,
    PhraseToAddDescription,
    PhraseRowsDescription,
    RowDescription,
    EmptyRowDescription,
    OnlyRowDescription,
    EmptyOnlyRowDescription,
    RowSeparator,
    PhraseRowsTip,
    CopyItem,
    SelectAllItem,
    EditPrompt,
    ReplacePrompt,
    ListBusy,
    TypePhraseFirst,
    PhraseTooLong,
    PhraseNotInCodePage,
    PhraseControlCharacter,
    ListFull,
    ListCannotBeLocked,
    UncallableStored,
    UncallablePreview,
    // What a screen reader hears of the editor.
    SpokenAdded,
    SpokenReplaced,
    SpokenLine,
    // Lines on standard error.
    ChoicesNotKept,
    ChoicesFileTooLarge,
    SilentNoOutput,
    SilentOutputNotSetUp,
    SilentSoundsRefused,
    SilentOutputLost,
    SilentSoundsNotFound,
    SilentClipCannotBeOpened,
    SilentClipNotWav,
    SilentClipEndsInsideChunk,
    SilentClipNotPcm,
    // The records of finished games.
    RecordsItem,
    RecordsTitle,
    RecordsNotKept,
    BestGamesName,
    BestGamesDescription,
    BonusWinsName,
    BonusWinsDescription,
    PlayersName,
    PlayersDescription,
    RankColumn,
    NameColumn,
    GrandTotalColumn,
    DateColumn,
    PuzzleColumn,
    GamesPlayedColumn,
    RoundsWonColumn,
    BonusRoundsWonColumn,
    BestTotalColumn,
    NoBestGames,
    NoBonusWins,
    NoPlayers,
    BestGamesTab,
    BonusWinsTab,
    PlayersTab,
    ClearRecordsButton,
    CloseRecordsButton,
    NoName,
    ClearRecordsQuestion,
    // Why the records of finished games are not kept; the game goes on.
    RecordsLocked,
    RecordsDamaged,
    RecordsReadOnly,
    RecordsDiskFull,
    RecordsCannotBeOpened,
    RecordsCannotBeUsed,
    RecordsNewerVersion,
    RecordsNoDriver,
    RecordsCannotBeCreated,
    RecordsCannotBeWritten,
    // The game's command line, talvoria, on standard output and standard error.
    GameHelp,
    GameTryHelp,
    GameUnknownOption,
    GameUnexpectedArgument,
    // The puzzle tool, talvoria-puzzles, on standard output and standard error.
    ToolHelp,
    ToolTryHelp,
    ToolUnknownOption,
    ToolNoCommand,
    ToolUnknownCommand,
    ToolNoList,
    ToolUnknownList,
    ToolImportNeedsFile,
    ToolTooManyArguments,
    ToolIfEmptyWithImport,
    ToolUnknownLanguage,
    ToolCannotOpen,
    ToolIsAFolder,
    ToolCannotRead,
    ToolNotUtf8,
    ToolSkippedWordsDoNotFit,
    ToolSkippedTooLong,
    ToolSkippedLineBlank,
    ToolSkippedLineNotInCodePage,
    ToolSkippedLineControlCharacter,
    ToolSkippedNoClosingQuote,
    ToolSkippedBadEscape,
    ToolSkippedAfterClosingQuote,
    ToolSkippedEmptyQuote,
    ToolUncallable,
    ToolCharactersOr,
    ToolCharactersComma,
    ToolWaitingForList,
    ToolAlreadyHolds,
    ToolStoppedAt,
    ToolAddedBut,
    ToolAdded,
    ToolAddedSkipped,
    ToolNoSuchList,
    ToolExportEmpty,
    ToolExportBlank,
    ToolExportTooLong,
    ToolExportNotInCodePage,
    ToolExportControlCharacter,
    ToolCannotWrite,
    ToolStorageFault,
    // A failure of the puzzle files: the file (and the record) it concerns, then why.
    StorageAtRecord,
    StorageOfFile,
    StorageReason,
    StorageUnknownTag,
    StorageEndsInsideTag,
    StorageEndsInsideShortNumber,
    StorageEndsInsideLongNumber,
    StorageEndsInsideTextLength,
    StorageEndsInsideText,
    StorageTextLengthPastRecord,
    StorageTextForCount,
    StorageNegativeCount,
    StorageCountTooLarge,
    StorageNumberForPhrase,
    StorageCannotBeCreated,
    StorageCannotBeOpened,
    StorageCannotBeExamined,
    StorageCannotBeRead,
    StorageIsAFolder,
    StorageIsAPipe,
    StorageIsADevice,
    StorageIsASocket,
    StorageIsNotAPlainFile,
    StorageNoRecord,
    StorageNotInCodePage,
    StoragePhraseTooLong,
    StorageLinkToNothing,
    StorageMissingBesidePhrases,
    StorageNoCountBesidePhrases,
    StorageCountPastRecords,
    StorageDamagedBy,
    StorageListBusy,
    StorageListFull,
    StorageListFullFromHere,
    StorageCannotBeLocked,
    StorageNoLockHere,
    StorageSystemTookNothing,
    StorageCannotBeWritten,
    StorageNotPutBackReadsOld,
    StorageNotPutBackHoldsNew,
    StorageNotPutBackHoldsNeither,
    StoragePartNotCutOff,
    StorageListAsItWas,
    StorageWrittenPhraseInList,
    StorageWrittenPhrasesInList,
    StorageCannotBeFlushed,
    StorageFlushedPhraseInList,
    StorageFlushedPhrasesInList,
    StorageFlushedNewPhraseInList,
    StorageFlushedNothingAdded,
};

// A text with the values it names. Only the fields its catalogue entry names are read.
struct Message {
    Text text = Text::Title;
    int player = 0;                    // a seat, 1 to 3
    std::string name{};                // a player's name
    std::string letter{};              // a called letter
    long long amount = 0;              // dollars
    int count = 0;                     // a number of cells, rows or the like
    int round = 0;                     // 1 to 3
    int row = 0;                       // a row of the board, from 1
    int cell = 0;                      // a cell of a row, from 1
    std::string phrase{};              // a puzzle's phrase
    std::string detail{};              // the description of a failure
    std::vector<int> tied{};           // the seats that share the highest total, in seat order
    int seconds = 0;                   // on a clock
    long long total = 0;               // a player's total in dollars, beside the round's amount
    std::vector<std::string> names{};  // players' names: every seat's in order, or the tied players'
    std::vector<long long> totals{};   // every seat's total in dollars, in seat order
    std::string file{};                // a file's path as it was given
    int line = 0;                      // a line of a file, from 1
    std::string list{};                // a puzzle list by its name on the command line: regular or bonus
    std::string argument{};            // a word of the command line
    long long number = 0;              // a phrase's number in its list or a record's in its file, from 1;
                                       // or a number a file holds: a tag, a length, a count
    std::string countFile{};           // the file that holds a puzzle list's count
    int skipped = 0;                   // a number of lines skipped
    int version = 0;                   // the version of a file's format, as the file gives it
    int readsVersion = 0;              // the newest version of that format this program reads
    std::vector<Message> cause{};      // a failure named as a message, worded in place of the detail;
                                       // a second one, where a text names two

    bool operator==(const Message&) const = default;
};

// An error that names its failure as a message too, so that the player reads it in their words;
// what() is its English.
class Failure : public std::runtime_error {
public:
    Failure(const std::string& english, Message message) : std::runtime_error(english), m_message(std::move(message)) {}
    const Message& message() const { return m_message; }

private:
    Message m_message;
};

}  // namespace talvoria::core
