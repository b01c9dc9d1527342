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

    bool operator==(const Message&) const = default;
};

}  // namespace talvoria::core
