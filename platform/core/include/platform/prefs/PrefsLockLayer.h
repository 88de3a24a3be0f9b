#pragma once

namespace platform {

// The name of the SQLite file layer every connection of the preference store opens its file through.
// It is SQLite's own unix layer, except in what a refused lock means. SQLite takes any refused lock for
// one another connection holds, and waits for a lock of the write-ahead log to come free for about 10 s
// before it gives up. A lock the system cannot take at all (ENOLCK, EIO: a network file system whose
// lock service went away) never comes free that way: the layer reports it as an I/O error at once,
// naming the errno, so a frame's commit fails within the time it may wait. A lock held by another
// connection or process is refused as before.
const char* PrefsLockLayer();

}  // namespace platform
