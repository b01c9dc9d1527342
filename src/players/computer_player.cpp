#include "players/computer_player.h"

#include <algorithm>

namespace talvoria::players {
namespace {

// The prize wheel as the table sees it turn: 42 of its 50 positions pay an amount, $411 on
// average, 4 are Bankcrupt and 4 Lose a Turn.
constexpr double kAmountOdds = 42.0 / 50.0;
constexpr double kBankcruptOdds = 4.0 / 50.0;
constexpr double kAverageAmount = 17250.0 / 42.0;
// What the $250 takes off the worth of a purchase, against a spin that earns.
constexpr double kVowelCost = 0.2;

// Sure enough to solve, whatever else the player could do.
constexpr double kHardSure = 0.9;
constexpr double kMediumSure = 0.8;
// Below certainty a Hard player solves only when it is at least even and the solve clearly beats
// going on (a call that hits earns money too), or when going on is weak.
constexpr double kHardEven = 0.5;
constexpr double kClearly = 1.25;
constexpr double kWeak = 0.15;
// Below this a Medium player never weighs solving, unless nothing else is left; it draws among
// the moves whose score is within kNear of the best.
constexpr double kMediumDaring = 0.3;
constexpr double kNear = 0.1;
// An Easy player buys a vowel once in ten turns it could, or when no consonant is this likely.
constexpr double kEasyBuys = 0.1;
constexpr double kWorthCalling = 0.15;
// Half an Easy player's calls go to the language's commonest letter left. One call in ten of a
// Medium or Easy player is drawn among the three best alike; the others among the letters worth
// at least kNearLetter of the best one.
constexpr double kEasyCommonest = 0.5;
constexpr double kOffBest = 0.1;
constexpr double kNearLetter = 0.8;
// Three answers of an Easy player in ten take one doubtful word for a near candidate; in the
// bonus round it gives up on a board it is less sure of than kEasyGivesUp.
constexpr double kEasySlips = 0.3;
constexpr double kEasyGivesUp = 0.05;
// A Medium player's bonus answer draws each word among the candidates this share as heavy as the
// heaviest.
constexpr double kNearWord = 0.5;

std::vector<int> openLetters(const Reading& reading, bool vowels, std::uint32_t excluded = 0)
{
    std::vector<int> open;
    for (int code = 0; code < reading.letterCount(); ++code) {
        if (!reading.isCalled(code) && reading.isVowel(code) == vowels && ((excluded >> code) & 1U) == 0) {
            open.push_back(code);
        }
    }
    return open;
}

// A consonant is worth its expected count (each cell pays); a vowel only the turn it keeps.
double worth(const Reading& reading, int code, bool vowel)
{
    return vowel ? reading.odds(code).presence : reading.odds(code).expected;
}

// The letters from best to worst: by worth, then by the other odds, then by the language's
// frequency, then in the row's order.
std::vector<int> ordered(const Reading& reading, std::vector<int> letters, bool vowels)
{
    std::sort(letters.begin(), letters.end(), [&](int a, int b) {
        const double worthA = worth(reading, a, vowels);
        const double worthB = worth(reading, b, vowels);
        if (worthA != worthB) {
            return worthA > worthB;
        }
        const double otherA = worth(reading, a, !vowels);
        const double otherB = worth(reading, b, !vowels);
        if (otherA != otherB) {
            return otherA > otherB;
        }
        if (reading.frequency(a) != reading.frequency(b)) {
            return reading.frequency(a) > reading.frequency(b);
        }
        return a < b;
    });
    return letters;
}

TableView withFreeLetters(const TableView& view)
{
    TableView bonus = view;
    for (const std::string_view letter : kFreeBonusLetters) {
        bonus.called.emplace_back(letter);
    }
    return bonus;
}

Move solve(std::string answer)
{
    return {Move::Kind::Solve, {}, std::move(answer)};
}

Move spinning()
{
    return {Move::Kind::Spin, {}, {}};
}

Move buying()
{
    return {Move::Kind::BuyVowel, {}, {}};
}

}  // namespace

ComputerPlayer::ComputerPlayer(Skill skill, const WordList& words, core::RandomSource& random)
    : m_skill(skill), m_words(words), m_random(random)
{
}

double ComputerPlayer::draw()
{
    return m_random.next();
}

Move ComputerPlayer::decide(const TableView& view)
{
    const Reading reading(view, m_words, &m_cache);
    if (m_skill != Skill::Hard) {
        m_random.reseed();
    }
    switch (view.phase) {
    case TableView::Phase::ChooseAction: return chooseAction(reading, view);
    case TableView::Phase::CallConsonant:
    case TableView::Phase::CallVowel: {
        const bool vowels = view.phase == TableView::Phase::CallVowel;
        const int code = pickLetter(reading, openLetters(reading, vowels), vowels);
        return {Move::Kind::CallLetter, code < 0 ? std::string() : reading.letter(code), {}};
    }
    }
    return {};
}

Move ComputerPlayer::chooseAction(const Reading& reading, const TableView& view)
{
    if (reading.hiddenCells() == 0) {
        return solve(reading.answer({}));
    }
    const std::vector<int> consonants = openLetters(reading, false);
    const std::vector<int> vowels = openLetters(reading, true);
    const bool canSpin = !consonants.empty();
    const bool canBuy = view.roundMoney >= kVowelPrice && !vowels.empty();
    double consonantPresence = 0.0;
    double consonantCount = 0.0;
    for (const int code : consonants) {
        consonantPresence = std::max(consonantPresence, reading.odds(code).presence);
        consonantCount = std::max(consonantCount, reading.odds(code).expected);
    }
    double vowelPresence = 0.0;
    for (const int code : vowels) {
        vowelPresence = std::max(vowelPresence, reading.odds(code).presence);
    }

    // Each action's score is the chance it keeps the turn or, for a solve, wins the round. A spin
    // that risks more round money on Bankcrupt than its letter is likely to earn counts half.
    double spin = canSpin ? kAmountOdds * consonantPresence : -1.0;
    const double earns = kAmountOdds * consonantCount * kAverageAmount;
    if (canSpin && earns < kBankcruptOdds * static_cast<double>(view.roundMoney)) {
        spin /= 2.0;
    }
    const double buy = canBuy ? vowelPresence - kVowelCost : -1.0;
    const Reading::Guess guess = reading.bestGuess();
    const double sure = guess.chance;
    // With nothing else left to do the player answers even what the table refused.
    const std::string answer = guess.answer.empty() ? reading.bestAnswer() : guess.answer;
    const double going = std::max(spin, buy);

    switch (m_skill) {
    case Skill::Hard:
        if (sure >= kHardSure || ((sure >= kHardEven || going < kWeak) && sure >= kClearly * going)) {
            return solve(answer);
        }
        return buy > spin ? buying() : spinning();
    case Skill::Medium: {
        if (sure >= kMediumSure || (!canSpin && !canBuy)) {
            return solve(answer);
        }
        struct Option {
            Move move;
            double score;
        };
        std::vector<Option> options;
        if (canSpin) {
            options.push_back({spinning(), spin});
        }
        if (canBuy) {
            options.push_back({buying(), buy});
        }
        if (sure >= kMediumDaring) {
            options.push_back({solve(answer), sure});
        }
        double best = 0.0;
        for (const Option& option : options) {
            best = std::max(best, option.score);
        }
        // A weighted draw among the moves near the best: now and then not the best one.
        double total = 0.0;
        for (const Option& option : options) {
            total += option.score >= best - kNear && option.score > 0.0 ? option.score : 0.0;
        }
        if (total <= 0.0) {
            return canSpin ? spinning() : buying();
        }
        double at = draw() * total;
        for (const Option& option : options) {
            if (option.score >= best - kNear && option.score > 0.0) {
                at -= option.score;
                if (at < 0.0) {
                    return option.move;
                }
            }
        }
        return options.back().move;
    }
    case Skill::Easy: {
        // Solves late, when only about one cell in eight is hidden, and rarely buys a vowel
        // while a consonant looks worth calling.
        const int few = std::max(1, reading.cells() / 8);
        if (reading.hiddenCells() <= few && reading.everyWordRead() && !guess.answer.empty()) {
            return solve(roughAnswer(reading, answer));
        }
        if (canBuy && (!canSpin || consonantPresence < kWorthCalling || draw() < kEasyBuys)) {
            return buying();
        }
        if (canSpin) {
            return spinning();
        }
        return solve(roughAnswer(reading, answer));
    }
    }
    return spinning();
}

int ComputerPlayer::pickLetter(const Reading& reading, const std::vector<int>& legal, bool vowels)
{
    if (legal.empty()) {
        return -1;
    }
    const std::vector<int> best = ordered(reading, legal, vowels);
    if (m_skill == Skill::Hard) {
        return best.front();
    }
    if (m_skill == Skill::Easy && draw() < kEasyCommonest) {
        // The letter a person reaches for first.
        return *std::max_element(legal.begin(), legal.end(),
                                 [&](int a, int b) { return reading.frequency(a) < reading.frequency(b); });
    }
    if (draw() < kOffBest) {
        return best[static_cast<std::size_t>(draw() * static_cast<double>(std::min<std::size_t>(3, best.size())))];
    }
    // A draw weighted by the square of the worth among the near letters.
    const double top = worth(reading, best.front(), vowels);
    std::vector<double> weights;
    double total = 0.0;
    for (const int code : best) {
        const double value = worth(reading, code, vowels);
        weights.push_back(top > 0.0 && value >= kNearLetter * top ? value * value : 0.0);
        total += weights.back();
    }
    if (total <= 0.0) {
        return best.front();
    }
    double at = draw() * total;
    for (std::size_t k = 0; k < best.size(); ++k) {
        at -= weights[k];
        if (at < 0.0) {
            return best[k];
        }
    }
    return best.front();
}

std::string ComputerPlayer::roughAnswer(const Reading& reading, const std::string& otherwise)
{
    // The near candidate is the word's second, third or fourth likeliest.
    std::vector<std::int64_t> choices;
    std::vector<std::size_t> doubtful;
    for (std::size_t k = 0; k < reading.words().size(); ++k) {
        choices.push_back(reading.words()[k].best);
        if (reading.words()[k].hidden > 0 && reading.words()[k].candidates.size() > 1) {
            doubtful.push_back(k);
        }
    }
    if (!doubtful.empty() && draw() < kEasySlips) {
        const std::size_t word = doubtful[std::min(
            doubtful.size() - 1, static_cast<std::size_t>(draw() * static_cast<double>(doubtful.size())))];
        const std::vector<std::uint32_t> near = reading.ranked(word, 4);
        const auto other = 1 + static_cast<std::size_t>(draw() * static_cast<double>(near.size() - 1));
        choices[word] = near[std::min(other, near.size() - 1)];
    }
    std::string answer = reading.answer(choices);
    return reading.isRefused(answer) ? otherwise : answer;
}

std::array<std::string, 4> ComputerPlayer::chooseBonusLetters(const TableView& view)
{
    const Reading reading(withFreeLetters(view), m_words, &m_cache);
    if (m_skill != Skill::Hard) {
        m_random.reseed();
    }
    std::array<std::string, 4> chosen;
    std::uint32_t taken = 0;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        const bool vowel = k == 3;
        const int code = pickLetter(reading, openLetters(reading, vowel, taken), vowel);
        if (code >= 0) {
            chosen[k] = reading.letter(code);
            taken |= 1U << code;
        }
    }
    return chosen;
}

std::string ComputerPlayer::bonusAnswer(const TableView& view)
{
    const Reading reading(withFreeLetters(view), m_words, &m_cache);
    if (reading.hiddenCells() == 0) {
        return reading.answer({});
    }
    if (!reading.everyWordRead()) {
        return {};
    }
    switch (m_skill) {
    case Skill::Hard: return reading.bestAnswer();
    case Skill::Medium: {
        // Each word drawn by weight among its near candidates.
        m_random.reseed();
        std::vector<std::int64_t> choices;
        for (std::size_t k = 0; k < reading.words().size(); ++k) {
            const Reading::Word& word = reading.words()[k];
            const WordList::Bucket& bucket = m_words.ofLength(static_cast<int>(word.cells.size()));
            std::vector<std::uint32_t> near;
            double total = 0.0;
            for (const std::uint32_t id : reading.ranked(k, 8)) {
                if (bucket.weights[id] >= kNearWord * word.bestWeight) {
                    near.push_back(id);
                    total += bucket.weights[id];
                }
            }
            std::int64_t choice = near.empty() ? -1 : near.front();
            double at = draw() * total;
            for (const std::uint32_t id : near) {
                at -= bucket.weights[id];
                if (at < 0.0) {
                    choice = id;
                    break;
                }
            }
            choices.push_back(choice);
        }
        return reading.answer(choices);
    }
    case Skill::Easy:
        if (reading.confidence() < kEasyGivesUp) {
            return {};
        }
        m_random.reseed();
        return roughAnswer(reading, reading.bestAnswer());
    }
    return {};
}

}  // namespace talvoria::players
