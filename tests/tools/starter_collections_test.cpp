// The starter collections in data/: the board's letters, every phrase laid whole on its board, no
// repeats or near-repeats, and bonus puzzles the free letters open fairly.
#include "core/codepage.h"
#include "core/letters.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace talvoria::storage {
namespace {

namespace fs = std::filesystem;

// Every collection the game ships, one language a row: its folder below data/ and the fewest
// puzzles each of its lists holds.
struct Collection {
    const char* language;
    const char* folder;
    int leastRegular;
    int leastBonus;
    core::Language letters;
    // The endings a plural adds to a word, longest first.
    std::vector<std::string> plurals;
};

const Collection kCollections[] = {
    {"English", "", 500, 200, core::Language::English, {"ES", "S"}},
    {"German", "de", 500, 200, core::Language::German, {"NEN", "EN", "ER", "N", "E", "S"}},
    {"French", "fr", 500, 200, core::Language::French, {"S", "X"}},
    {"Spanish", "es", 500, 200, core::Language::Spanish, {"ES", "S"}},
};

void PrintTo(const Collection& collection, std::ostream* out)
{
    *out << collection.language;
}

const fs::path kData = fs::path(TALVORIA_SOURCE_DIR) / "data";

fs::path fileOf(const Collection& collection, PuzzleList list)
{
    return kData / collection.folder / (list == PuzzleList::Regular ? "regular.txt" : "bonus.txt");
}

struct Phrase {
    int line;  // its line number in the file
    std::string text;
};

// The phrases of a collection file: every line but the blank ones and the comments, which the
// puzzle tool's import passes over.
std::vector<Phrase> phrasesOf(const fs::path& file)
{
    std::istringstream text(testing::readFile(file));
    std::vector<Phrase> phrases;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        if (!line.empty() && line.front() != '#') {
            phrases.push_back({number, line});
        }
    }
    return phrases;
}

// Words of the board's letters parted by single spaces: every cell can be called.
bool boardLetters(const std::string& line, const core::Letters& letters)
{
    bool afterSpace = true;
    for (const std::string& c : core::characters(line)) {
        if (c == " " ? afterSpace : !letters.isBoardLetter(c)) {
            return false;
        }
        afterSpace = c == " ";
    }
    return !afterSpace;
}

// The phrase with each word's plural ending taken off, between spaces: " BREZEL MIT BUTTER ".
std::string stems(const std::string& phrase, const std::vector<std::string>& plurals)
{
    std::istringstream words(phrase);
    std::string out = " ";
    for (std::string word; words >> word;) {
        for (const std::string& ending : plurals) {
            if (word.size() >= ending.size() + 3 &&
                word.compare(word.size() - ending.size(), ending.size(), ending) == 0) {
                word.resize(word.size() - ending.size());
                break;
            }
        }
        out += word + " ";
    }
    return out;
}

int runTool(const fs::path& folder, const std::string& arguments)
{
    const std::string command = "cd '" + folder.string() + "' && '" TALVORIA_PUZZLE_TOOL "' " + arguments;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class StarterCollection : public ::testing::TestWithParam<Collection> {};

TEST_P(StarterCollection, EveryPhraseIsTheBoardsLettersLaidWholeOnItsBoard)
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const fs::path file = fileOf(GetParam(), list);
        const std::vector<Phrase> phrases = phrasesOf(file);
        const int least = list == PuzzleList::Regular ? GetParam().leastRegular : GetParam().leastBonus;
        EXPECT_GE(static_cast<int>(phrases.size()), least) << file;
        for (const Phrase& phrase : phrases) {
            const std::string where = file.string() + ":" + std::to_string(phrase.line) + ": " + phrase.text;
            EXPECT_TRUE(boardLetters(phrase.text, core::lettersOf(GetParam().letters)))
                << where << " holds more than the board's letters and single spaces";
            // The same steps as the import's: laid on the rows, then the one rule of what a list stores.
            const auto laid = laidForList(list, phrase.text);
            EXPECT_TRUE(laid && !phraseFault(list, *laid))
                << where << " does not lay whole on the " << filesOf(list).board.cells() << "-cell board";
        }
    }
}

TEST_P(StarterCollection, NoPhraseComesTwiceOrInsideAnother)
{
    std::map<std::string, std::string> seen;          // a phrase and where it first stands
    std::vector<std::pair<Phrase, std::string>> all;  // each phrase and its file
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const fs::path file = fileOf(GetParam(), list);
        for (const Phrase& phrase : phrasesOf(file)) {
            const std::string where = file.filename().string() + ":" + std::to_string(phrase.line);
            const auto [first, isNew] = seen.emplace(phrase.text, where);
            EXPECT_TRUE(isNew) << phrase.text << " stands at " << first->second << " and again at " << where;
            all.emplace_back(phrase, file.filename().string());
        }
    }
    // A phrase that is a run of whole words of another, in either list, or the same but for a
    // plural, is nearly a repeat: a bonus answer met in a round is given away.
    std::vector<std::string> stemmed;
    stemmed.reserve(all.size());
    for (const auto& [phrase, file] : all) {
        stemmed.push_back(stems(phrase.text, GetParam().plurals));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t k = 0; k < all.size(); ++k) {
            const auto& [inner, innerFile] = all[i];
            const auto& [outer, outerFile] = all[k];
            if (inner.text != outer.text && (i < k || stemmed[i] != stemmed[k])) {
                EXPECT_EQ(stemmed[k].find(stemmed[i]), std::string::npos)
                    << inner.text << " (" << innerFile << ":" << inner.line << ") lies inside or is nearly "
                    << outer.text << " (" << outerFile << ":" << outer.line << ")";
            }
        }
    }
}

TEST_P(StarterCollection, TheFreeLettersOpenEveryBonusPuzzleFairly)
{
    const fs::path file = fileOf(GetParam(), PuzzleList::Bonus);
    double shares = 0;
    int phrases = 0;
    for (const Phrase& phrase : phrasesOf(file)) {
        int cells = 0;
        int free = 0;
        for (const std::string& c : core::characters(phrase.text)) {
            cells += c == " " ? 0 : 1;
            free += c.size() == 1 && std::string_view("RSTLNE").find(c[0]) != std::string_view::npos ? 1 : 0;
        }
        EXPECT_GE(free, 2) << file.filename() << ":" << phrase.line << ": " << phrase.text
                           << " shows fewer than 2 cells after R, S, T, L, N and E";
        shares += cells > 0 ? static_cast<double>(free) / cells : 0;
        ++phrases;
    }
    const double mean = 100 * shares / std::max(phrases, 1);
    EXPECT_GE(mean, 38) << "the free letters open too little of the bonus puzzles on average";
    EXPECT_LE(mean, 48) << "the free letters open too much of the bonus puzzles on average";
}

TEST_P(StarterCollection, TheToolImportsEveryPhrase)
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const fs::path file = fileOf(GetParam(), list);
        const std::string name = list == PuzzleList::Regular ? "regular" : "bonus";
        const testing::TempFolder folder;
        const std::string language = *GetParam().folder != '\0' ? GetParam().folder : "en";
        std::string arguments = "import --language ";
        arguments.append(language).append(" ").append(name).append(" '").append(file.string()).append("'");
        EXPECT_EQ(runTool(folder.path(), arguments + " > report.txt 2>&1"), 0);
        EXPECT_EQ(testing::readFile(folder.path() / "report.txt"),
                  "Added " + std::to_string(phrasesOf(file).size()) + " phrases.\n")
            << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Data, StarterCollection, ::testing::ValuesIn(kCollections),
                         [](const ::testing::TestParamInfo<Collection>& info) {
                             return std::string(info.param.language);
                         });

TEST(StarterCollections, EveryFileInTheDataFolderIsChecked)
{
    std::set<fs::path> checked;
    for (const Collection& collection : kCollections) {
        checked.insert(fileOf(collection, PuzzleList::Regular));
        checked.insert(fileOf(collection, PuzzleList::Bonus));
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kData)) {
        if (entry.is_regular_file()) {
            EXPECT_TRUE(checked.count(entry.path()) == 1) << entry.path() << " is in no row of the collections";
        }
    }
    for (const fs::path& file : checked) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file << " is missing";
    }
}

}  // namespace
}  // namespace talvoria::storage
