#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/DataFolderLock.h"
#include "platform/services/LogCapture.h"
#include "tests/support/ScratchFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using support::ScratchFolder;

// Whether a new process can take the folder's lock now.
bool AnotherProcessCanLock(const std::string& folder) {
    pid_t child = fork();
    if (child == 0) _exit(DataFolderLock::Acquire(folder).lock ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the child at the other end of `ready` wrote once it had tried the lock: 1 when it holds it.
char HeldByTheChild(int (&ready)[2]) {
    close(ready[1]);
    char held = 0;
    if (read(ready[0], &held, 1) != 1) held = -1;
    close(ready[0]);
    return held;
}

// A start while `holder` keeps the folder: refused, with the line that names the holder.
void ExpectRefusedNaming(const std::string& folder, pid_t holder) {
    DataFolderLock::Acquired second = DataFolderLock::Acquire(folder);
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_EQ(second.why,
              "the data folder " + folder + " is in use by another quellix (process " + std::to_string(holder) + ")");
}

TEST(PrefsDataFolderLockTest, OneProcessPerFolderAndAKilledHolderLeavesItFree) {
    ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(ready[0]);
        DataFolderLock::Acquired first = DataFolderLock::Acquire(folder.Path());
        char held = first.lock && first.lock->held() ? 1 : 0;
        if (write(ready[1], &held, 1) != 1) _exit(2);
        for (;;) pause();
    }
    ASSERT_EQ(HeldByTheChild(ready), 1) << "the first process could not take the lock";
    ExpectRefusedNaming(folder.Path(), holder);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    DataFolderLock::Acquired after = DataFolderLock::Acquire(folder.Path());
    ASSERT_NE(after.lock, nullptr) << after.why;
    EXPECT_TRUE(after.lock->held());
    EXPECT_FALSE(AnotherProcessCanLock(folder.Path()));
    after.lock.reset();
    EXPECT_TRUE(AnotherProcessCanLock(folder.Path()));
}

// A second start in the same moment as the first can find the lock taken while the holder's id is not
// in the file yet: the file is still empty, or still names the game that held the folder before. Its
// line names the holder all the same. The holder here takes the lock as a game does and writes its id
// a little later; the other start must not give up on it before then.
TEST(PrefsDataFolderLockTest, AStartInTheSameMomentNamesTheHolderItsIdNotYetWritten) {
    pid_t ended = fork();  // an id that no process has any more
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    for (const std::string& before : {std::string(), std::to_string(ended) + "\n"}) {
        SCOPED_TRACE("lock file before: '" + before + "'");
        ScratchFolder folder;
        const std::string file = folder.Path() + "/.lock";
        { std::ofstream(file) << before; }
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t holder = fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            const int fd = open(file.c_str(), O_RDWR);
            const char held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            if (write(ready[1], &held, 1) != 1) _exit(2);
            usleep(300 * 1000);
            const std::string pid = std::to_string(getpid()) + "\n";
            if (pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) _exit(2);
            for (;;) pause();
        }
        ASSERT_EQ(HeldByTheChild(ready), 1);
        ExpectRefusedNaming(folder.Path(), holder);
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
}

// The game starts other programs (a browser for a link); one still running after the game has let go
// must not keep the folder locked.
TEST(PrefsDataFolderLockTest, AProgramTheGameStartsDoesNotInheritTheLock) {
    ScratchFolder folder;
    DataFolderLock::Acquired lock = DataFolderLock::Acquire(folder.Path());
    ASSERT_NE(lock.lock, nullptr);
    // The pipe's end closes at exec, so the read below returns once the program runs.
    int started[2];
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(started[1]);
    char byte;
    EXPECT_EQ(read(started[0], &byte, 1), 0);
    close(started[0]);
    lock.lock.reset();
    EXPECT_TRUE(AnotherProcessCanLock(folder.Path()));
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

// Where no lock file can be made the game is not stopped: nothing there can be written anyway.
TEST(PrefsDataFolderLockTest, FolderWithoutALockFileLetsTheGameGoOnAndSaysSo) {
    ScratchFolder folder;
    LogCapture log;
    DataFolderLock::Acquired lock = DataFolderLock::Acquire(folder.Path() + "/missing");
    ASSERT_NE(lock.lock, nullptr);
    EXPECT_FALSE(lock.lock->held());
    EXPECT_EQ(log.Count(LogCapture::Level::Warning, folder.Path() + "/missing"), 1);
}

// Whatever stands where the lock file goes, taking the lock returns at once and the game goes on. The
// cases run as an ordinary user, for whom a lock file of root's can only be opened for reading: a FIFO
// opened so would wait for a writer for ever.
TEST(PrefsDataFolderLockTest, ALockFileThatIsNoFileNeverHoldsTheStart) {
    constexpr uid_t kNobody = 65534;
    const struct {
        const char* name;
        int (*make)(const char* path);
    } cases[] = {
        {"fifo", [](const char* path) { return mkfifo(path, 0444); }},
        {"device", [](const char* path) { return mknod(path, S_IFCHR | 0444, makedev(1, 3)); }},
        {"folder", [](const char* path) { return mkdir(path, 0555); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        chmod(folder.Path().c_str(), 0755);
        ASSERT_EQ(c.make((folder.Path() + "/.lock").c_str()), 0);
        pid_t child = fork();
        if (child == 0) {
            alarm(3);  // a start held by the lock file ends here, by the signal
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
            _exit(DataFolderLock::Acquire(folder.Path()).lock ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}

}  // namespace
