#include "platform/prefs/Prefs.h"

#include <memory>

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/MainThread.h"

namespace platform {

namespace {

// Committed and closed by its destructor at exit, in case nobody called Close.
std::unique_ptr<PrefsStore> current;
// The second store and the keys it holds (OpenSecond).
std::unique_ptr<PrefsStore> second;
Prefs::KeyFilter secondOwns;

PrefsStore& StoreOf(std::string_view key) { return second && secondOwns(key) ? *second : Prefs::Current(); }

}  // namespace

PrefsStore& Prefs::Current() {
    if (!current) current = PrefsStore::InMemory();
    return *current;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    MainThread::Require("Prefs::GetInt");
    return StoreOf(key).GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    MainThread::Require("Prefs::GetFloat");
    return StoreOf(key).GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    MainThread::Require("Prefs::GetString");
    return StoreOf(key).GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int32_t value) {
    MainThread::Require("Prefs::SetInt");
    StoreOf(key).SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    MainThread::Require("Prefs::SetFloat");
    StoreOf(key).SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    MainThread::Require("Prefs::SetString");
    StoreOf(key).SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    MainThread::Require("Prefs::HasKey");
    return StoreOf(key).HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    MainThread::Require("Prefs::DeleteKey");
    StoreOf(key).DeleteKey(key);
}
void Prefs::DeleteAll() {
    MainThread::Require("Prefs::DeleteAll");
    Current().DeleteAll();
    if (second) second->DeleteAll();
}
void Prefs::CommitFrame() {
    MainThread::Require("Prefs::CommitFrame");
    Current().Commit();
    if (second) second->Commit();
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
    second.reset();
    secondOwns = {};
}

void Prefs::OpenSecond(const std::string& path, KeyFilter owns) {
    MainThread::Require("Prefs::OpenSecond");
    second.reset();
    second = PrefsStore::Open(path);
    secondOwns = std::move(owns);
}

}  // namespace platform
