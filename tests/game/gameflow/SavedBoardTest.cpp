#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/GameBoard.h"
#include "game/gameflow/GameController.h"
#include "game/playfield/SquareController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LogCapture.h"
#include "tests/platform/support/HeadlessFixture.h"

using namespace platform;

namespace game {

namespace {

using Grid = std::vector<std::vector<int32_t>>;

class SavedBoardTest : public platform::test::HeadlessFixture {
protected:
    static Grid Load(const std::string& text) {
        Prefs::SetString("BoardGame", text);
        GameBoard* store = GameBoard::Instance();
        store->LoadBoard();
        return store->Board;
    }
    static Grid Filled(int m, int32_t v) { return Grid(size_t(m), std::vector<int32_t>(size_t(m), v)); }
};

TEST_F(SavedBoardTest, EmptyBoardLayout) {
    std::string row = "-1";
    for (int i = 1; i < 10; ++i) row += ";-1";
    std::string expected = row;
    for (int i = 1; i < 10; ++i) expected += "|" + row;
    EXPECT_EQ(GameBoard::EmptyBoardText(), expected);
    EXPECT_EQ(GameBoard::BoardText({{1, 2}, {-1, 30}}), "1;2|-1;30");
}

TEST_F(SavedBoardTest, ConversionOnceFromCellKeysWhenTheDriverIsCreated) {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), (r + c) % 3 - 1);
    Prefs::DeleteKey(CellKey(9, 9));  // a missing key counts as empty here
    SceneObject::Create("Driver")->AddComponent<GameController>();
    EXPECT_EQ(Prefs::GetInt("ConvertData"), 1);
    Grid expected = Filled(10, 0);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) expected[r][c] = (r + c) % 3 - 1;
    expected[9][9] = -1;
    EXPECT_EQ(Prefs::GetString("BoardGame"), GameBoard::BoardText(expected));
    EXPECT_EQ(GameBoard::Instance()->Board, expected);
    // Later placements do not rewrite the mirror, and a later start does not convert again.
    Prefs::SetInt(CellKey(0, 0), 4);
    GameBoard::ConvertWhenDue();
    EXPECT_EQ(Prefs::GetString("BoardGame"), GameBoard::BoardText(expected));
}

// A conversion flag stored as something other than an integer is damage, not a store never converted:
// converting again would overwrite the saved board with the old cell keys.
TEST_F(SavedBoardTest, ConversionFlagOfAnotherTypeDoesNotConvertAgain) {
    Prefs::SetString("ConvertData", "done");
    const std::string saved = GameBoard::BoardText(Filled(10, 2));
    Prefs::SetString("BoardGame", saved);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
    GameBoard::ConvertWhenDue();
    EXPECT_EQ(Prefs::GetString("BoardGame"), saved);
    EXPECT_EQ(Prefs::GetString("ConvertData"), "done");
}

TEST_F(SavedBoardTest, LoadStopsAtTheFirstBadElementAndKeepsWhatItRead) {
    SquareController::MaxSquare = 2;
    struct Case {
        const char* text;
        Grid expected;
    };
    const Case cases[] = {
        {"", {{0, 0}, {0, 0}}},
        {"1;2|3;4", {{1, 2}, {3, 4}}},
        {"1;2|3;4|5;6", {{1, 2}, {3, 4}}},  // extra rows are ignored
        {"1;2;9|3;4", {{1, 2}, {3, 4}}},  // extra cells too
        {"1;x|3;4", {{1, 0}, {0, 0}}},  // stops at the bad cell
        {"1;2", {{1, 2}, {0, 0}}},  // missing row
        {"1;2|3", {{1, 2}, {3, 0}}},  // missing cell
        {"1; 2|3;4", {{1, 0}, {0, 0}}},  // spaces are not part of the layout
        {"1;2.5|3;4", {{1, 0}, {0, 0}}},
        {"1;;2|3;4", {{1, 0}, {0, 0}}},
        {"-1;+2|3;4", {{-1, 0}, {0, 0}}},
        {"1;99999999999|3;4", {{1, 0}, {0, 0}}},  // beyond 32 bits
        {"-2147483648;2147483647|0;-0", {{INT32_MIN, INT32_MAX}, {0, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(Load(k.text), k.expected);
    }
}

// One element that is no whole 32-bit integer: random characters with at least one that no integer
// holds, or a number too large, or nothing at all. It holds no separator, so it stays one element.
std::string Garbage(std::mt19937& random, const std::string& alphabet) {
    switch (random() % 3) {
        case 0: return "";
        case 1: return std::to_string(2147483648LL + int64_t(random() % 1000));
        default: {
            std::string text(1 + random() % 6, ' ');
            for (char& ch : text) ch = alphabet[random() % alphabet.size()];
            text[random() % text.size()] = alphabet[random() % 4];  // one that no integer holds
            return text;
        }
    }
}

TEST_F(SavedBoardTest, LoadSurvivesRandomAndTruncatedTexts) {
    std::mt19937 random(20261222);
    // Characters an element may hold: the first four are never part of an integer (a NUL byte included).
    const std::string alphabet(
        "+ x\0"
        "0123456789-\n",
        16);
    for (const int m : {10, 8}) {
        SquareController::MaxSquare = m;
        Grid full = Filled(m, 0);
        for (auto& row : full)
            for (auto& v : row) v = int32_t(random() % 40) - 1;
        const std::string valid = GameBoard::BoardText(full);
        for (size_t cut = 0; cut <= valid.size(); ++cut) {
            const Grid got = Load(valid.substr(0, cut));
            ASSERT_EQ(got.size(), size_t(m));
            // Row by row, every cell read so far equals the original; the rest stay 0.
            bool stopped = false;
            for (int r = 0; r < m; ++r) {
                ASSERT_EQ(got[r].size(), size_t(m));
                for (int c = 0; c < m; ++c) {
                    if (stopped) {
                        EXPECT_EQ(got[r][c], 0) << "cut " << cut << " at " << r << "," << c;
                    } else if (got[r][c] != full[r][c]) {
                        // The cut fell inside this number: what was read is its leading digits.
                        const std::string original = std::to_string(full[r][c]);
                        const std::string read = std::to_string(got[r][c]);
                        EXPECT_TRUE(got[r][c] == 0 || original.rfind(read, 0) == 0) << original << " " << read;
                        stopped = true;
                    }
                }
            }
        }
        EXPECT_EQ(Load(valid), full);
        // A random board with one element damaged at a random place: every cell before it is read
        // exactly, and from it on every cell stays 0.
        for (int round = 0; round < 2000; ++round) {
            Grid board = Filled(m, 0);
            for (auto& row : board)
                for (auto& v : row) v = int32_t(random() % 40) - 1;
            const int damaged = int(random() % unsigned(m * m));
            std::string text;
            Grid expected = Filled(m, 0);
            for (int k = 0; k < m * m; ++k) {
                const int32_t value = board[size_t(k / m)][size_t(k % m)];
                if (k > 0) text += k % m == 0 ? '|' : ';';
                text += k == damaged ? Garbage(random, alphabet) : std::to_string(value);
                if (k < damaged) expected[size_t(k / m)][size_t(k % m)] = value;
            }
            SCOPED_TRACE(testing::Message() << "damaged element " << damaged << " in " << text);
            ASSERT_EQ(Load(text), expected);
        }
    }
}

// A damaged mirror says where it stops being read in one line; a whole one, or none, says nothing.
TEST_F(SavedBoardTest, ADamagedMirrorIsOneErrorLineNamingWhereItStops) {
    SquareController::MaxSquare = 2;
    const struct {
        const char* text;
        const char* line;  // what the one error line names, or nothing
    } cases[] = {
        {"5;-1|0;12", nullptr},          {"", nullptr},
        {"5;-1|0;x", "row 1, column 1"}, {"5;-1", "row 1, column 0"},
        {"5", "row 0, column 1"},        {"garbage", "row 0, column 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::LogCapture log;
        Load(c.text);
        const std::vector<std::string> errors = log.Texts(platform::LogCapture::Level::Error);
        ASSERT_EQ(errors.size(), c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
        }
    }
}

TEST_F(SavedBoardTest, SaveWritesTheGridInTheLayout) {
    SquareController::MaxSquare = 2;
    GameBoard* store = GameBoard::Instance();
    store->Board = {{5, -1}, {0, 12}};
    store->SaveBoard();
    EXPECT_EQ(Prefs::GetString("BoardGame"), "5;-1|0;12");
    EXPECT_EQ(Load(Prefs::GetString("BoardGame")), store->Board);
}

}  // namespace

}  // namespace game
