// The starter collections in data/: plain letters, every phrase laid whole on its board, no repeats.
#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <gtest/gtest.h>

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
};

constexpr Collection kCollections[] = {
    {"English", "", 400, 150},
    {"German", "de", 300, 120},
    {"French", "fr", 300, 120},
    {"Spanish", "es", 300, 120},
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

// Words of the letters A to Z parted by single spaces: what every board writes in any language.
bool plainLetters(const std::string& line)
{
    bool afterSpace = true;
    for (const char c : line) {
        if (c == ' ' ? afterSpace : (c < 'A' || c > 'Z')) {
            return false;
        }
        afterSpace = c == ' ';
    }
    return !afterSpace;
}

int runTool(const fs::path& folder, const std::string& arguments)
{
    const std::string command = "cd '" + folder.string() + "' && '" TALVORIA_PUZZLE_TOOL "' " + arguments;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class StarterCollection : public ::testing::TestWithParam<Collection> {};

TEST_P(StarterCollection, EveryPhraseIsPlainLettersLaidWholeOnItsBoard)
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const fs::path file = fileOf(GetParam(), list);
        const std::vector<Phrase> phrases = phrasesOf(file);
        const int least = list == PuzzleList::Regular ? GetParam().leastRegular : GetParam().leastBonus;
        EXPECT_GE(static_cast<int>(phrases.size()), least) << file;
        for (const Phrase& phrase : phrases) {
            const std::string where = file.string() + ":" + std::to_string(phrase.line) + ": " + phrase.text;
            EXPECT_TRUE(plainLetters(phrase.text)) << where << " holds more than the letters A to Z and single spaces";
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
    // A phrase that is a run of whole words of another, in either list, is nearly a repeat: a
    // bonus answer met in a round is given away.
    for (const auto& [inner, innerFile] : all) {
        for (const auto& [outer, outerFile] : all) {
            if (inner.text != outer.text) {
                EXPECT_EQ((" " + outer.text + " ").find(" " + inner.text + " "), std::string::npos)
                    << inner.text << " (" << innerFile << ":" << inner.line << ") lies inside " << outer.text << " ("
                    << outerFile << ":" << outer.line << ")";
            }
        }
    }
}

TEST_P(StarterCollection, TheToolImportsEveryPhrase)
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const fs::path file = fileOf(GetParam(), list);
        const std::string name = list == PuzzleList::Regular ? "regular" : "bonus";
        const testing::TempFolder folder;
        EXPECT_EQ(runTool(folder.path(), "import " + name + " '" + file.string() + "' > report.txt 2>&1"), 0);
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
