#include "platform/prefs/PrefsLockLayer.h"

#include <cerrno>

#include <sqlite3.h>

namespace platform {

namespace {

constexpr const char* kName = "quellix-prefs";

// The system's answer to the last lock this thread could not take, for the error SQLite reports.
thread_local int refusedLockErrno = 0;

// A file of the layer: SQLite's own file of the unix layer, held right behind it.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

// A lock held by another process is refused with EAGAIN or EACCES, one held by another connection of
// this process without asking the system at all (errno stays 0); any other errno means the system could
// not lock the file.
int Translated(int code, int error) {
    if (code == SQLITE_OK) refusedLockErrno = 0;
    if (code != SQLITE_BUSY || error == 0 || error == EAGAIN || error == EACCES || error == EINTR) return code;
    refusedLockErrno = error;
    return SQLITE_IOERR_LOCK;
}

int Lock(sqlite3_file* file, int level) {
    errno = 0;
    int code = RealMethods(file).xLock(Real(file), level);
    return Translated(code, errno);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    errno = 0;
    int code = RealMethods(file).xShmLock(Real(file), offset, count, flags);
    return Translated(code, errno);
}

int Close(sqlite3_file* file) { return RealMethods(file).xClose(Real(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return RealMethods(file).xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    return RealMethods(file).xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return RealMethods(file).xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return RealMethods(file).xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file).xFileSize(Real(file), size); }
int Unlock(sqlite3_file* file, int level) { return RealMethods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return RealMethods(file).xCheckReservedLock(Real(file), reserved);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return RealMethods(file).xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return RealMethods(file).xShmMap(Real(file), region, size, extend, memory);
}
void ShmBarrier(sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return RealMethods(file).xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return RealMethods(file).xFetch(Real(file), offset, amount, pages);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return RealMethods(file).xUnfetch(Real(file), offset, pages);
}

constexpr sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs* layer, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* real = static_cast<sqlite3_vfs*>(layer->pAppData);
    auto* self = reinterpret_cast<LayerFile*>(file);
    self->real = reinterpret_cast<sqlite3_file*>(self + 1);
    self->real->pMethods = nullptr;
    int code = real->xOpen(real, name, self->real, flags, outFlags);
    // SQLite closes a file whose methods are set even when opening it failed.
    self->base.pMethods = self->real->pMethods ? &kMethods : nullptr;
    return code;
}

int LastError(sqlite3_vfs*, int, char*) { return refusedLockErrno != 0 ? refusedLockErrno : errno; }

// The unix layer's own functions serve everything but opening a file: none of them reads the layer
// passed in beyond the fields copied with them.
sqlite3_vfs* Register() {
    static sqlite3_vfs layer = [] {
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        sqlite3_vfs copy = *real;
        copy.pNext = nullptr;
        copy.szOsFile = static_cast<int>(sizeof(LayerFile)) + real->szOsFile;
        copy.zName = kName;
        copy.pAppData = real;
        copy.xOpen = Open;
        copy.xGetLastError = LastError;
        return copy;
    }();
    sqlite3_vfs_register(&layer, 0);
    return &layer;
}

}  // namespace

const char* PrefsLockLayer() {
    static const sqlite3_vfs* layer = Register();
    return layer->zName;
}

}  // namespace platform
