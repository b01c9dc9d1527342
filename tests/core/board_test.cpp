/*
 * Checks the board without a screen: how cell numbers map to rows, and what laying, revealing and
 * judging a phrase give back. A test lays a phrase first, then reveals letters and reads the cells
 * back as text.
 */
#include "core/board.h"

#include <gtest/gtest.h>

namespace talvoria::core {
namespace {

TEST(BoardShape, PlacesEachCellInItsRowAndColumn)
{
    struct Case {
        int cell;
        int row;
        int column;
    };
    // The rows hold 18, 16 and 18 cells, so they start at 0, 18 and 34. Columns count from the
    // row's own first cell, without its indent: cell 33 is in column 33 - 18 = 15.
    for (const Case c : {Case{0, 0, 0}, {17, 0, 17}, {18, 1, 0}, {33, 1, 15}, {34, 2, 0}, {51, 2, 17}}) {
        EXPECT_EQ(kMainBoard.rowOf(c.cell), c.row) << c.cell;
        EXPECT_EQ(kMainBoard.columnOf(c.cell), c.column) << c.cell;
    }
    EXPECT_EQ(kMainBoard.indentOf(1), 1);
    EXPECT_EQ(kMainBoard.indentOf(2), 0);
    EXPECT_EQ(kBonusBoard.rowOf(19), 0);
    EXPECT_EQ(kBonusBoard.columnOf(19), 19);
}

// The board as a string: "." a hidden cell, "_" a blue cell, a letter on its revealed cell.
std::string shown(const Board& board)
{
    std::string out;
    for (const Cell& cell : board.cells()) {
        out += !cell.visible ? "." : cell.revealed ? cell.text : "_";
    }
    return out;
}

TEST(Board, RevealsLettersInReadingOrderAndAllAtTheEnd)
{
    Board board(kBonusBoard);
    board.lay("BANANA SPLIT");
    EXPECT_EQ(board.word(), "BANANA SPLIT        ");
    EXPECT_EQ(shown(board), "______._____........");

    EXPECT_EQ(board.reveal("A"), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(board.reveal("Z"), std::vector<int>{});
    EXPECT_EQ(shown(board), "_A_A_A._____........");

    // With the As showing, cells 0, 2, 4 and 7 to 11 are left. Cell 6, the gap, is revealed too
    // but not returned.
    EXPECT_EQ(board.revealAll(), (std::vector<int>{0, 2, 4, 7, 8, 9, 10, 11})) << "only the cells not yet showing";
    EXPECT_EQ(shown(board), "BANANA.SPLIT........");
    EXPECT_TRUE(board.cells()[6].revealed) << "a gap leaves the blue too";

    board.reset();
    EXPECT_EQ(shown(board), std::string(20, '_'));
}

TEST(Board, ALongerPhraseStaysWholeAndIsJudgedWhole)
{
    Board board(kBonusBoard);
    board.lay("A PHRASE LONGER THAN TWENTY");
    EXPECT_EQ(board.word(), "A PHRASE LONGER THAN TWENTY");
    EXPECT_EQ(board.hiddenText().size(), 20U);
    EXPECT_TRUE(board.judge("a phrase longer than twenty", lettersOf(Language::English)));
    EXPECT_FALSE(board.judge("A PHRASE LONGER THAN", lettersOf(Language::English)));
}

TEST(Board, ShownWordsHoldWhatTheCellsShowAndNothingTheyHide)
{
    Board board(kBonusBoard);
    board.lay("EL NIÑO");
    board.reveal("N");
    // An unrevealed letter is an empty string, so each word keeps its length without giving the
    // letter away.
    EXPECT_EQ(board.shownWords(), (std::vector<std::vector<std::string>>{{"", ""}, {"N", "", "", ""}}));
}

}  // namespace
}  // namespace talvoria::core
