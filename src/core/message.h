// What the game says: a text of the catalogue by its id, with the values it names.
#pragma once

#include <string>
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
    // Lines on standard error.
    ChoicesNotKept,
    ChoicesFileTooLarge,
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
    RecordsFault,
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
    ToolAlreadyHoldsOne,
    ToolAlreadyHoldsMany,
    ToolStoppedAtOne,
    ToolStoppedAtMany,
    ToolAddedOneBut,
    ToolAddedManyBut,
    ToolAddedOne,
    ToolAddedMany,
    ToolAddedOneSkipped,
    ToolAddedManySkipped,
    ToolNoSuchList,
    ToolExportEmpty,
    ToolExportBlank,
    ToolExportTooLong,
    ToolExportNotInCodePage,
    ToolExportControlCharacter,
    ToolCannotWrite,
    ToolStorageFault,
};

// A text with the values it names. Only the fields its catalogue entry names are read.
struct Message {
    Text text = Text::Title;
    int player = 0;           // a seat, 1 to 3
    std::string name{};       // a player's name
    std::string letter{};     // a called letter
    long long amount = 0;     // dollars
    int count = 0;            // a number of cells, rows or the like
    int round = 0;            // 1 to 3
    int row = 0;              // a row of the board, from 1
    int cell = 0;             // a cell of a row, from 1
    std::string phrase{};     // a puzzle's phrase
    std::string detail{};     // the description of a failure
    std::vector<int> tied{};  // the seats that share the highest total, in seat order
    std::string file{};       // a file's path as it was given
    int line = 0;             // a line of a file, from 1
    std::string list{};       // a puzzle list by its name on the command line: regular or bonus
    std::string argument{};   // a word of the command line
    long long number = 0;     // a phrase's number in its list, from 1
    std::string countFile{};  // the file that holds a puzzle list's count
    int skipped = 0;          // a number of lines skipped

    bool operator==(const Message&) const = default;
};

}  // namespace talvoria::core
