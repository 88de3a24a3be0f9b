#include "platform/prefs/Prefs.h"

#include <memory>

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/MainThread.h"

namespace platform {

namespace {

// Committed and closed by its destructor at exit, in case nobody called Close.
std::unique_ptr<PrefsStore> current;

}  // namespace

PrefsStore& Prefs::Current() {
    if (!current) current = PrefsStore::InMemory();
    return *current;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    MainThread::Require("Prefs::GetInt");
    return Current().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    MainThread::Require("Prefs::GetFloat");
    return Current().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    MainThread::Require("Prefs::GetString");
    return Current().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int32_t value) {
    MainThread::Require("Prefs::SetInt");
    Current().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    MainThread::Require("Prefs::SetFloat");
    Current().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    MainThread::Require("Prefs::SetString");
    Current().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    MainThread::Require("Prefs::HasKey");
    return Current().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    MainThread::Require("Prefs::DeleteKey");
    Current().DeleteKey(key);
}
void Prefs::DeleteAll() {
    MainThread::Require("Prefs::DeleteAll");
    Current().DeleteAll();
}
void Prefs::CommitFrame() {
    MainThread::Require("Prefs::CommitFrame");
    Current().Commit();
}

// Values written to the store being replaced are committed to it, not carried over to the new one.
void Prefs::Open(const std::string& path) {
    MainThread::Require("Prefs::Open");
    Close();
    current = PrefsStore::Open(path);
}

// After Close the calls use a new, empty in-memory store until the next Open.
void Prefs::Close() {
    MainThread::Require("Prefs::Close");
    current.reset();
}

}  // namespace platform
