#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/WeakRef.h"

namespace platform {

class Texture;  // a decoded image (platform/render/Texture.h)

struct WebResponse {
    bool ok = false;  // transfer succeeded and the status (for http/https) is 2xx
    long status = 0;  // HTTP status; 0 for file:// and for transport errors
    std::string error;  // empty when ok: otherwise a one-line description of what failed
    std::vector<uint8_t> body;  // the bytes received (also on an HTTP error status)
    std::string text() const { return std::string(body.begin(), body.end()); }
};

// Downloads on a background thread (libcurl). Schemes https, http and file only, and a file URL must name
// a regular file (a FIFO, a device or a folder is the error "not a regular file"); every request has a
// time-out (15 s by default) and a size cap (16 MiB by default). The callback runs on the main thread,
// through MainThread, never on the download thread; errors come back in the response, never as throws.
//
// A request made for a component or scene object names it as its owner: the callback is then dropped
// (never called) when the owner no longer exists once the answer reaches the main thread. Requests that
// belong to nobody use the overloads without an owner. Make requests on the main thread.
class WebRequest {
public:
    struct Options {
        long timeoutMs = 15000;
        size_t maxBytes = size_t{16} * 1024 * 1024;
    };
    using Done = std::function<void(const WebResponse&)>;
    using TextureDone = std::function<void(const WebResponse&, std::shared_ptr<Texture> texture)>;

    static void Get(const std::string& url, Done done);
    static void Get(const std::string& url, const Options& options, Done done);
    static void Get(const std::string& url, const WeakRef<Object>& owner, Done done);
    static void Get(const std::string& url, const Options& options, const WeakRef<Object>& owner, Done done);
    // Downloads and decodes an image (PNG or JPEG) on the download thread; texture is null when the
    // request or the decoding failed, and a body that is not an image also makes the response not ok.
    // A picture whose decoded pixels would take more than `maxDecodedBytes` (Texture::Decode) is refused
    // before it is decoded.
    static void GetTexture(const std::string& url, TextureDone done);
    static void GetTexture(const std::string& url, const WeakRef<Object>& owner, TextureDone done);
    static void GetTexture(const std::string& url, const WeakRef<Object>& owner, size_t maxDecodedBytes,
                           TextureDone done);

    // A picture file read and decoded on the download thread, as a download is: the game's own cached
    // pictures, read as files (DataFile::Read), whatever characters the data folder's path holds.
    struct PictureFile {
        // Decoded; the file is no picture (its bytes do not decode, or it is not a regular file or too
        // large); its picture is over the decoded budget; it could not be read for a reason that is
        // not its content (the read failed, or the download thread was stopped).
        enum class Outcome { Decoded, NotAPicture, OverBudget, Unreadable };
        Outcome outcome = Outcome::Unreadable;
        std::string error;  // empty when decoded: otherwise one line naming the file and what failed
    };
    using PictureFileDone = std::function<void(const PictureFile&, std::shared_ptr<Texture> texture)>;
    static void ReadPictureFile(const std::string& path, const WeakRef<Object>& owner, size_t maxDecodedBytes,
                                PictureFileDone done);
    // Waits for the download thread to finish what is queued, then stops it and closes its connections
    // (shutdown and tests); the answers are then waiting in MainThread. It waits 2 s at most: what is
    // still going then ends with the error "cancelled: ...". The next request starts the thread again.
    // At exit the thread is stopped without waiting for transfers in flight.
    static void Shutdown();
    // Stops the download thread at once: transfers in flight and queued ones end without an answer
    // (Runtime::Reset, which also drops the answers that were already waiting in MainThread). The next
    // request starts the thread again.
    // Neither stop waits more than 2 s for the thread: one held in a system call is left behind with an
    // error line, answers nothing more, and until it has ended every request answers at once with an error.
    static void Abort();
};

}  // namespace platform
