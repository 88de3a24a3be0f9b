#include "platform/prefs/Prefs.h"

#include <memory>

#include "platform/prefs/PrefsStore.h"

namespace platform {

namespace {

// Committed and closed by its destructor at exit, in case nobody called Close.
std::unique_ptr<PrefsStore> current;

}  // namespace

PrefsStore& Prefs::Current() {
    if (!current) current = PrefsStore::InMemory();
    return *current;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) { return Current().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int32_t value) { Current().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Current().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }
void Prefs::CommitFrame() { Current().Commit(); }

// Values written to the store being replaced are committed to it, not carried over to the new one.
void Prefs::Open(const std::string& path) {
    Close();
    current = PrefsStore::Open(path);
}

// After Close the calls use a new, empty in-memory store until the next Open.
void Prefs::Close() { current.reset(); }

}  // namespace platform
