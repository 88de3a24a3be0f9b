#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class PrefsStore;

// The persistent preference store: integers, floats and strings by key. Reads come from memory; a
// missing key, or a key stored as another type, reads as the default given at that read. Values written
// during a frame are committed in one transaction at the end of that frame (CommitFrame), and at pause
// and quit, so a crash loses at most the frame in progress. Main thread only (a debug build aborts on a
// call from another thread).
class Prefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value changed since the last commit in one transaction. Called by the frame loop at
    // the end of each frame and by the app at pause and quit; also the explicit save.
    static void CommitFrame();
    static void Save() { CommitFrame(); }

    // The store the static calls use. Opening replaces (and commits) the current one. Until a store is
    // opened, and again after Close, an in-memory store is used (nothing persists). See PrefsStore for
    // what happens to a file that cannot be used.
    static void Open(const std::string& path);
    static void Close();
    static PrefsStore& Current();

    // A second store, for the keys `owns` picks: from now on every call on such a key goes to it, and
    // every other key to the store Open gave. It is a PrefsStore like the first (the same rules for a
    // file that cannot be used), committed with it by CommitFrame, wiped with it by DeleteAll, and
    // closed with it by Close and by the next Open.
    using KeyFilter = std::function<bool(std::string_view key)>;
    static void OpenSecond(const std::string& path, KeyFilter owns);
};

}  // namespace platform
