/*
 * Checks the preference store against real SQLite files: values come back unchanged, a commit is
 * all or nothing, and damaged, foreign or locked files do not stop the game. Each test gets its
 * own folder from the fixture and works on a PrefsStore directly or through the static Prefs
 * facade. Most then drop the store and open the same path again, because only then do the reads
 * come from the file and not from memory. States the store would not write itself are made around
 * it, with raw bytes, the SQLite C API or a killed child process. A LogCapture has to exist before
 * the step whose messages a test counts.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/LogCapture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the X's, so the pattern has to be a writable
        // array and is copied only after the call.
        char pattern[] = "/tmp/prefs-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/prefs.db";
    }
    void TearDown() override {
        // Close goes first: the facade may still hold a store on a file in this folder. It also
        // puts the facade back in memory, so the next test inherits no keys.
        Prefs::Close();
        fs::remove_all(folder);
    }

    // Takes the caller's pointer by reference so that the old store is gone before the new one
    // opens. Two stores alive at once would let the new one read the file before the old one's
    // last changes are in it. Tests can therefore skip Commit before a reopen.
    std::unique_ptr<PrefsStore> Reopen(std::unique_ptr<PrefsStore>& store) {
        store.reset();  // commits and closes
        return PrefsStore::Open(path);
    }

    // The files in the folder whose names start with the store's name and carry the aside marker.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            // With a start position of 0, rfind can match only at the front of the name, so this
            // is a prefix test.
            if (name.rfind("prefs.db.corrupt-", 0) == 0) names.push_back(entry.path().string());
        }
        // Directory order is unspecified. Sorted, the database comes before its own "-shm" and
        // "-wal", since a string sorts before longer ones that begin with it; the damaged file
        // test relies on that for aside[0].
        std::sort(names.begin(), names.end());
        return names;
    }

    // Reads the raw bytes, zeros and line ends included. A file that cannot be opened reads as an
    // empty string.
    static std::string ReadFile(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteFile(const std::string& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before SQLite opens the file. Old content is replaced, and empty bytes still create the
        // file.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::string folder;
    std::string path;
};

// "k" + number, built so that GCC 12's bogus -Wrestrict on `"k" + std::to_string(i)` stays quiet.
std::string Key(const char* prefix, size_t number) {
    std::string key = prefix;
    key += std::to_string(number);
    return key;
}

// Plain == would take -0.0f for 0.0f, and so miss a lost sign.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

TEST_F(PrefsTest, EveryTypeRoundTripsExactlyThroughTheFile) {
    const std::vector<int32_t> ints = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    // Values that a detour through decimal text or a comparison by value could change: a third
    // needs nine digits, -0.0f has only its sign to lose. The last literal is already rounded to
    // 16777216 here, as a float holds 24 significant bits.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       16777217.0f};
    // The explicit length 10 keeps the text after the zero byte; without it the string would end
    // at "nul". The 5000 characters are more than one SQLite page of the default 4096 bytes.
    const std::vector<std::string> strings = {
        "", "hello", "grüße, 日本", std::string("nul\0inside", 10), "'); DROP TABLE prefs; --", std::string(5000, 'x')};
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(store->persistent());
    for (size_t i = 0; i < ints.size(); ++i) store->SetInt(Key("int", i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store->SetFloat(Key("float", i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) store->SetString(Key("string", i), strings[i]);
    // NaN is kept out of the list because only its being a NaN is checked, not its bits. SQLite
    // stores a NaN bound as a double as NULL, so it cannot take the plain way of the other floats.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // Keys are outside input too.
    store->SetInt("key with 'quotes' and ; --", 7);

    // The reopen at the end of the first pass makes the second read from the file. The defaults 42
    // and "?" are not among the values, so a lost key cannot pass for a stored one.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory before the commit" : "after reopening the file");
        for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->GetInt(Key("int", i), 42), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_TRUE(SameBits(store->GetFloat(Key("float", i), 42.0f), floats[i])) << floats[i];
        for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store->GetString(Key("string", i), "?"), strings[i]);
        EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0.0f)));
        EXPECT_EQ(store->GetInt("key with 'quotes' and ; --", 0), 7);
        store = Reopen(store);
    }
}

TEST_F(PrefsTest, MissingOrOtherTypedKeyReadsTheDefaultOfThatRead) {
    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->GetInt("NowScore", 0), 0);
    // A second read with another default shows that the first did not store its 0 under the key.
    EXPECT_EQ(store->GetInt("NowScore", 5), 5);
    EXPECT_EQ(store->GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("Name", "nobody"), "nobody");
    EXPECT_FALSE(store->HasKey("NowScore"));

    store->SetInt("Score", 12);
    store->SetString("Sound", "on");
    store->SetFloat("Delay", 2.5f);
    for (int pass = 0; pass < 2; ++pass) {
        // No read converts: the integer 12 does not come back as 12.0f, nor 2.5f as 2. HasKey
        // looks at the key alone, whatever its type.
        EXPECT_EQ(store->GetFloat("Score", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("Score", "default"), "default");
        EXPECT_EQ(store->GetInt("Sound", 3), 3);
        EXPECT_EQ(store->GetInt("Delay", 4), 4);
        EXPECT_EQ(store->GetString("Delay", "x"), "x");
        EXPECT_TRUE(store->HasKey("Score"));
        store = Reopen(store);
    }
    // Writing a key as another type replaces it: the old type then reads as the default.
    store->SetString("Score", "twelve");
    EXPECT_EQ(store->GetInt("Score", -7), -7);
    store = Reopen(store);
    EXPECT_EQ(store->GetString("Score", ""), "twelve");
    EXPECT_EQ(store->GetInt("Score", -7), -7);
}

TEST_F(PrefsTest, DeletionsReachTheFile) {
    auto store = PrefsStore::Open(path);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "three");
    store->Commit();

    store->DeleteKey("a");
    store->DeleteKey("never-written");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    store = Reopen(store);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b", 0), 2);

    // A key deleted and written again in one frame ends up written.
    store->DeleteKey("b");
    store->SetInt("b", 20);
    // The wipe has to drop b = 20, which is still pending, along with the rows on file. A commit
    // that cleared the table and then wrote every change of the frame would bring b back.
    store->DeleteAll();
    store->SetInt("after", 9);  // written after the wipe in the same frame: kept
    EXPECT_FALSE(store->HasKey("c"));
    store = Reopen(store);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after", 0), 9);
}

TEST_F(PrefsTest, CommitWritesOneTransactionOnlyWhenSomethingChanged) {
    auto store = PrefsStore::Open(path);
    // With nothing pending a commit succeeds without a transaction, so calling it each frame costs
    // no write.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->transactionsCommitted(), 0u);

    for (int i = 0; i < 100; ++i) store->SetInt(Key("k", i), i);
    store->SetInt("k5", 55);  // the same key twice in a frame is one pending change
    EXPECT_EQ(store->pendingChanges(), 100u);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->transactionsCommitted(), 1u);
    EXPECT_EQ(store->pendingChanges(), 0u);

    // Writing values the keys already hold, or deleting a missing key, changes nothing.
    store->SetInt("k1", 1);
    store->SetFloat("f", 1.5f);
    store->Commit();
    EXPECT_EQ(store->transactionsCommitted(), 2u);
    store->SetFloat("f", 1.5f);
    store->SetString("k2", "two");
    store->SetString("k2", "two");
    store->DeleteKey("missing");
    // Only k2 counts, having turned from the integer 2 into text. Its second write is compared
    // with the pending value, not with the one on file. The two commits below then raise the
    // counter by one, from 2 to 3.
    EXPECT_EQ(store->pendingChanges(), 1u);
    store->Commit();
    store->Commit();
    EXPECT_EQ(store->transactionsCommitted(), 3u);
}

// The facade: an in-memory store until Open, the file after it, and Close commits.
TEST_F(PrefsTest, FacadeUsesMemoryUntilOpenedAndCommitsOnClose) {
    // Starts from the memory store whatever state the facade was in.
    Prefs::Close();
    EXPECT_FALSE(Prefs::Current().persistent());
    Prefs::SetInt("BeforeOpen", 1);
    Prefs::CommitFrame();
    EXPECT_EQ(Prefs::GetInt("BeforeOpen"), 1);

    Prefs::Open(path);
    EXPECT_TRUE(Prefs::Current().persistent());
    // Open swaps the store and carries nothing over: what was set in memory before it does not
    // reach the file.
    EXPECT_FALSE(Prefs::HasKey("BeforeOpen"));
    Prefs::SetInt("NowScore", 120);
    Prefs::SetFloat("Volume", 0.25f);
    Prefs::SetString("Theme", "night");
    Prefs::Close();  // no CommitFrame: Close commits
    EXPECT_FALSE(Prefs::Current().persistent());
    EXPECT_FALSE(Prefs::HasKey("NowScore"));

    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("NowScore"), 120);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("Theme"), "night");
    Prefs::DeleteAll();
    Prefs::Save();
    // Opens over a store that is still open, with no Close between, and reads the path again.
    Prefs::Open(path);
    EXPECT_FALSE(Prefs::HasKey("NowScore"));
}

// A second store takes the keys its filter picks, in its own file: each frame's commit reaches both
// files, a wipe empties both, and Close or the next Open ends it, so that its keys go back to the first.
TEST_F(PrefsTest, SecondStoreHoldsTheKeysItsFilterPicks) {
    const std::string side = folder + "/side.db";
    const auto owned = [](std::string_view key) { return key.starts_with("Board"); };
    // Opens a separate store on the file, so it sees only what has been committed, even while the
    // facade has the same file open. -1 stands for a key that is not there.
    const auto onFile = [](const std::string& file, const char* key) {
        return PrefsStore::Open(file)->GetInt(key, -1);
    };
    Prefs::Open(path);
    Prefs::OpenSecond(side, owned);
    Prefs::SetInt("BoardScore", 7);
    Prefs::SetInt("Sound", 1);
    EXPECT_EQ(Prefs::GetInt("BoardScore"), 7);
    Prefs::CommitFrame();
    EXPECT_EQ(onFile(side, "BoardScore"), 7);
    EXPECT_EQ(onFile(side, "Sound"), -1);
    EXPECT_EQ(onFile(path, "Sound"), 1);
    EXPECT_EQ(onFile(path, "BoardScore"), -1);

    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("BoardScore"));
    Prefs::Open(path);  // no second store: its keys are the first's again
    EXPECT_FALSE(Prefs::HasKey("BoardScore"));
    // With no second store open, this 3 lands in the first file. After OpenSecond the same key is
    // routed to the side file and reads the 7 left there: opening moves no rows between the files.
    Prefs::SetInt("BoardScore", 3);
    Prefs::OpenSecond(side, owned);
    EXPECT_EQ(Prefs::GetInt("BoardScore"), 7);
    Prefs::DeleteAll();
    Prefs::Close();
    EXPECT_EQ(onFile(side, "BoardScore"), -1);
    // The 3 in the first file is out of reach behind the filter, yet DeleteAll has to remove it
    // too, or it would show up again once the second store is closed.
    EXPECT_EQ(onFile(path, "BoardScore"), -1);
    EXPECT_EQ(onFile(path, "Sound"), -1);
}

// The second store is a store like the first: a file with nothing readable in its place is moved aside
// and a fresh store takes the path.
TEST_F(PrefsTest, SecondStoreSetsADamagedFileAsideAsTheFirstDoes) {
    const std::string side = folder + "/side.db";
    WriteFile(side, std::string(4096, '\x5a'));
    LogCapture log;
    Prefs::Open(path);
    // The filter picks every key, so NowScore can only be kept by the store that replaced the
    // damaged file.
    Prefs::OpenSecond(side, [](std::string_view) { return true; });
    Prefs::SetInt("NowScore", 5);
    Prefs::Close();
    EXPECT_EQ(PrefsStore::Open(side)->GetInt("NowScore", -1), 5);
    size_t aside = 0;
    // AsideFiles looks for the names of prefs.db only, so the side file's are counted here.
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("side.db.corrupt-")) ++aside;
    EXPECT_EQ(aside, 1u);
}

// A child writes frames and is killed without warning: every frame it finished is on file, nothing of the
// frame in progress is.
TEST_F(PrefsTest, KilledProcessKeepsEveryCommittedFrameAndNothingAfter) {
    // The pipe tells the parent when the child has reached its unfinished frame; without it the
    // kill could come before the twenty commits.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = PrefsStore::Open(path);
        for (int frame = 1; frame <= 20; ++frame) {
            store->SetInt("frame", frame);
            store->SetInt(Key("frame", frame), frame * 10);
            store->Commit();
        }
        // These three changes stay pending. If any reached the file, "frame" would read 999,
        // "uncommitted" would exist or "frame1" would be missing.
        store->SetInt("frame", 999);
        store->SetInt("uncommitted", 1);
        store->DeleteKey("frame1");
        char byte = 1;
        // _exit skips the exit handlers and static destructors the child got from the test process
        // with the fork.
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        // Leaving the block would destroy the store, which commits. The child waits here so that
        // only the kill ends it.
        for (;;) pause();
    }
    // The parent gives up its own write end before reading. If the child dies early, read then
    // returns 0 and the test fails instead of waiting forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Once waitpid returns the child is gone, and its file locks with it, so the open below does
    // not compete with it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->GetInt("frame", 0), 20);
    for (int frame = 1; frame <= 20; ++frame) EXPECT_EQ(store->GetInt(Key("frame", frame), 0), frame * 10);
    EXPECT_FALSE(store->HasKey("uncommitted"));
}

// Killed at an arbitrary moment, possibly inside a commit: the file holds some whole frame, never part of one.
TEST_F(PrefsTest, KilledDuringCommitsLeavesAWholeFrame) {
    constexpr int kKeys = 50;
    // All attempts use the same path, so each child also has to carry on from the file the last
    // kill left behind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            auto store = PrefsStore::Open(path);
            for (int frame = 1;; ++frame) {
                // Every key gets the frame's number, so a commit applied in part would show as two
                // different numbers.
                for (int k = 0; k < kKeys; ++k) store->SetInt(Key("k", k), frame);
                store->Commit();
                // The signal comes after the third commit, which gives the check below its lower
                // bound of 3.
                if (frame == 3) {
                    char byte = 1;
                    if (write(ready[1], &byte, 1) != 1) _exit(2);
                }
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // Waits 1, 4, 7, 10 and 13 ms, so that the kills fall at different points of the child's
        // loop.
        usleep(1000 * (attempt * 3 + 1));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        auto store = PrefsStore::Open(path);
        int frame = store->GetInt("k0", -1);
        EXPECT_GE(frame, 3);
        for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store->GetInt(Key("k", k), -1), frame) << "key " << k;
    }
}

// One way to spoil the file at a path. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct DamagedFile {
    const char* name;
    void (*make)(const std::string& path);
};

void GarbageBytes(const std::string& path) {
    std::ofstream(path, std::ios::binary) << std::string(4096, '\x5a') << "not a database";
}
// A sound SQLite database that belongs to something else: an integrity check alone would accept
// it.
void DatabaseWithoutTheTable(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}
// The table has the right name but not the key, type and value columns, so looking for the name
// alone is not enough.
void TableOfAnotherShape(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
// A real store whose pages in the middle were overwritten.
void DamagedPages(const std::string& path) {
    {
        // The inner block closes the store, so all rows are on file before the bytes are
        // overwritten. 3000 values of 40 characters make at least 120000 bytes, well past the
        // damaged stretch.
        auto store = PrefsStore::Open(path);
        for (int i = 0; i < 3000; ++i) store->SetString(Key("key", i), std::string(40, 'v'));
    }
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // Overwrites bytes 12288 to 28671, the fourth to seventh pages at 4096 bytes each. The header
    // and the start of the schema stay intact, so the file still looks like a database until its
    // rows are read.
    file.seekp(std::streamoff{4096} * 3);
    file << std::string(size_t{4096} * 4, '\xff');
}

class PrefsDamagedFileTest : public PrefsTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(PrefsDamagedFileTest, IsMovedAsideReportedAndReplacedByAFreshStore) {
    GetParam().make(path);
    WriteFile(path + "-shm", "stale shared memory");
    // Read before the store opens, to show later that the file was moved and not altered.
    std::string original = ReadFile(path);

    LogCapture log;
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(store->persistent());
    // A fresh store starts empty: even in the case with damaged pages no rows are carried over.
    EXPECT_FALSE(store->HasKey("key0"));

    std::vector<std::string> aside = AsideFiles();
    ASSERT_GE(aside.size(), 2u);
    EXPECT_EQ(ReadFile(aside[0]), original);
    EXPECT_TRUE(fs::exists(aside[0] + "-shm"));  // its companions go with it (SQLite may have made a -wal)
    for (size_t i = 1; i < aside.size(); ++i)
        EXPECT_TRUE(aside[i] == aside[0] + "-shm" || aside[i] == aside[0] + "-wal") << aside[i];
    EXPECT_NE(aside[0].find(".corrupt-20"), std::string::npos);
    EXPECT_EQ(aside[0].back(), 'Z');  // a UTC time stamp

    std::vector<std::string> errors = log.Texts(LogCapture::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The space matters: the aside name begins with the path too, so without it that name alone
    // would satisfy the check.
    EXPECT_NE(errors[0].find(path + " "), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];  // SQLite's verdict, however long: one line
    EXPECT_NE(errors[0].find(aside[0]), std::string::npos) << errors[0];

    // The fresh store at the original path works and persists.
    store->SetInt("NowScore", 3);
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("NowScore", 0), 3);
    // The reopen moved nothing more aside, so the replacement passes the checks the damaged file
    // failed.
    EXPECT_EQ(AsideFiles().size(), aside.size());
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDamagedFileTest,
                         ::testing::Values(DamagedFile{"GarbageBytes", GarbageBytes},
                                           DamagedFile{"DatabaseWithoutTheTable", DatabaseWithoutTheTable},
                                           DamagedFile{"TableOfAnotherShape", TableOfAnotherShape},
                                           DamagedFile{"DamagedPages", DamagedPages}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Rows written by something other than the game: a type it does not know, or a value its type cannot hold.
// Each key is there (a flag stored that way is not missing), every read of it gives the default, the row
// stays on file as it is until the game writes or deletes the key, and one line says what is wrong.
TEST_F(PrefsTest, RowsNoTypedReadCanUseArePresentAndStayOnFileAsTheyAre) {
    // The temporary store creates the table and commits Good when it is destroyed at the end of
    // the statement, so the plain INSERTs below have a table to go to.
    PrefsStore::Open(path)->SetInt("Good", 5);
    const std::string huge(900000, 'h');
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    struct BadRow {
        const char* key;
        int type;
        const char* text;  // else the integer
        sqlite3_int64 integer;
    };
    // Types 1 and 2 are the integer and number rows of the warning checked below. 1LL << 40 is a
    // proper integer, but too large for the 32 bits GetInt returns.
    const BadRow rows[] = {{"Huge", 1, huge.c_str(), 0},
                           {"Odd", 7, nullptr, 1},
                           {"Level", 2, "high", 0},
                           {"Wide", 1, nullptr, 1LL << 40},
                           {"TheFirstTimeScore", 1, "abc", 0}};
    for (const BadRow& row : rows) {
        // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text has to live
        // until the step is done; the literals and huge do.
        sqlite3_bind_text(insert, 1, row.key, -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, row.type);
        if (row.text)
            sqlite3_bind_text(insert, 3, row.text, -1, SQLITE_STATIC);
        else
            sqlite3_bind_int64(insert, 3, row.integer);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    // Gives each row as key:type:length, which shows a changed row without carrying the huge text.
    // For an integer, length counts its digits: Odd becomes "Odd:7:1" and Wide, 1099511627776,
    // becomes "Wide:1:13".
    auto onFile = [&] {
        std::vector<std::string> found;
        sqlite3* reader = nullptr;
        sqlite3_open(path.c_str(), &reader);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(reader, "SELECT key || ':' || type || ':' || length(value) FROM prefs ORDER BY key", -1,
                           &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW)
            found.push_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
        sqlite3_close(reader);
        return found;
    };
    const std::vector<std::string> before = onFile();

    LogCapture log;
    auto store = PrefsStore::Open(path);
    for (const BadRow& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(store->HasKey(row.key));
        EXPECT_EQ(store->GetInt(row.key, -3), -3);
        EXPECT_EQ(store->GetFloat(row.key, -3.0f), -3.0f);
        EXPECT_EQ(store->GetString(row.key, "default"), "default");
    }
    std::vector<std::string> warnings = log.Texts(LogCapture::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    const std::string& line = warnings[0];
    EXPECT_NE(line.find(path), std::string::npos) << line;
    EXPECT_NE(line.find("\"Huge\" is an integer row holding the text \"hhhh"), std::string::npos) << line;
    EXPECT_NE(line.find("(900000 bytes)"), std::string::npos) << line;  // the value cut, its length given
    EXPECT_NE(line.find("\"Odd\" has a type the game does not know"), std::string::npos) << line;
    EXPECT_NE(line.find("\"Level\" is a number row holding the text \"high\""), std::string::npos) << line;
    // Five rows are bad and three are described, so the line counts the other two.
    EXPECT_NE(line.find("and 2 more"), std::string::npos) << line;
    EXPECT_LT(line.size(), 500u) << line;
    EXPECT_EQ(log.Lines().size(), 1u);

    store->SetInt("Good", 6);
    store->DeleteKey("Odd");
    store = Reopen(store);
    std::vector<std::string> after = before;
    // Deleting Odd is the one difference expected. Good goes from 5 to 6 but keeps its type and
    // its length of 1, so its entry is the same.
    after.erase(std::find(after.begin(), after.end(), "Odd:7:1"));
    EXPECT_EQ(onFile(), after);
    EXPECT_EQ(store->GetInt("Good", 0), 6);
    EXPECT_FALSE(store->HasKey("Odd"));
    EXPECT_TRUE(store->HasKey("TheFirstTimeScore"));
}

TEST_F(PrefsTest, EmptyFileIsAFreshStoreNotADamagedOne) {
    // SQLite takes a file of zero bytes for a new, empty database, so there is nothing to set
    // aside or report.
    WriteFile(path, "");
    LogCapture log;
    auto store = PrefsStore::Open(path);
    store->SetInt("a", 1);
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty());
}

TEST_F(PrefsTest, StoreThatCannotBeCreatedStaysInMemoryAndSaysSo) {
    // A regular file stands where the parent folder would be, so creating the store fails whatever
    // rights the test runs with.
    WriteFile(folder + "/file", "a file where a folder should be");
    LogCapture log;
    auto store = PrefsStore::Open(folder + "/file/prefs.db");
    EXPECT_FALSE(store->persistent());
    store->SetInt("a", 1);
    // In memory a commit counts as done, so a caller does not take every frame for a failed one.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, folder + "/file/prefs.db"), 1);
}

// Another process holding the write lock delays commits; nothing is lost and nothing is moved aside.
TEST_F(PrefsTest, LockedFileKeepsChangesPendingUntilTheLockIsGone) {
    auto store = PrefsStore::Open(path);
    store->SetInt("a", 1);
    store->Commit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first
    // statement, and the commits below would go through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->SetInt("a", 2);
    EXPECT_FALSE(store->Commit());
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), 1u);  // reported once, not every frame
    // Two failed commits neither drop the change nor add to it: a = 2 is still the one pending
    // entry.
    EXPECT_EQ(store->pendingChanges(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The first commit after the lock is gone writes the kept change, without a new SetInt.
    EXPECT_TRUE(store->Commit());
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("a", 0), 2);
    EXPECT_TRUE(AsideFiles().empty());
}

}  // namespace
