#include "core/catalogue.h"

#include <stdexcept>
#include <utility>

// Marks a text for Qt Linguist's lupdate, which finds every text of the catalogue here; the
// words themselves stay plain C++.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
// The same for English words that another text shares but translates differently.
// clang-format off
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(context, text, disambiguation) {text, disambiguation}
#endif
// A text with a count, whose translations give a form for each plural form of their language.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) Counted{text}
#endif
// clang-format on

namespace talvoria::core {
namespace {

using enum Field;

struct Counted {
    const char* source;
};

template <class... Fields> constexpr CatalogueEntry entry(Text text, Counted source, Fields... fields)
{
    CatalogueEntry out{.source = source.source, .fields = {fields...}, .text = text, .fieldCount = sizeof...(fields)};
    out.counted = true;
    for (const Field field : {fields...}) {
        if (field == Count || field == Seconds || field == Number) {
            out.countedBy = field;
            break;
        }
    }
    return out;
}

// The entry counted by another of its numbers than the first.
constexpr CatalogueEntry countedBy(CatalogueEntry entry, Field field)
{
    entry.countedBy = field;
    return entry;
}

// The entry with its English form for a count of one.
constexpr CatalogueEntry withOne(CatalogueEntry entry, const char* one)
{
    entry.one = one;
    return entry;
}

constexpr CatalogueEntry entry(Text text, const char* source)
{
    return {.source = source, .text = text};
}

struct Disambiguated {
    const char* source;
    const char* disambiguation;
};

template <class... Fields> constexpr CatalogueEntry entry(Text text, Disambiguated source, Fields... fields)
{
    return {.source = source.source,
            .fields = {fields...},
            .text = text,
            .fieldCount = sizeof...(fields),
            .disambiguation = source.disambiguation};
}

template <class... Fields> constexpr CatalogueEntry entry(Text text, const char* source, Fields... fields)
{
    return {.source = source, .fields = {fields...}, .text = text, .fieldCount = sizeof...(fields)};
}

// clang-format off
constexpr CatalogueEntry kEntries[] = {
    //: The title of the main window and of every dialog.
    entry(Text::Title, QT_TRANSLATE_NOOP("talvoria", "Talvoria")),
    //: %1 is the seat's number, 1 to 3.
    entry(Text::EnterName, QT_TRANSLATE_NOOP("talvoria", "Player %1, Please enter your name"), Player),
    //: The name of a player who typed none; %1 is the seat's number, 1 to 3.
    entry(Text::DefaultName, QT_TRANSLATE_NOOP("talvoria", "Player %1"), Player),
    //: %1 is the round, 1 to 3.
    entry(Text::PrepareRound, QT_TRANSLATE_NOOP("talvoria", "Prepare to start round %1"), Round),
    //: %1 is the seat's number of the player whose turn it is now.
    entry(Text::Turn, QT_TRANSLATE_NOOP("talvoria", "Player %1's Turn"), Player),
    //: The turn's clock ran out.
    entry(Text::TimeUp, QT_TRANSLATE_NOOP("talvoria", "Time Up")),
    //: A vowel costs 250 dollars of the round's money.
    entry(Text::NoMoneyForVowel, QT_TRANSLATE_NOOP("talvoria", "You don't have enouph money to buy a vowel")),
    //: After a spin only a consonant may be called.
    entry(Text::CannotSpinVowel, QT_TRANSLATE_NOOP("talvoria", "You can't spin a vowel")),
    entry(Text::OnlyBuyVowel, QT_TRANSLATE_NOOP("talvoria", "You can only buy a vowel")),
    //: %1 is the letter called.
    entry(Text::AlreadyChosen, QT_TRANSLATE_NOOP("talvoria", "%1 has already been chosen."), Letter),
    //: %1 is the letter called, which the phrase does not hold.
    entry(Text::NoSuchLetter, QT_TRANSLATE_NOOP("talvoria", "Sorry there are no %1's"), Letter),
    //: A typed letter the board writes as two letters (in German Ä as AE, ß as SS): %1 is the letter
    //: typed, %2 the board's letters for it. The turn goes on.
    entry(Text::LetterWrittenAs, QT_TRANSLATE_NOOP("talvoria", "The board writes %1 as %2: call one letter at a time."), Letter, Detail),
    //: A typed character that is no letter of the board (a digit, a sign): %1 is the character.
    //: Name the letters a player of the language may call. The turn goes on.
    entry(Text::NotABoardLetter, QT_TRANSLATE_NOOP("talvoria", "%1 is not a letter of the board: call one of the letters A to Z."), Letter),
    entry(Text::SolvePrompt, QT_TRANSLATE_NOOP("talvoria", "Solve the puzzle")),
    //: The title of the box that takes the whole phrase.
    entry(Text::SolveTitle, QT_TRANSLATE_NOOP("talvoria", "Solve")),
    //: %1 is the seat's number of the player who solved the puzzle.
    entry(Text::RoundWon, QT_TRANSLATE_NOOP("talvoria", "Player %1 Wins"), Player),
    //: After the third round, one message per player, in seat order: %1 is the player's final total,
    //: written as money. Word it as a final total (English shows the bare amount).
    entry(Text::FinalTotal, QT_TRANSLATE_NOOP3("talvoria", "%1", "a player's final total"), Amount),
    //: %1 and %2 are the seats' numbers of the tied players, %3 the total in dollars they share,
    //: %4 the seat's number of the player the draw sends on.
    entry(Text::TiedTwo, QT_TRANSLATE_NOOP("talvoria", "Players %1 and %2 are tied with $%3. A draw sends Player %4 to the Bonus Round."),
          FirstTied, SecondTied, Amount, Player),
    //: %1, %2 and %3 are the seats' numbers of the tied players, %4 the total in dollars they share,
    //: %5 the seat's number of the player the draw sends on.
    entry(Text::TiedThree, QT_TRANSLATE_NOOP("talvoria", "Players %1, %2 and %3 are tied with $%4. A draw sends Player %5 to the Bonus Round."),
          FirstTied, SecondTied, ThirdTied, Amount, Player),
    //: %1 is the seat's number of the player with the highest total.
    entry(Text::GameWon, QT_TRANSLATE_NOOP("talvoria", "Congratulations Player %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000"), Player),
    //: %1 is the player's name as it stands.
    entry(Text::RenamePrompt, QT_TRANSLATE_NOOP("talvoria", "Rename %1"), Name),
    //: %1 describes a failure to read or write a puzzle file.
    entry(Text::Closing, QT_TRANSLATE_NOOP("talvoria", "%1\r\nThe game cannot go on and will now close."), Detail),
    //: Told when a language is chosen in the Options menu: the windows keep the words they show.
    entry(Text::LanguageFromNextStart, QT_TRANSLATE_NOOP("talvoria", "The game speaks the chosen language from its next start.")),
    //: A wedge of the wheel that takes the round's money.
    entry(Text::Bankrupt, QT_TRANSLATE_NOOP("talvoria", "Bankcrupt")),
    //: A wedge of the wheel that passes the turn.
    entry(Text::LoseATurn, QT_TRANSLATE_NOOP("talvoria", "Lose a Turn")),
    entry(Text::EnterLetter, QT_TRANSLATE_NOOP("talvoria", "Enter a letter:")),
    entry(Text::EnterVowel, QT_TRANSLATE_NOOP("talvoria", "Enter a vowel:")),
    //: A button; & marks the access key.
    entry(Text::SpinButton, QT_TRANSLATE_NOOP("talvoria", "&SPIN")),
    //: A button; & marks the access key.
    entry(Text::BuyVowelButton, QT_TRANSLATE_NOOP("talvoria", "&BUY A VOWEL")),
    //: A button; & marks the access key.
    entry(Text::SolveButton, QT_TRANSLATE_NOOP("talvoria", "SO&LVE")),
    entry(Text::TimerCaption, QT_TRANSLATE_NOOP("talvoria", "Timer")),
    entry(Text::TotalMoneyCaption, QT_TRANSLATE_NOOP("talvoria", "Total Money:")),
    //: Starts with a space, as the caption is drawn.
    entry(Text::RoundMoneyCaption, QT_TRANSLATE_NOOP("talvoria", " Money this round")),
    entry(Text::FileMenu, QT_TRANSLATE_NOOP("talvoria", "&File")),
    entry(Text::EditPhrasesItem, QT_TRANSLATE_NOOP("talvoria", "&Edit Phrases")),
    entry(Text::ExitItem, QT_TRANSLATE_NOOP("talvoria", "E&xit")),
    entry(Text::OptionsMenu, QT_TRANSLATE_NOOP("talvoria", "&Options")),
    entry(Text::RenameMenu, QT_TRANSLATE_NOOP("talvoria", "Rename Players")),
    entry(Text::FitToWindowItem, QT_TRANSLATE_NOOP("talvoria", "&Fit to Window")),
    //: A menu of the clocks' paces.
    entry(Text::ClocksMenu, QT_TRANSLATE_NOOP("talvoria", "&Clocks")),
    //: The clocks' pace as designed.
    entry(Text::PaceNormal, QT_TRANSLATE_NOOP("talvoria", "Normal")),
    //: Every clock twice as long.
    entry(Text::PaceRelaxed, QT_TRANSLATE_NOOP("talvoria", "Relaxed")),
    //: Every clock three times as long.
    entry(Text::PaceUnhurried, QT_TRANSLATE_NOOP("talvoria", "Unhurried")),
    entry(Text::SoundItem, QT_TRANSLATE_NOOP("talvoria", "&Sound")),
    entry(Text::AnimationsItem, QT_TRANSLATE_NOOP("talvoria", "&Animations")),
    //: A menu of the languages the game speaks.
    entry(Text::LanguageMenu, QT_TRANSLATE_NOOP("talvoria", "&Language")),
    //: In the Language menu: the language the desktop is set to (LANGUAGE, LANG).
    entry(Text::SystemLanguageItem, QT_TRANSLATE_NOOP("talvoria", "System Language")),
    //: In the Language menu, each language is named in its own words: keep it as it stands.
    entry(Text::EnglishItem, QT_TRANSLATE_NOOP("talvoria", "English")),
    //: In the Language menu, each language is named in its own words: keep it as it stands.
    entry(Text::GermanItem, QT_TRANSLATE_NOOP("talvoria", "Deutsch")),
    //: In the Language menu, each language is named in its own words: keep it as it stands.
    entry(Text::FrenchItem, QT_TRANSLATE_NOOP("talvoria", "Français")),
    //: In the Language menu, each language is named in its own words: keep it as it stands.
    entry(Text::SpanishItem, QT_TRANSLATE_NOOP("talvoria", "Español")),
    //: Read by screen readers; %1 is the seat's number.
    entry(Text::SeatDescription, QT_TRANSLATE_NOOP("talvoria", "Seat %1"), Player),
    //: Read by screen readers; %1 is the seat's number.
    entry(Text::SeatWithTurnDescription, QT_TRANSLATE_NOOP("talvoria", "Seat %1, whose turn it is"), Player),
    //: Read by screen readers.
    entry(Text::WheelDescription, QT_TRANSLATE_NOOP("talvoria", "Wheel result")),
    //: Read by screen readers.
    entry(Text::LettersLeftDescription, QT_TRANSLATE_NOOP("talvoria", "Letters not yet called")),
    //: Read by screen readers.
    entry(Text::LetterBoxDescription, QT_TRANSLATE_NOOP("talvoria", "Letter to call")),
    //: Read by screen readers.
    entry(Text::SecondsLeftDescription, QT_TRANSLATE_NOOP("talvoria", "Seconds left")),
    //: Read by screen readers; %1 is the seat's number.
    entry(Text::TotalDescription, QT_TRANSLATE_NOOP("talvoria", "Player %1 total"), Player),
    //: Read by screen readers; %1 is the seat's number.
    entry(Text::RoundMoneyDescription, QT_TRANSLATE_NOOP("talvoria", "Player %1 money this round"), Player),
    //: Read by screen readers; %1 is the seat's number.
    entry(Text::NameDescription, QT_TRANSLATE_NOOP("talvoria", "Player %1 name"), Player),
    //: Read by screen readers for a cell of the board whose letter is hidden or that holds none.
    entry(Text::BlankCell, QT_TRANSLATE_NOOP("talvoria", "blank")),
    //: Read by screen readers; %1 is the board's row, %2 the cell in it, both from 1.
    entry(Text::CellPlace, QT_TRANSLATE_NOOP("talvoria", "Row %1, cell %2"), Row, Cell),
    //: Options menu: the players' names in the messages instead of their seats' numbers.
    entry(Text::PlayerNamesItem, QT_TRANSLATE_NOOP("talvoria", "Use Player &Names")),
    //: In the Clocks menu: no clock counts down at all.
    entry(Text::PaceOff, QT_TRANSLATE_NOOP("talvoria", "Off")),
    //: Options menu: stops every clock until a key or a click.
    entry(Text::PauseItem, QT_TRANSLATE_NOOP("talvoria", "&Pause")),
    //: Options menu: the game pauses whenever another program takes the keyboard.
    entry(Text::PauseWhenAwayItem, QT_TRANSLATE_NOOP("talvoria", "Pause &When Away")),
    entry(Text::HighContrastItem, QT_TRANSLATE_NOOP("talvoria", "High &Contrast")),
    //: Options menu: with Fit to Window, texts large enough to read across a room.
    entry(Text::RoomTextItem, QT_TRANSLATE_NOOP("talvoria", "Text for the &Room")),
    //: Shown over the board while the game is paused.
    entry(Text::PausedCaption, QT_TRANSLATE_NOOP("talvoria", "Paused")),
    //: Shown on the clock's face when the clocks are off; keep it short.
    entry(Text::ClockOffCaption, QT_TRANSLATE_NOOP3("talvoria", "Off", "the clock's face")),
    //: With Use Player Names; %1 is the name of the player whose turn it is now.
    entry(Text::NamedTurn, QT_TRANSLATE_NOOP("talvoria", "%1's Turn"), Name),
    //: With Use Player Names; %1 is the name of the player who solved the puzzle.
    entry(Text::NamedRoundWon, QT_TRANSLATE_NOOP("talvoria", "%1 Wins"), Name),
    //: With Use Player Names, after the third round: %1, %3, %5 are the names, %2, %4, %6 their totals in dollars.
    entry(Text::NamedTotals, QT_TRANSLATE_NOOP("talvoria", "Final totals:\r\n%1: $%2\r\n%3: $%4\r\n%5: $%6"),
          FirstName, FirstTotal, SecondName, SecondTotal, ThirdName, ThirdTotal),
    //: With Use Player Names; %1 and %2 are the tied players' names, %3 the total in dollars they share,
    //: %4 the name of the player the draw sends on.
    entry(Text::NamedTiedTwo, QT_TRANSLATE_NOOP("talvoria", "%1 and %2 are tied with $%3. A draw sends %4 to the Bonus Round."),
          FirstName, SecondName, Amount, Name),
    //: With Use Player Names; %1, %2 and %3 are the tied players' names, %4 the total in dollars they share,
    //: %5 the name of the player the draw sends on.
    entry(Text::NamedTiedThree, QT_TRANSLATE_NOOP("talvoria", "%1, %2 and %3 are tied with $%4. A draw sends %5 to the Bonus Round."),
          FirstName, SecondName, ThirdName, Amount, Name),
    //: With Use Player Names; %1 is the name of the player with the highest total.
    entry(Text::NamedGameWon, QT_TRANSLATE_NOOP("talvoria", "Congratulations %1. You won the game. Get ready for the Bonus Round with a chance to win $25,000"), Name),
    //: Spoken by screen readers; %1 is the player's name, %2 the amount in dollars the wheel stopped on.
    entry(Text::SpokenSpin, QT_TRANSLATE_NOOP("talvoria", "%1 spun %2."), Name, Amount),
    //: Spoken by screen readers; %1 is the player's name.
    entry(Text::SpokenSpinBankrupt, QT_TRANSLATE_NOOP("talvoria", "%1 spun Bankrupt and loses this round's money."), Name),
    //: Spoken by screen readers; %1 is the player's name.
    entry(Text::SpokenSpinLoseATurn, QT_TRANSLATE_NOOP("talvoria", "%1 spun Lose a Turn."), Name),
    //: Spoken by screen readers; %1 is the letter called, %2 the player's name, %3 the player's money this round.
    entry(Text::SpokenFoundOne, QT_TRANSLATE_NOOP("talvoria", "There is one %1; %2 has $%3 this round."), Letter, Name, Amount),
    //: Spoken by screen readers; %1 is how often the letter %2 is in the puzzle, %3 the player's name,
    //: %4 the player's money this round.
    entry(Text::SpokenFoundMany, QT_TRANSLATE_N_NOOP("talvoria", "There are %1 %2's; %3 has $%4 this round."), Count, Letter, Name, Amount),
    //: Spoken by screen readers; %1 is the letter called.
    entry(Text::SpokenNotThere, QT_TRANSLATE_NOOP("talvoria", "There is no %1 in the puzzle."), Letter),
    //: Spoken by screen readers; %1 is the name of the player whose turn it is now.
    entry(Text::SpokenTurn, QT_TRANSLATE_NOOP("talvoria", "The turn passes to %1."), Name),
    //: Spoken by screen readers; %1 is the seconds left on the clock.
    withOne(entry(Text::SpokenSecondsLeft, QT_TRANSLATE_N_NOOP("talvoria", "%1 seconds left."), Seconds), "%1 second left."),
    //: Spoken by screen readers; %1 is the round, %2 the name of the player who opens it, %3 the number of
    //: letters of each word of the puzzle, in order, parted by ListSeparator.
    entry(Text::SpokenRoundStart, QT_TRANSLATE_NOOP("talvoria", "Round %1, %2 opens; letters per word: %3."), Round, Name, Detail),
    //: Spoken by screen readers for a puzzle without letters; %1 is the round, %2 the name of the player who opens it.
    entry(Text::SpokenRoundStartBlank, QT_TRANSLATE_NOOP("talvoria", "Round %1, %2 opens; the board is blank."), Round, Name),
    //: Spoken by screen readers; %1 is the player's name, %2 the puzzle's phrase, %3 the player's total in dollars.
    entry(Text::SpokenSolved, QT_TRANSLATE_NOOP("talvoria", "%1 solves %2 and has $%3 in all."), Name, Phrase, Amount),
    //: Spoken by screen readers when the game pauses.
    entry(Text::SpokenPaused, QT_TRANSLATE_NOOP("talvoria", "Paused; press any key or click to go on.")),
    //: Options menu: who plays each seat, a person or the computer.
    entry(Text::ComputerPlayersMenu, QT_TRANSLATE_NOOP("talvoria", "Computer Pla&yers")),
    //: In Computer Players: the menu of one seat; %1 is the seat's number, 1 to 3, and the access key.
    entry(Text::SeatMenu, QT_TRANSLATE_NOOP("talvoria", "Seat &%1"), Player),
    //: A seat's menu: a person plays the seat.
    entry(Text::SeatPersonItem, QT_TRANSLATE_NOOP("talvoria", "&Person")),
    //: A seat's menu: the computer plays the seat, making mistakes a child would.
    entry(Text::SeatEasyItem, QT_TRANSLATE_NOOP("talvoria", "Computer, &Easy")),
    //: A seat's menu: the computer plays the seat, now and then missing the best move.
    entry(Text::SeatMediumItem, QT_TRANSLATE_NOOP("talvoria", "Computer, &Medium")),
    //: A seat's menu: the computer plays the seat as well as it can.
    entry(Text::SeatHardItem, QT_TRANSLATE_NOOP("talvoria", "Computer, &Hard")),
    //: Told when a seat's player is chosen during a game.
    entry(Text::SeatsFromNextGame, QT_TRANSLATE_NOOP("talvoria", "The seats are played as chosen from the next game.")),
    //: The name of the computer that plays seat 1: a short first name common in the language.
    entry(Text::ComputerFirstName, QT_TRANSLATE_NOOP("talvoria", "Ada")),
    //: The name of the computer that plays seat 2: a short first name common in the language.
    entry(Text::ComputerSecondName, QT_TRANSLATE_NOOP("talvoria", "Max")),
    //: The name of the computer that plays seat 3: a short first name common in the language.
    entry(Text::ComputerThirdName, QT_TRANSLATE_NOOP("talvoria", "Sam")),
    //: A computer player's name in messages and in what a screen reader hears; %1 is its name.
    entry(Text::ComputerName, QT_TRANSLATE_NOOP("talvoria", "%1 (computer)"), Name),
    //: A computer player's name on its seat, marked so that it shows without colour; %1 is its name.
    entry(Text::ComputerMark, QT_TRANSLATE_NOOP("talvoria", "◆ %1"), Name),
    //: Read by screen readers; %1 is the seat's number, %2 the computer's skill (SkillEasy...).
    entry(Text::ComputerNameDescription, QT_TRANSLATE_NOOP("talvoria", "Player %1 name, a computer player, %2"), Player, Detail),
    //: A computer player's skill, in the records and for screen readers.
    entry(Text::SkillEasy, QT_TRANSLATE_NOOP("talvoria", "easy")),
    //: A computer player's skill, in the records and for screen readers.
    entry(Text::SkillMedium, QT_TRANSLATE_NOOP("talvoria", "medium")),
    //: A computer player's skill, in the records and for screen readers.
    entry(Text::SkillHard, QT_TRANSLATE_NOOP("talvoria", "hard")),
    //: Shown on a computer's seat while it thinks over its move; keep it short.
    entry(Text::ThinkingCaption, QT_TRANSLATE_NOOP("talvoria", "thinking…")),
    //: Spoken by screen readers once a computer's turn begins; %1 is its name.
    entry(Text::SpokenThinking, QT_TRANSLATE_NOOP("talvoria", "%1 is thinking."), Name),
    //: In the Records window: a computer player's name, %1, with its skill, %2 (SkillEasy...).
    entry(Text::RecordsComputerName, QT_TRANSLATE_NOOP("talvoria", "%1 (computer, %2)"), Name, Detail),
    //: Between the items of a list read by screen readers (numbers, letters).
    entry(Text::ListSeparator, QT_TRANSLATE_NOOP("talvoria", ", ")),
    //: Between the parts of a description read by screen readers.
    entry(Text::GroupSeparator, QT_TRANSLATE_NOOP3("talvoria", "; ", "between the parts of a description")),
    //: Read by screen readers: what the board's stop of the Tab key is.
    entry(Text::BoardDescription, QT_TRANSLATE_NOOP("talvoria", "The board, word by word")),
    //: Read by screen readers; %1 is the word's number, %2 its cells parted by ListSeparator, each a letter or BlankCell.
    entry(Text::BoardWord, QT_TRANSLATE_NOOP("talvoria", "word %1: %2"), Count, Detail),
    //: Read by screen readers for a board without letters.
    entry(Text::BoardBlank, QT_TRANSLATE_NOOP("talvoria", "the board is blank")),
    //: Read by screen readers: what the status's stop of the Tab key is.
    entry(Text::StatusDescription, QT_TRANSLATE_NOOP("talvoria", "Whose turn, the clock, the wheel and the money")),
    //: Read by screen readers; %1 is the name of the player whose turn it is.
    entry(Text::StatusTurn, QT_TRANSLATE_NOOP("talvoria", "%1's turn"), Name),
    //: Read by screen readers; %1 is the seconds left on the turn's clock.
    withOne(entry(Text::StatusSeconds, QT_TRANSLATE_N_NOOP("talvoria", "%1 seconds left"), Seconds), "%1 second left"),
    //: Read by screen readers.
    entry(Text::StatusClockOff, QT_TRANSLATE_NOOP("talvoria", "the clock is off")),
    //: Read by screen readers.
    entry(Text::StatusPaused, QT_TRANSLATE_NOOP("talvoria", "paused")),
    //: Read by screen readers; %1 is the wheel's result as its label shows it.
    entry(Text::StatusWheel, QT_TRANSLATE_NOOP("talvoria", "wheel %1"), Detail),
    //: Read by screen readers; %1 is a player's name, %2 the money this round, %3 the total, both in dollars.
    entry(Text::StatusMoney, QT_TRANSLATE_NOOP("talvoria", "%1 $%2 this round, $%3 in all"), Name, Amount, Total),
    entry(Text::BonusTitle, QT_TRANSLATE_NOOP("talvoria", "Bonus Round")),
    //: As the bonus round opens: %1 is the total the winner brings to it, written as money. Word it
    //: as that total (English shows the bare amount).
    entry(Text::BonusCarried, QT_TRANSLATE_NOOP3("talvoria", "%1", "the total carried into the bonus round"), Amount),
    //: The bonus round shows these letters for free.
    entry(Text::FreeLettersCaption, QT_TRANSLATE_NOOP("talvoria", "Here are the R,S,T,L,N, and E's")),
    //: The caption of each of the three consonant boxes.
    entry(Text::EnterConsonant, QT_TRANSLATE_NOOP("talvoria", "Enter a constanint :")),
    //: The caption of the bonus round's vowel box.
    entry(Text::EnterBonusVowel, QT_TRANSLATE_NOOP("talvoria", "Enter a vowel :")),
    entry(Text::DoneButton, QT_TRANSLATE_NOOP("talvoria", "Done")),
    entry(Text::BoxesRefused, QT_TRANSLATE_NOOP("talvoria", "Please enter your three constinants in the first three boxes and your vowel in the last.")),
    //: %1 is the grand total in dollars, the prize included.
    entry(Text::BonusWon, QT_TRANSLATE_NOOP("talvoria", "You Win $25,000\n\rYour grand total is $%1"), Amount),
    //: %1 is the bonus puzzle's phrase, %2 the total in dollars the player keeps.
    entry(Text::BonusLost, QT_TRANSLATE_NOOP("talvoria", "You lose\r\nThe word was %1\r\nYou still won $%2"), Phrase, Amount),
    entry(Text::PlayAgain, QT_TRANSLATE_NOOP("talvoria", "Do you wish to play again?")),
    //: Read by screen readers; %1 is the box's number, 1 to 3.
    entry(Text::ConsonantDescription, QT_TRANSLATE_NOOP("talvoria", "Consonant %1"), Count),
    //: Read by screen readers.
    entry(Text::VowelDescription, QT_TRANSLATE_NOOP("talvoria", "Vowel")),
    //: Read by screen readers.
    entry(Text::AnswerDescription, QT_TRANSLATE_NOOP("talvoria", "Your answer")),
    //: Read by screen readers: what each of the bonus round's four boxes takes.
    entry(Text::BoxDescription, QT_TRANSLATE_NOOP("talvoria", "One letter")),
    //: Read by screen readers: the name of the box for the whole bonus phrase.
    entry(Text::AnswerName, QT_TRANSLATE_NOOP("talvoria", "Bonus answer")),
    //: Spoken by screen readers; %1 is the number of cells the free letters show.
    withOne(entry(Text::SpokenFreeLetters, QT_TRANSLATE_N_NOOP("talvoria", "R, S, T, L, N and E show on %1 cells."), Count), "R, S, T, L, N and E show on %1 cell."),
    //: Spoken by screen readers; %1 is the chosen letters, %2 the number of cells they show, %3 the seconds to answer.
    withOne(entry(Text::SpokenChosenLetters, QT_TRANSLATE_N_NOOP("talvoria", "%1 show on %2 more cells; you have %3 seconds to type the answer."), Letter, Count, Seconds), "%1 show on %2 more cell; you have %3 seconds to type the answer."),
    //: Spoken by screen readers with the clocks off; %1 is the chosen letters, %2 the number of cells they show.
    withOne(entry(Text::SpokenChosenLettersUntimed, QT_TRANSLATE_N_NOOP("talvoria", "%1 show on %2 more cells; type the answer, the clock is off."), Letter, Count), "%1 show on %2 more cell; type the answer, the clock is off."),
    entry(Text::EditorTitle, QT_TRANSLATE_NOOP("talvoria", "Edit Phrases")),
    entry(Text::ExistingPhrases, QT_TRANSLATE_NOOP("talvoria", "Existing Phrases")),
    entry(Text::ExistingRegular, QT_TRANSLATE_NOOP("talvoria", "Existing Regular Puzzles")),
    entry(Text::ExistingBonus, QT_TRANSLATE_NOOP("talvoria", "Existing Bonus Puzzles")),
    //: %1 is the number of cells of the list's board; "chr." stands for characters.
    entry(Text::PhraseToAdd, QT_TRANSLATE_N_NOOP("talvoria", "Phrase to Add  (%1 chr. Max)"), Count),
    entry(Text::AddButton, QT_TRANSLATE_NOOP("talvoria", "Add It")),
    entry(Text::CloseButton, QT_TRANSLATE_NOOP("talvoria", "Close")),
    entry(Text::EditMenu, QT_TRANSLATE_NOOP("talvoria", "&Edit")),
    //: In the Edit menu: replace a regular puzzle.
    entry(Text::RegularPuzzlesItem, QT_TRANSLATE_NOOP("talvoria", "&Regular Puzzles")),
    //: In the Edit menu: replace a bonus puzzle.
    entry(Text::BonusPuzzlesItem, QT_TRANSLATE_NOOP("talvoria", "&Bonus Puzzles")),
    entry(Text::ViewMenu, QT_TRANSLATE_NOOP("talvoria", "&View")),
    //: In the View menu: show the regular puzzles.
    entry(Text::ViewRegularItem, QT_TRANSLATE_NOOP("talvoria", "Regular Puzzles")),
    //: In the View menu: show the bonus puzzles.
    entry(Text::ViewBonusItem, QT_TRANSLATE_NOOP("talvoria", "Bonus Puzzles")),
    entry(Text::KeepWordsWholeItem, QT_TRANSLATE_NOOP("talvoria", "Keep &Words Whole")),
    //: Read by screen readers.
    entry(Text::ExistingDescription, QT_TRANSLATE_NOOP("talvoria", "Existing phrases")),
    //: Read by screen readers.
    entry(Text::PhraseToAddDescription, QT_TRANSLATE_NOOP("talvoria", "Phrase to add")),
    //: Read by screen readers; %1 is the board's rows, each as RowDescription says it.
    entry(Text::PhraseRowsDescription, QT_TRANSLATE_NOOP("talvoria", "Phrase to add, on the board as: %1"), Detail),
    //: Read by screen readers; %1 is the row's number, %2 its letters.
    entry(Text::RowDescription, QT_TRANSLATE_NOOP("talvoria", "row %1 \"%2\""), Row, Phrase),
    //: Read by screen readers; %1 is the row's number.
    entry(Text::EmptyRowDescription, QT_TRANSLATE_NOOP("talvoria", "row %1 empty"), Row),
    //: Read by screen readers for a board of one row; %1 is its letters.
    entry(Text::OnlyRowDescription, QT_TRANSLATE_NOOP("talvoria", "\"%1\""), Phrase),
    //: Read by screen readers for an empty board of one row.
    entry(Text::EmptyOnlyRowDescription, QT_TRANSLATE_NOOP("talvoria", "empty")),
    //: Between two rows in PhraseRowsDescription.
    entry(Text::RowSeparator, QT_TRANSLATE_NOOP3("talvoria", "; ", "between two rows of the board")),
    //: The add box's tooltip, above the board's rows.
    entry(Text::PhraseRowsTip, QT_TRANSLATE_NOOP("talvoria", "As the board will show it:")),
    entry(Text::CopyItem, QT_TRANSLATE_NOOP("talvoria", "&Copy")),
    entry(Text::SelectAllItem, QT_TRANSLATE_NOOP("talvoria", "Select All")),
    //: Asks for the number of the puzzle to replace, as the listing numbers it.
    entry(Text::EditPrompt, QT_TRANSLATE_NOOP("talvoria", "What phrase do you want to edit?")),
    //: %1 is the phrase that a new one is to replace.
    entry(Text::ReplacePrompt, QT_TRANSLATE_NOOP("talvoria", "The old puzzle: %1\n\r\n\rNew Puzzle:"), Phrase),
    entry(Text::ListBusy, QT_TRANSLATE_NOOP("talvoria", "Another program is changing the puzzle list. Nothing was stored; try again in a moment.")),
    entry(Text::TypePhraseFirst, QT_TRANSLATE_NOOP("talvoria", "Type a phrase first.")),
    //: %1 is the number of cells of the list's board.
    entry(Text::PhraseTooLong, QT_TRANSLATE_N_NOOP("talvoria", "That phrase is longer than the %1 cells of the board."), Count),
    entry(Text::PhraseNotInCodePage, QT_TRANSLATE_NOOP("talvoria", "That phrase holds a character the puzzle files cannot store.")),
    entry(Text::PhraseControlCharacter, QT_TRANSLATE_NOOP("talvoria", "That phrase holds a character the board cannot show.")),
    entry(Text::ListFull, QT_TRANSLATE_NOOP("talvoria", "The puzzle list is full: it holds 16,777,216 puzzles, the most a list can hold. Nothing was stored.")),
    //: %1 says why no lock works on these files.
    entry(Text::ListCannotBeLocked, QT_TRANSLATE_NOOP("talvoria", "The puzzle files cannot be locked here, so nothing was stored: %1"), Detail),
    //: %1 lists the characters, such as - or '.
    entry(Text::UncallableStored, QT_TRANSLATE_NOOP("talvoria", "The phrase was stored, but no letter call can show %1 on the board: those cells stay hidden until the puzzle is solved."), Letter),
    //: Below the add box's rows; %1 lists the characters, such as - or '.
    entry(Text::UncallablePreview, QT_TRANSLATE_NOOP("talvoria", "No letter call can show %1."), Letter),
    //: Spoken by screen readers; %1 is the new phrase's number in its list, %2 the phrase.
    entry(Text::SpokenAdded, QT_TRANSLATE_NOOP("talvoria", "Added as phrase %1: %2."), Count, Phrase),
    //: Spoken by screen readers; %1 is the phrase's number in its list, %2 the phrase now stored there.
    entry(Text::SpokenReplaced, QT_TRANSLATE_NOOP("talvoria", "Phrase %1 is now %2."), Count, Phrase),
    //: Spoken by screen readers: a line of the listing the arrow keys moved to.
    //: %1 is the line as the listing shows it: its number and its phrase.
    entry(Text::SpokenLine, QT_TRANSLATE_NOOP3("talvoria", "%1", "a line of the editor's listing"), Phrase),
    //: A line on standard error; %1 is the settings file.
    entry(Text::ChoicesNotKept, QT_TRANSLATE_NOOP("talvoria", "talvoria: the choices cannot be kept in %1; they hold until the game ends"), Detail),
    //: A line on standard error; %1 is the settings file.
    entry(Text::ChoicesFileTooLarge, QT_TRANSLATE_NOOP("talvoria", "talvoria: %1 is larger than 1 MB and is not read; the game starts with the usual choices"), Detail),
    //: A line on standard error: the game found no sound device.
    entry(Text::SilentNoOutput, QT_TRANSLATE_NOOP("talvoria", "talvoria: no audio output was found; the game plays without sound")),
    //: A line on standard error.
    entry(Text::SilentOutputNotSetUp, QT_TRANSLATE_NOOP("talvoria", "talvoria: the audio output could not be set up; the game plays without sound")),
    //: A line on standard error.
    entry(Text::SilentSoundsRefused, QT_TRANSLATE_NOOP("talvoria", "talvoria: the audio output refused the sounds; the game plays without sound")),
    //: A line on standard error: the sound device or server went away while the game ran.
    entry(Text::SilentOutputLost, QT_TRANSLATE_NOOP("talvoria", "talvoria: the audio output was lost; the game plays without sound")),
    //: A line on standard error; %1 lists the folders looked in.
    entry(Text::SilentSoundsNotFound, QT_TRANSLATE_NOOP("talvoria", "talvoria: the sounds were not found in %1; the game plays without sound"), Detail),
    //: A line on standard error; %1 is a sound file of the game.
    entry(Text::SilentClipCannotBeOpened, QT_TRANSLATE_NOOP("talvoria", "talvoria: %1 cannot be opened; the game plays without sound"), File),
    //: A line on standard error; %1 is a sound file of the game.
    entry(Text::SilentClipNotWav, QT_TRANSLATE_NOOP("talvoria", "talvoria: %1 is not a WAV file; the game plays without sound"), File),
    //: A line on standard error; %1 is a sound file of the game, cut short.
    entry(Text::SilentClipEndsInsideChunk, QT_TRANSLATE_NOOP("talvoria", "talvoria: %1 ends inside a chunk; the game plays without sound"), File),
    //: A line on standard error; %1 is a sound file of the game.
    entry(Text::SilentClipNotPcm, QT_TRANSLATE_NOOP("talvoria", "talvoria: %1 does not hold 16-bit PCM in one or two channels; the game plays without sound"), File),
    //: In the File menu: opens the records of finished games.
    entry(Text::RecordsItem, QT_TRANSLATE_NOOP("talvoria", "&Records")),
    entry(Text::RecordsTitle, QT_TRANSLATE_NOOP("talvoria", "Records")),
    entry(Text::RecordsNotKept, QT_TRANSLATE_NOOP("talvoria", "Records are not kept in this run.")),
    //: Read by screen readers: the name of a table.
    entry(Text::BestGamesName, QT_TRANSLATE_NOOP("talvoria", "Best games")),
    //: Read by screen readers.
    entry(Text::BestGamesDescription, QT_TRANSLATE_NOOP("talvoria", "The ten highest grand totals: rank, name, grand total and date")),
    //: Read by screen readers: the name of a table.
    entry(Text::BonusWinsName, QT_TRANSLATE_NOOP("talvoria", "Bonus wins")),
    //: Read by screen readers.
    entry(Text::BonusWinsDescription, QT_TRANSLATE_NOOP("talvoria", "Every bonus round won, newest first: name, puzzle, grand total and date")),
    //: Read by screen readers: the name of a table.
    entry(Text::PlayersName, QT_TRANSLATE_NOOP("talvoria", "Players")),
    //: Read by screen readers.
    entry(Text::PlayersDescription, QT_TRANSLATE_NOOP("talvoria", "Each name's games played, rounds won, bonus rounds won and best total")),
    //: A column of the best games.
    entry(Text::RankColumn, QT_TRANSLATE_NOOP("talvoria", "Rank")),
    //: A column: a player's name.
    entry(Text::NameColumn, QT_TRANSLATE_NOOP("talvoria", "Name")),
    //: A column: dollars, the bonus prize included.
    entry(Text::GrandTotalColumn, QT_TRANSLATE_NOOP("talvoria", "Grand total")),
    //: A column: when the game ended.
    entry(Text::DateColumn, QT_TRANSLATE_NOOP("talvoria", "Date")),
    //: A column: the bonus round's phrase.
    entry(Text::PuzzleColumn, QT_TRANSLATE_NOOP("talvoria", "Puzzle")),
    entry(Text::GamesPlayedColumn, QT_TRANSLATE_NOOP("talvoria", "Games played")),
    entry(Text::RoundsWonColumn, QT_TRANSLATE_NOOP("talvoria", "Rounds won")),
    entry(Text::BonusRoundsWonColumn, QT_TRANSLATE_NOOP("talvoria", "Bonus rounds won")),
    entry(Text::BestTotalColumn, QT_TRANSLATE_NOOP("talvoria", "Best total")),
    entry(Text::NoBestGames, QT_TRANSLATE_NOOP("talvoria", "No bonus round has been played to its end yet.")),
    entry(Text::NoBonusWins, QT_TRANSLATE_NOOP("talvoria", "No bonus round has been won yet.")),
    entry(Text::NoPlayers, QT_TRANSLATE_NOOP("talvoria", "No game has been kept yet.")),
    //: A tab; & marks the access key.
    entry(Text::BestGamesTab, QT_TRANSLATE_NOOP("talvoria", "Best &Games")),
    //: A tab; & marks the access key.
    entry(Text::BonusWinsTab, QT_TRANSLATE_NOOP("talvoria", "&Bonus Wins")),
    //: A tab; & marks the access key.
    entry(Text::PlayersTab, QT_TRANSLATE_NOOP("talvoria", "&Players")),
    //: A button; & marks the access key.
    entry(Text::ClearRecordsButton, QT_TRANSLATE_NOOP("talvoria", "C&lear Records")),
    //: A button; & marks the access key.
    entry(Text::CloseRecordsButton, QT_TRANSLATE_NOOP("talvoria", "&Close")),
    //: Shown for a player who kept an empty name.
    entry(Text::NoName, QT_TRANSLATE_NOOP("talvoria", "(no name)")),
    entry(Text::ClearRecordsQuestion, QT_TRANSLATE_NOOP("talvoria", "Clear the records of every finished game?\r\nThey cannot be brought back.")),
    //: %1 is the records' file, %2 SQLite's own words (in English) for the failure; the game goes on.
    entry(Text::RecordsLocked, QT_TRANSLATE_NOOP("talvoria", "%1: is locked by another program (%2)\r\nThe game goes on without keeping records."), File, Detail),
    //: %1 is the records' file, %2 SQLite's own words (in English) for the failure; the game goes on.
    entry(Text::RecordsDamaged, QT_TRANSLATE_NOOP("talvoria", "%1: is damaged (%2)\r\nThe game goes on without keeping records."), File, Detail),
    //: %1 is the records' file, %2 SQLite's own words (in English) for the failure; the game goes on.
    entry(Text::RecordsReadOnly, QT_TRANSLATE_NOOP("talvoria", "%1: cannot be written (%2)\r\nThe game goes on without keeping records."), File, Detail),
    //: %1 is the records' file, %2 SQLite's own words (in English) for the failure; the game goes on.
    entry(Text::RecordsDiskFull, QT_TRANSLATE_NOOP("talvoria", "%1: cannot be written: the disk is full (%2)\r\nThe game goes on without keeping records."), File, Detail),
    //: %1 is the records' file, %2 SQLite's own words (in English) for the failure; the game goes on.
    entry(Text::RecordsCannotBeOpened, QT_TRANSLATE_NOOP("talvoria", "%1: cannot be opened (%2)\r\nThe game goes on without keeping records."), File, Detail),
    //: %1 is the records' file, %2 SQLite's own words (in English) for the failure; the game goes on.
    entry(Text::RecordsCannotBeUsed, QT_TRANSLATE_NOOP("talvoria", "%1: cannot be used (%2)\r\nThe game goes on without keeping records."), File, Detail),
    //: %1 is the records' file, %2 the version of the records it holds, %3 the newest version this game reads.
    entry(Text::RecordsNewerVersion, QT_TRANSLATE_NOOP("talvoria", "%1: was written by a newer version of Talvoria (records version %2; this version reads version %3)\r\nThe game goes on without keeping records."),
          File, Version, ReadsVersion),
    //: %1 is the records' file; leave libqt6sql6-sqlite, the package to install, as it stands.
    entry(Text::RecordsNoDriver, QT_TRANSLATE_NOOP("talvoria", "%1: cannot be opened: Qt's SQLite driver is not installed (libqt6sql6-sqlite)\r\nThe game goes on without keeping records."), File),
    //: %1 is the records' file, %2 the system's description of the failure; the game goes on.
    entry(Text::RecordsCannotBeCreated, QT_TRANSLATE_NOOP("talvoria", "%1: cannot be created: %2\r\nThe game goes on without keeping records."), File, Detail),
    //: %1 is the records' file, %2 the system's description of the failure; the game goes on.
    entry(Text::RecordsCannotBeWritten, QT_TRANSLATE_NOOP("talvoria", "%1: cannot be written: %2\r\nThe game goes on without keeping records."), File, Detail),
    //: The game's --help. Leave the command lines, the options, the file names and
    //: $XDG_CONFIG_HOME as they stand: they are what is typed. Options is the menu of the game.
    entry(Text::GameHelp, QT_TRANSLATE_NOOP("talvoria",
          "Usage: talvoria [--help | --version]\n"
          "\n"
          "Plays Talvoria, the word-puzzle game for three players at one computer, on the\n"
          "puzzle files of the current folder (stats.dat and words.dat for the regular\n"
          "list, pstats.dat and bonus.dat for the bonus list), creating any that are\n"
          "missing as empty files. talvoria-launch starts it in your data folder with the\n"
          "starter puzzles.\n"
          "\n"
          "Options:\n"
          "  -h, --help     show this text and exit\n"
          "      --version  show the version and exit\n"
          "\n"
          "The choices of the Options menu are kept in $XDG_CONFIG_HOME/talvoria/talvoria.ini\n"
          "(else ~/.config/talvoria/talvoria.ini).\n")),
    //: After a mistake on the command line; leave the command as it stands.
    entry(Text::GameTryHelp, QT_TRANSLATE_NOOP("talvoria", "Try 'talvoria --help'.")),
    //: %1 is the option as it was typed.
    entry(Text::GameUnknownOption, QT_TRANSLATE_NOOP3("talvoria", "unknown option '%1'", "the game's command line"), Argument),
    //: %1 is the argument as it was typed; the game takes no file or other argument.
    entry(Text::GameUnexpectedArgument, QT_TRANSLATE_NOOP("talvoria", "unexpected argument '%1': the game takes none"), Argument),
    //: The puzzle tool's --help. Leave the command lines, the commands, the options, regular,
    //: bonus, FILE and the file names as they stand: they are what is typed.
    entry(Text::ToolHelp, QT_TRANSLATE_NOOP("talvoria",
          "Usage: talvoria-puzzles list regular|bonus\n"
          "       talvoria-puzzles import [--if-empty] [--language CODE] regular|bonus FILE\n"
          "       talvoria-puzzles export [--language CODE] regular|bonus\n"
          "       talvoria-puzzles --help | --version\n"
          "\n"
          "Works on the puzzle files of the current folder (stats.dat and words.dat for the\n"
          "regular list, pstats.dat and bonus.dat for the bonus list).\n"
          "\n"
          "Commands:\n"
          "  list      print the phrases, numbered from 1\n"
          "  import    append each line of FILE (UTF-8) as a phrase, upper-cased; regular\n"
          "            phrases are laid on the rows of the board, blank lines are passed over\n"
          "  export    print one phrase a line, as import reads it back: its words, or the\n"
          "            phrase in double quotes when import would not store its words the\n"
          "            same way (words that are not laid on the rows as import lays them)\n"
          "\n"
          "Options:\n"
          "  --if-empty  import only into a list that holds no phrase yet: of several\n"
          "              imports started at once, one stores and the others store nothing\n"
          "  --language CODE\n"
          "              the language of the list: en, de, fr or es (the game's, unless\n"
          "              given); import writes each phrase in the board's letters of the\n"
          "              language (in German Ä as AE, ß as SS; in French without accents;\n"
          "              in Spanish with Ñ), and export reads them back the same way\n"
          "  --help      show this text and exit\n"
          "  --version   show the version and exit\n"
          "\n"
          "A line that starts with a double quote is stored exactly as it stands between the\n"
          "quotes, neither upper-cased nor laid; in it \\\\ is a backslash, \\\" a double quote\n"
          "and \\xHH the character stored as the byte HH in Windows-1252. Every phrase, quoted\n"
          "or not, must be one the editor would store: not blank, no longer than the board\n"
          "(52 cells, 20 for the bonus list), with no tab or other control character; a line\n"
          "that is not is skipped, with its line number. Import warns of a character that no\n"
          "letter call can show, and stores the phrase all the same. Import checks every line\n"
          "first, then stores the phrases in one go; should writing the puzzle files fail, it\n"
          "says how many phrases were added, and those are kept. Export, then import into an\n"
          "empty folder, gives back every phrase of the list as it was stored; export names\n"
          "each stored phrase that import would refuse.\n")),
    //: After a mistake on the command line; leave the command as it stands.
    entry(Text::ToolTryHelp, QT_TRANSLATE_NOOP("talvoria", "Try 'talvoria-puzzles --help'.")),
    //: %1 is the option as it was typed.
    entry(Text::ToolUnknownOption, QT_TRANSLATE_NOOP3("talvoria", "unknown option '%1'", "the puzzle tool's command line"), Argument),
    //: Run with no command (list, import or export) and no list (regular or bonus).
    entry(Text::ToolNoCommand, QT_TRANSLATE_NOOP("talvoria", "a command and a list are needed")),
    //: %1 is the command as it was typed; list, import and export are typed as they stand.
    entry(Text::ToolUnknownCommand, QT_TRANSLATE_NOOP("talvoria", "unknown command '%1': use list, import or export"), Argument),
    //: %1 is the command (list, import or export); regular and bonus are typed as they stand.
    entry(Text::ToolNoList, QT_TRANSLATE_NOOP("talvoria", "%1 needs a list: regular or bonus"), Argument),
    //: %1 is the list as it was typed; regular and bonus are typed as they stand.
    entry(Text::ToolUnknownList, QT_TRANSLATE_NOOP("talvoria", "unknown list '%1': use regular or bonus"), Argument),
    //: "import" is the command and FILE the word of the usage text.
    entry(Text::ToolImportNeedsFile, QT_TRANSLATE_NOOP("talvoria", "import needs one FILE")),
    entry(Text::ToolTooManyArguments, QT_TRANSLATE_NOOP("talvoria", "too many arguments")),
    //: --if-empty is an option and import a command: both typed as they stand.
    entry(Text::ToolIfEmptyWithImport, QT_TRANSLATE_NOOP("talvoria", "--if-empty goes with import only")),
    //: %1 is the language as it was typed after --language; the codes en, de, fr and es are typed as they stand.
    entry(Text::ToolUnknownLanguage, QT_TRANSLATE_NOOP("talvoria", "--language takes en, de, fr or es, not '%1'"), Argument),
    //: %1 is a file to import.
    entry(Text::ToolCannotOpen, QT_TRANSLATE_NOOP("talvoria", "cannot open %1"), File),
    //: %1 is what was given as the file to import.
    entry(Text::ToolIsAFolder, QT_TRANSLATE_NOOP("talvoria", "%1 is a folder, not a file"), File),
    //: %1 is a file to import, %2 the system's description of the failure.
    entry(Text::ToolCannotRead, QT_TRANSLATE_NOOP("talvoria", "cannot read %1: %2"), File, Detail),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it.
    entry(Text::ToolNotUtf8, QT_TRANSLATE_NOOP("talvoria", "%1:%2: the file is not UTF-8 text; nothing was imported"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it. The line was not imported.
    entry(Text::ToolSkippedWordsDoNotFit, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the words do not fit on the rows of the board"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it. %3 is the number of cells.
    entry(Text::ToolSkippedTooLong, QT_TRANSLATE_N_NOOP("talvoria", "%1:%2: skipped: the phrase is longer than the %3 cells of the board"), File, Line, Count),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it.
    entry(Text::ToolSkippedLineBlank, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the line holds nothing but spaces"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it. The puzzle files store the characters of Windows-1252 only.
    entry(Text::ToolSkippedLineNotInCodePage, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the line holds a character the puzzle files cannot store"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it. A tab or another control character.
    entry(Text::ToolSkippedLineControlCharacter, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the line holds a character the board cannot show"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it. A line that starts with a double quote holds a quoted phrase.
    entry(Text::ToolSkippedNoClosingQuote, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the quoted phrase has no closing quote"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it. Leave the escapes \\, \" and \xHH as they stand.
    entry(Text::ToolSkippedBadEscape, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the quoted phrase holds an escape other than \\\\, \\\" and \\xHH"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it.
    entry(Text::ToolSkippedAfterClosingQuote, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the line goes on after the closing quote"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it.
    entry(Text::ToolSkippedEmptyQuote, QT_TRANSLATE_NOOP("talvoria", "%1:%2: skipped: the quoted phrase is empty"), File, Line),
    //: %1 is the file, %2 the line number: keep "%1:%2: " at the start, as compilers write it. %3 lists the characters, each in quotes.
    entry(Text::ToolUncallable, QT_TRANSLATE_NOOP("talvoria", "%1:%2: warning: no letter call can show %3; stored all the same"), File, Line, Letter),
    //: The last two of a list of characters: %1 the ones before, %2 the last one.
    entry(Text::ToolCharactersOr, QT_TRANSLATE_NOOP("talvoria", "%1 or %2"), Detail, Letter),
    //: Two characters of a list that goes on: %1 the one before, %2 the rest of the list.
    entry(Text::ToolCharactersComma, QT_TRANSLATE_NOOP("talvoria", "%1, %2"), Detail, Letter),
    //: %1 is the list: regular or bonus, as typed on the command line.
    entry(Text::ToolWaitingForList, QT_TRANSLATE_NOOP("talvoria", "another program is changing the %1 list; waiting for it to finish"), List),
    //: %1 is the list (regular or bonus, as typed), %2 its number of phrases.
    withOne(entry(Text::ToolAlreadyHolds, QT_TRANSLATE_N_NOOP("talvoria", "The %1 list already holds %2 phrases; nothing was imported."), List, Count), "The %1 list already holds %2 phrase; nothing was imported."),
    //: %1:%2 is the file and the line of the phrase that was not stored, %3 the phrases stored, %4 why.
    withOne(entry(Text::ToolStoppedAt, QT_TRANSLATE_N_NOOP("talvoria", "stopped at %1:%2 with %3 phrases added: %4"), File, Line, Count, Detail), "stopped at %1:%2 with %3 phrase added: %4"),
    //: %1 is the phrases stored, %2 why the puzzle files failed after them.
    withOne(entry(Text::ToolAddedBut, QT_TRANSLATE_N_NOOP("talvoria", "%1 phrases added, but: %2"), Count, Detail), "%1 phrase added, but: %2"),
    //: %1 is the number of phrases imported.
    withOne(entry(Text::ToolAdded, QT_TRANSLATE_N_NOOP("talvoria", "Added %1 phrases."), Count), "Added %1 phrase."),
    //: %1 is the number of phrases imported, %2 the lines skipped.
    withOne(entry(Text::ToolAddedSkipped, QT_TRANSLATE_N_NOOP("talvoria", "Added %1 phrases, skipped %2."), Count, Skipped), "Added %1 phrase, skipped %2."),
    //: %1 is the list (regular or bonus, as typed), %2 and %3 its two files.
    entry(Text::ToolNoSuchList, QT_TRANSLATE_NOOP("talvoria", "this folder holds no %1 list (no %2, no %3); nothing was created"), List, CountFile, File),
    //: %1 is the phrase's number in the list; its exported line would not be imported.
    entry(Text::ToolExportEmpty, QT_TRANSLATE_NOOP("talvoria", "phrase %1 is empty; import would skip its line"), Number),
    //: %1 is the phrase's number in the list.
    entry(Text::ToolExportBlank, QT_TRANSLATE_NOOP("talvoria", "phrase %1 holds nothing but spaces; import would skip its line"), Number),
    //: %1 is the phrase's number in the list, %2 the number of cells.
    countedBy(entry(Text::ToolExportTooLong, QT_TRANSLATE_N_NOOP("talvoria", "phrase %1 is longer than the %2 cells of the board; import would skip its line"), Number, Count), Count),
    //: %1 is the phrase's number in the list.
    entry(Text::ToolExportNotInCodePage, QT_TRANSLATE_NOOP("talvoria", "phrase %1 holds a character the puzzle files cannot store; import would skip its line"), Number),
    //: %1 is the phrase's number in the list; a tab or another control character.
    entry(Text::ToolExportControlCharacter, QT_TRANSLATE_NOOP("talvoria", "phrase %1 holds a character the board cannot show; import would skip its line"), Number),
    //: %1 is the system's description of the failure; the listing was cut short.
    entry(Text::ToolCannotWrite, QT_TRANSLATE_NOOP("talvoria", "cannot write the phrases: %1"), Detail),
    //: %1 describes a failure to read or write a puzzle file.
    entry(Text::ToolStorageFault, QT_TRANSLATE_NOOP3("talvoria", "%1", "the puzzle tool's puzzle file fault"), Detail),
    //: A puzzle file's failure: %1 is the file, %2 the record's number, %3 why it failed.
    entry(Text::StorageAtRecord, QT_TRANSLATE_NOOP("talvoria", "%1, record %2: %3"), File, Number, Detail),
    //: A puzzle file's failure: %1 is the file, %2 why it failed.
    entry(Text::StorageOfFile, QT_TRANSLATE_NOOP("talvoria", "%1: %2"), File, Detail),
    //: Why a puzzle file failed, in the system's own words.
    entry(Text::StorageReason, QT_TRANSLATE_NOOP3("talvoria", "%1", "the system's reason"), Detail),
    //: Why a record of a puzzle file cannot be read: %1 is the number its tag holds.
    entry(Text::StorageUnknownTag, QT_TRANSLATE_NOOP("talvoria", "unknown tag %1"), Number),
    //: Why a record of a puzzle file cannot be read: the file is cut short.
    entry(Text::StorageEndsInsideTag, QT_TRANSLATE_NOOP("talvoria", "the file ends inside the tag")),
    //: Why a record of a puzzle file cannot be read: the file is cut short.
    entry(Text::StorageEndsInsideShortNumber, QT_TRANSLATE_NOOP("talvoria", "the file ends inside the 16-bit number")),
    //: Why a record of a puzzle file cannot be read: the file is cut short.
    entry(Text::StorageEndsInsideLongNumber, QT_TRANSLATE_NOOP("talvoria", "the file ends inside the 32-bit number")),
    //: Why a record of a puzzle file cannot be read: the file is cut short.
    entry(Text::StorageEndsInsideTextLength, QT_TRANSLATE_NOOP("talvoria", "the file ends inside the text length")),
    //: Why a record of a puzzle file cannot be read: the file is cut short.
    entry(Text::StorageEndsInsideText, QT_TRANSLATE_NOOP("talvoria", "the file ends inside the text")),
    //: Why a record of a puzzle file cannot be read: %1 is the length in bytes the record gives its text.
    entry(Text::StorageTextLengthPastRecord, QT_TRANSLATE_NOOP("talvoria", "the text length %1 runs past the end of the record"), Number),
    //: Why a list's count cannot be read.
    entry(Text::StorageTextForCount, QT_TRANSLATE_NOOP("talvoria", "holds text where the count belongs")),
    //: Why a list's count cannot be read: %1 is the count.
    entry(Text::StorageNegativeCount, QT_TRANSLATE_NOOP("talvoria", "the count %1 is negative"), Number),
    //: Why a list's count cannot be read: %1 is the count.
    entry(Text::StorageCountTooLarge, QT_TRANSLATE_NOOP("talvoria", "the count %1 is more than a phrase file can hold"), Number),
    //: Why a phrase cannot be read.
    entry(Text::StorageNumberForPhrase, QT_TRANSLATE_NOOP("talvoria", "holds a number where a phrase belongs")),
    //: Why a puzzle file failed: %1 is the system's description of the failure.
    entry(Text::StorageCannotBeCreated, QT_TRANSLATE_NOOP("talvoria", "cannot be created: %1"), Detail),
    //: Why a puzzle file failed: %1 is the system's description of the failure.
    entry(Text::StorageCannotBeOpened, QT_TRANSLATE_NOOP("talvoria", "cannot be opened: %1"), Detail),
    //: Why a puzzle file failed: %1 is the system's description of the failure.
    entry(Text::StorageCannotBeExamined, QT_TRANSLATE_NOOP("talvoria", "cannot be examined: %1"), Detail),
    //: Why a puzzle file failed: %1 is the system's description of the failure.
    entry(Text::StorageCannotBeRead, QT_TRANSLATE_NOOP("talvoria", "cannot be read: %1"), Detail),
    //: Why a puzzle file cannot be used: a folder stands where it belongs.
    entry(Text::StorageIsAFolder, QT_TRANSLATE_NOOP("talvoria", "is a folder, not a file")),
    //: Why a puzzle file cannot be used.
    entry(Text::StorageIsAPipe, QT_TRANSLATE_NOOP("talvoria", "is a pipe, not a file")),
    //: Why a puzzle file cannot be used.
    entry(Text::StorageIsADevice, QT_TRANSLATE_NOOP("talvoria", "is a device, not a file")),
    //: Why a puzzle file cannot be used.
    entry(Text::StorageIsASocket, QT_TRANSLATE_NOOP("talvoria", "is a socket, not a file")),
    //: Why a puzzle file cannot be used.
    entry(Text::StorageIsNotAPlainFile, QT_TRANSLATE_NOOP("talvoria", "is not a plain file")),
    //: Why a puzzle file failed: %1 is a record's number, one the file cannot have.
    entry(Text::StorageNoRecord, QT_TRANSLATE_NOOP("talvoria", "there is no record %1"), Number),
    //: Why a phrase cannot be stored in a puzzle file.
    entry(Text::StorageNotInCodePage, QT_TRANSLATE_NOOP("talvoria", "the phrase holds a character that cannot be written in the Windows-1252 code page")),
    //: Why a phrase cannot be stored in a puzzle file: %1 is its length in bytes, %2 the most a record holds.
    withOne(entry(Text::StoragePhraseTooLong, QT_TRANSLATE_N_NOOP("talvoria", "the phrase is %1 bytes long; a record holds at most %2"), Number, Count), "the phrase is %1 byte long; a record holds at most %2"),
    //: Why a puzzle file cannot be used: it is a symbolic link to nothing.
    entry(Text::StorageLinkToNothing, QT_TRANSLATE_NOOP("talvoria", "is a link to a file that does not exist: the list is damaged")),
    //: Why a list's count file cannot be used: %1 is the list's phrase file.
    entry(Text::StorageMissingBesidePhrases, QT_TRANSLATE_NOOP("talvoria", "is missing while %1 holds phrases: the list is damaged"), File),
    //: Why a list's count file cannot be used: %1 is the list's phrase file, %2 how many records it holds.
    withOne(entry(Text::StorageNoCountBesidePhrases, QT_TRANSLATE_N_NOOP("talvoria", "holds no count while %1 holds %2 records: the list is damaged"), File, Number), "holds no count while %1 holds %2 record: the list is damaged"),
    //: Why a list's count cannot be used: %1 is the count, %2 how many records the phrase file %3 holds.
    withOne(countedBy(entry(Text::StorageCountPastRecords, QT_TRANSLATE_N_NOOP("talvoria", "the count %1 runs past the %2 records of %3: the list is damaged; nothing was stored"), Number, Count, File), Count), "the count %1 runs past the %2 record of %3: the list is damaged; nothing was stored"),
    //: Why a puzzle list cannot be used: %1 is the failure that damaged it.
    entry(Text::StorageDamagedBy, QT_TRANSLATE_NOOP("talvoria", "%1: the list is damaged"), Detail),
    //: Why a phrase was not stored: another program held the list for too long.
    entry(Text::StorageListBusy, QT_TRANSLATE_NOOP("talvoria", "another program is changing the list; nothing was stored")),
    //: Why a phrase was not stored: %1 is the most phrases a list holds.
    entry(Text::StorageListFull, QT_TRANSLATE_N_NOOP("talvoria", "the list is full: it holds %1 phrases, the most a list can hold; nothing was stored"), Count),
    //: Why phrases being added were not stored from one on: %1 is the most phrases a list holds.
    entry(Text::StorageListFullFromHere, QT_TRANSLATE_N_NOOP("talvoria", "the list is full: it holds %1 phrases, the most a list can hold; the phrases from here on were not stored"), Count),
    //: Why a puzzle file failed: %1 is the system's description of the failure.
    entry(Text::StorageCannotBeLocked, QT_TRANSLATE_NOOP("talvoria", "cannot be locked: %1"), Detail),
    //: Why a puzzle file cannot be locked where it lies: %1 and %2 are the system's descriptions of why either kind of lock (flock, fcntl: names, not translated) failed.
    entry(Text::StorageNoLockHere, QT_TRANSLATE_NOOP("talvoria", "cannot be locked (flock: %1; fcntl: %2): nothing was stored, as two programs changing the list at once could lose phrases"), Detail, SecondDetail),
    //: Why a write to a puzzle file failed: the system wrote nothing and gave no error.
    entry(Text::StorageSystemTookNothing, QT_TRANSLATE_NOOP("talvoria", "the system took none of the bytes")),
    //: Why a puzzle file failed: %1 is why the write failed.
    entry(Text::StorageCannotBeWritten, QT_TRANSLATE_NOOP("talvoria", "cannot be written: %1"), Detail),
    //: %1 is a failed write, %2 why the record's old bytes could not be written back.
    entry(Text::StorageNotPutBackReadsOld, QT_TRANSLATE_NOOP("talvoria", "%1; the old record could not be put back: %2, but the record reads as it did"), Detail, SecondDetail),
    //: %1 is a failed write, %2 why the record's old bytes could not be written back.
    entry(Text::StorageNotPutBackHoldsNew, QT_TRANSLATE_NOOP("talvoria", "%1; the old record could not be put back: %2, and the record holds the new value"), Detail, SecondDetail),
    //: %1 is a failed write, %2 why the record's old bytes could not be written back.
    entry(Text::StorageNotPutBackHoldsNeither, QT_TRANSLATE_NOOP("talvoria", "%1; the old record could not be put back: %2, and the record holds neither the old value nor the new one"), Detail, SecondDetail),
    //: %1 is a failed write of several records, %2 why the record written in part could not be removed again.
    entry(Text::StoragePartNotCutOff, QT_TRANSLATE_NOOP("talvoria", "%1; the part of the record that went in could not be cut off: %2"), Detail, SecondDetail),
    //: %1 is a failed write of a phrase.
    entry(Text::StorageListAsItWas, QT_TRANSLATE_NOOP("talvoria", "%1; the list is as it was, as its count was not raised"), Detail),
    //: %1 is a failed write of a list's count, which the file holds all the same.
    entry(Text::StorageWrittenPhraseInList, QT_TRANSLATE_NOOP("talvoria", "%1: the phrase is in the list"), Detail),
    //: %1 is a failed write of a list's count, which the file holds all the same; %2 is a number of phrases, 2 or more.
    entry(Text::StorageWrittenPhrasesInList, QT_TRANSLATE_N_NOOP("talvoria", "%1: the %2 phrases are in the list"), Detail, Count),
    //: Why a puzzle file failed: %1 is the system's description of the failure.
    entry(Text::StorageCannotBeFlushed, QT_TRANSLATE_NOOP("talvoria", "cannot be flushed to the disk: %1"), Detail),
    //: %1 is a failure to flush a puzzle file.
    entry(Text::StorageFlushedPhraseInList, QT_TRANSLATE_NOOP("talvoria", "%1; the phrase is in the list but may not have reached the disk"), Detail),
    //: %1 is a failure to flush a puzzle file; %2 is a number of phrases, 2 or more.
    entry(Text::StorageFlushedPhrasesInList, QT_TRANSLATE_N_NOOP("talvoria", "%1; the %2 phrases are in the list but may not have reached the disk"), Detail, Count),
    //: %1 is a failure to flush a puzzle file; a phrase was put in place of another.
    entry(Text::StorageFlushedNewPhraseInList, QT_TRANSLATE_NOOP("talvoria", "%1; the new phrase is in the list but may not have reached the disk"), Detail),
    //: %1 is a failure to flush a puzzle file.
    entry(Text::StorageFlushedNothingAdded, QT_TRANSLATE_NOOP("talvoria", "%1; nothing was added, as the count was not raised"), Detail),
};
// clang-format on

constexpr bool inIdOrder()
{
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        if (static_cast<std::size_t>(kEntries[i].text) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inIdOrder(), "the catalogue holds one entry per text, in the order of the ids");
static_assert(std::size(kEntries) == static_cast<std::size_t>(Text::StorageFlushedNothingAdded) + 1);

// The number a field holds, for the fields that hold one.
long long numberOf(Field field, const Message& m)
{
    const auto total = [&m](std::size_t k) { return k < m.totals.size() ? m.totals[k] : 0; };
    switch (field) {
    case Amount: return m.amount;
    case Count: return m.count;
    case Seconds: return m.seconds;
    case Number: return m.number;
    case Total: return m.total;
    case FirstTotal: return total(0);
    case SecondTotal: return total(1);
    case ThirdTotal: return total(2);
    default: return 0;
    }
}

std::string fieldText(Field field, const Message& m, const Wording& inner, Language language)
{
    if (isMoney(field)) {
        // A seat's total that the message does not hold reads as nothing.
        const std::size_t seat = field == FirstTotal ? 0 : field == SecondTotal ? 1 : field == ThirdTotal ? 2 : 0;
        if (field >= FirstTotal && field <= ThirdTotal && seat >= m.totals.size()) {
            return {};
        }
        const long long dollars = numberOf(field, m);
        return language == Language::English ? std::to_string(dollars) : money(dollars, language);
    }
    const auto tied = [&m](std::size_t k) { return k < m.tied.size() ? std::to_string(m.tied[k]) : std::string(); };
    const auto name = [&m](std::size_t k) { return k < m.names.size() ? m.names[k] : std::string(); };
    switch (field) {
    case Player: return std::to_string(m.player);
    case Name: return m.name;
    case Letter: return m.letter;
    case Count: return std::to_string(m.count);
    case Round: return std::to_string(m.round);
    case Row: return std::to_string(m.row);
    case Cell: return std::to_string(m.cell);
    case Phrase: return m.phrase;
    case Detail:
        if (m.cause.empty()) {
            return m.detail;
        }
        return inner ? inner(m.cause.front()) : english(m.cause.front());
    case SecondDetail:
        if (m.cause.size() < 2) {
            return {};
        }
        return inner ? inner(m.cause[1]) : english(m.cause[1]);
    case FirstTied: return tied(0);
    case SecondTied: return tied(1);
    case ThirdTied: return tied(2);
    case Seconds: return std::to_string(m.seconds);
    case FirstName: return name(0);
    case SecondName: return name(1);
    case ThirdName: return name(2);
    case Amount:
    case Total:
    case FirstTotal:
    case SecondTotal:
    case ThirdTotal: return {};  // money, worded above
    case File: return m.file;
    case Line: return std::to_string(m.line);
    case List: return m.list;
    case Argument: return m.argument;
    case Number: return std::to_string(m.number);
    case CountFile: return m.countFile;
    case Skipped: return std::to_string(m.skipped);
    case Version: return std::to_string(m.version);
    case ReadsVersion: return std::to_string(m.readsVersion);
    }
    return {};
}

}  // namespace

bool isMoney(Field field)
{
    return field == Amount || field == Total || field == FirstTotal || field == SecondTotal || field == ThirdTotal;
}

std::string money(long long dollars, Language language)
{
    const std::string digits = std::to_string(dollars < 0 ? -dollars : dollars);
    if (language == Language::English) {
        return (dollars < 0 ? "-$" : "$") + digits;
    }
    // German and Spanish group thousands with a point, French with a narrow no-break space;
    // Spanish leaves a number of four digits whole. The sign follows after a no-break space.
    const std::string group = language == Language::French ? "\u202F" : ".";
    const std::size_t fewest = language == Language::Spanish ? 5 : 4;
    std::string out = dollars < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && digits.size() >= fewest && (digits.size() - i) % 3 == 0) {
            out += group;
        }
        out += digits[i];
    }
    return out + "\u00A0$";
}

long long countOf(const CatalogueEntry& entry, const Message& message)
{
    return numberOf(entry.countedBy, message);
}

const char* englishPattern(const Message& message)
{
    const CatalogueEntry& found = catalogueEntry(message.text);
    return found.one != nullptr && countOf(found, message) == 1 ? found.one : found.source;
}

const CatalogueEntry& catalogueEntry(Text text)
{
    const auto index = static_cast<std::size_t>(text);
    if (index >= std::size(kEntries)) {
        throw std::out_of_range("no such text in the catalogue");
    }
    return kEntries[index];
}

std::span<const CatalogueEntry> catalogue()
{
    return kEntries;
}

std::string fill(std::string_view pattern, const Message& message, const Wording& inner, Language language)
{
    const CatalogueEntry& found = catalogueEntry(message.text);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool numbered = c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const auto n = numbered ? static_cast<std::size_t>(pattern[i + 1] - '1') : found.fieldCount;
        if (n < found.fieldCount) {
            out += fieldText(found.fields[n], message, inner, language);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string english(const Message& message)
{
    return fill(englishPattern(message), message);
}

std::string english(Text text)
{
    return english(Message{text});
}

}  // namespace talvoria::core
