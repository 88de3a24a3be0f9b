/*
 * Stores a full set of cell values for each case, builds a board from them and compares the number
 * of empty cells and the logged errors with the table. The cases share one test body, so each gets
 * a new backend and runtime before anything is stored.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/common/SavedGameKeys.h"
#include "platform/services/LogCapture.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {

using BoardSavedCellsTest = BoardFixture;

// However many saved cells are damaged, the board says so in one line naming the first, and those cells
// stay empty.
TEST_F(BoardSavedCellsTest, DamagedCellValuesAreReportedInOneLine) {
    // 921600 characters, far too long to be logged whole; the report has to shorten the value.
    const std::string huge(size_t{900} * 1024, 'h');
    struct Case {
        const char* name;
        std::function<void(const std::string& key, int row, int column)> store;
        // Only the two ends of the line are compared, because the middle of a shortened value is
        // not spelled out here.
        std::string starts, ends;  // the one error line; none when both are empty
        int emptyCells;
    };
    const Case cases[] = {
        {"text everywhere", [](const std::string& key, int, int) { Prefs::SetString(key, "x"); },
         "Board: 100 cell keys hold no colour (first " + CellKey(0, 0) + " = \"x\"); those cells show empty", "", 100},
        {"no such colour everywhere", [](const std::string& key, int, int) { Prefs::SetInt(key, 99); },
         "Board: 100 cell keys hold no colour (first " + CellKey(0, 0) + " = 99); those cells show empty", "", 100},
        {"one fraction among good cells",
         [](const std::string& key, int row, int column) {
             // Row 0 gives ten filled cells. The other 89 good cells hold -1 and the fraction
             // shows empty too, which makes 90.
             if (row == 3 && column == 4)
                 Prefs::SetFloat(key, 2.5f);
             else
                 Prefs::SetInt(key, row == 0 ? 1 : -1);
         },
         "Board: 1 cell key holds no colour (" + CellKey(3, 4) + " = 2.5); that cell shows empty", "", 90},
        {"a huge text everywhere", [&](const std::string& key, int, int) { Prefs::SetString(key, huge); },
         "Board: 100 cell keys hold no colour (first " + CellKey(0, 0) + " = \"hhh",
         " bytes)\"); those cells show empty", 100},
        {"every cell good", [](const std::string& key, int row, int) { Prefs::SetInt(key, row % 2 == 0 ? 2 : -1); }, "",
         "", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old backend goes before the runtime is reset, and the new one must exist before the
        // first value is stored.
        backend.reset();
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
        for (int r = 0; r < 10; ++r)
            for (int col = 0; col < 10; ++col) c.store(CellKey(r, col), r, col);
        // Created after the storing and before Build(), so it catches what the restore logs.
        LogCapture log;
        Build();
        int empty = 0;
        for (int r = 0; r < 10; ++r)
            for (int col = 0; col < 10; ++col) empty += !Cell(r, col)->IsBlock;
        EXPECT_EQ(empty, c.emptyCells);
        std::vector<std::string> errors = log.Texts(LogCapture::Level::Error);
        if (c.starts.empty()) {
            EXPECT_EQ(errors, std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        // The size check above does not end the test, so an empty list must be skipped before
        // errors[0] is read.
        if (errors.empty()) continue;
        EXPECT_TRUE(errors[0].starts_with(c.starts)) << errors[0];
        EXPECT_TRUE(errors[0].ends_with(c.ends)) << errors[0];
        // Holds for the huge text too, so the length of a stored value cannot flood the log.
        EXPECT_LT(errors[0].size(), 200u);
    }
}

}  // namespace

}  // namespace game
