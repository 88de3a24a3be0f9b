#pragma once
#include <memory>
#include <string>

namespace platform {

// One game per data folder. Two games on one folder would each keep the saved game in memory and write
// it over the other's, so the second to start must stop. The guard is an advisory lock (flock) on the file
// "<folder>/.lock", held by the object for as long as it lives; the system drops it when the process ends,
// however it ends, so a killed game never leaves the folder locked. The file holds the holder's process
// id, for the message a second game gives.
class DataFolderLock {
public:
    struct Acquired {
        std::unique_ptr<DataFolderLock> lock;  // null only when another process holds the folder
        std::string why;  // then: "the data folder <folder> is in use by another quellix ..."
    };

    // Takes the lock, or reports who holds it. Where no lock can be taken at all (a read-only folder,
    // where no game could write the store either) the game may go on: the lock it returns then holds
    // nothing, and one warning line says so.
    static Acquired Acquire(const std::string& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
