#include "platform/prefs/PrefsStore.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/prefs/PrefsFiles.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// After an I/O error (a lock service gone, a failing device) the file is tried this often, not at every
// frame: each try may cost a frame up to its whole wait, and the cause rarely passes within seconds.
constexpr auto kIoRetryInterval = std::chrono::seconds(3);

}  // namespace

PrefsStore::PrefsStore(std::string path, std::unique_ptr<PrefsDatabase> database)
    : path_(std::move(path)), database_(std::move(database)) {}

// The last chance to write the changes: tried even while commits wait out an I/O error.
PrefsStore::~PrefsStore() {
    if (pendingChanges() > 0) CommitChanges(true);
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::unique_ptr<PrefsStore>(new PrefsStore({}, nullptr)); }

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
    if (path.empty()) {
        Log::Error("Preference store: no file name given; keeping preferences in memory only");
        return InMemory();
    }
    std::error_code ignored;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ignored);

    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path);
    switch (opened.verdict) {
        case PrefsDatabase::Verdict::Ready: break;
        case PrefsDatabase::Verdict::Unwritable:
            Log::Error("Preference store " + path + " cannot be written (" + opened.why + "); its rows are read, and " +
                       (opened.retryable ? "the changes stay pending until a commit can write them"
                                         : "the game plays on with the changes in memory only"));
            break;
        case PrefsDatabase::Verdict::Foreign: return Rebuilt(path, std::move(opened));
        case PrefsDatabase::Verdict::Damaged: return Replaced(path, opened.why);
        case PrefsDatabase::Verdict::Unavailable:
            Log::Error("Preference store " + path + " cannot be read (" + opened.why +
                       "); it is left as it is, and preferences stay in memory only");
            return InMemory();
    }
    return Made(path, std::move(opened));
}

std::unique_ptr<PrefsStore> PrefsStore::Made(const std::string& path, PrefsDatabase::OpenResult&& opened) {
    std::unique_ptr<PrefsStore> store(new PrefsStore(path, std::move(opened.database)));
    // Not written for a cause that may pass: that failure is the one logged until a commit succeeds.
    store->reopen_ = store->failing_ = !store->database_ && opened.retryable;
    if (!opened.unreadableRows.empty()) Log::Warning("Preference store " + path + ": " + opened.unreadableRows);
    store->values_.reserve(opened.rows.size());
    for (auto& [key, value] : opened.rows) store->values_.emplace(std::move(key), Entry{std::move(value)});
    return store;
}

// The rows go into a fresh file of this game's schema, built beside the store; the original is copied
// aside first and replaced only once the fresh file is complete, so at every moment the path holds one of
// the two whole.
std::unique_ptr<PrefsStore> PrefsStore::Rebuilt(const std::string& path, PrefsDatabase::OpenResult&& opened) {
    const std::string aside = PrefsFiles::AsideName(path, "original");
    const std::string fresh = path + ".rebuilding";
    std::error_code ignored;
    fs::remove(fresh, ignored);  // left by a rebuild cut short, which never replaced anything
    std::string whyNot;
    int copied = 0;
    const bool copiedAside = PrefsFiles::CopyAside(path, aside, whyNot);
    const bool built = copiedAside && opened.database->CopyRowsInto(fresh, copied);
    if (copiedAside && !built) whyNot = opened.database->LastError();
    opened.database.reset();
    if (!built || !PrefsFiles::Replace(fresh, path, whyNot)) {
        // The original is still in place: the copies made of it go.
        for (const std::string& copy : {fresh, fresh + "-journal", aside, aside + "-wal"}) fs::remove(copy, ignored);
        Log::Error("Preference store " + path + ": " + opened.why + ", and it cannot be rebuilt (" + whyNot +
                   "); its rows are read, and the game plays on with the changes in memory only");
        return Made(path, std::move(opened));
    }
    PrefsDatabase::OpenResult reopened = PrefsDatabase::Open(path);
    if (reopened.verdict != PrefsDatabase::Verdict::Ready) {
        Log::Error("Preference store " + path + ": " + opened.why + "; its rows were copied into a fresh store and " +
                   "the original kept as " + aside + ", but the fresh store cannot be used (" + reopened.why +
                   "); the game plays on with the changes in memory only");
        return Made(path, std::move(opened));
    }
    Log::Warning("Preference store " + path + ": " + opened.why + "; copied its " + std::to_string(copied) +
                 " rows into a fresh store and kept the original as " + aside);
    return Made(path, std::move(reopened));
}

std::unique_ptr<PrefsStore> PrefsStore::Replaced(const std::string& path, const std::string& why) {
    const std::string aside = PrefsFiles::AsideName(path, "corrupt");
    std::string whyNot;
    if (!PrefsFiles::MoveAside(path, aside, whyNot)) {
        Log::Error("Preference store " + path + " is damaged (" + why + ") and " + whyNot +
                   "; keeping preferences in memory only");
        return InMemory();
    }
    PrefsDatabase::OpenResult fresh = PrefsDatabase::Open(path);
    if (fresh.verdict != PrefsDatabase::Verdict::Ready) {
        Log::Error("Preference store " + path + " is damaged (" + why + "); moved it to " + aside +
                   ", but a fresh store cannot be made (" + fresh.why + "); keeping preferences in memory only");
        return InMemory();
    }
    Log::Error("Preference store " + path + " is damaged (" + why + "); moved it to " + aside +
               " and started a fresh store");
    return Made(path, std::move(fresh));
}

uint64_t PrefsStore::checkpointsCompleted() const { return database_ ? database_->checkpoints() : 0; }

template <typename T>
const T* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second.value);
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && !std::holds_alternative<std::monostate>(it->second.value);
}

PrefsStore::Map::value_type& PrefsStore::Slot(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
    return *it;
}

void PrefsStore::MarkDirty(Map::value_type& item) {
    if (item.second.dirty) return;
    item.second.dirty = true;
    dirty_.push_back(&item);
}

// Writing the value a key already holds changes nothing, so it costs no disk write either.
void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Map::value_type& item = Slot(key);
    Entry& entry = item.second;
    if (auto* old = std::get_if<int32_t>(&entry.value); old && *old == value) return;
    entry.value = value;
    MarkDirty(item);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Map::value_type& item = Slot(key);
    Entry& entry = item.second;
    if (auto* old = std::get_if<float>(&entry.value); old && SameBits(*old, value)) return;
    entry.value = value;
    MarkDirty(item);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Map::value_type& item = Slot(key);
    Entry& entry = item.second;
    if (auto* old = std::get_if<std::string>(&entry.value)) {
        if (*old == value) return;
        old->assign(value);  // keeps the string's buffer
    } else {
        entry.value = std::string(value);
    }
    MarkDirty(item);
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() || std::holds_alternative<std::monostate>(it->second.value)) return;
    it->second.value = std::monostate{};  // removed from memory once the deletion is on file
    MarkDirty(*it);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    wipeAll_ = true;
}

// Most frames change nothing: that case is kept apart, so it costs no more than the test.
bool PrefsStore::Commit() { return (dirty_.empty() && !wipeAll_) || CommitChanges(false); }

bool PrefsStore::CommitChanges(bool final) {
    if (!final && retryAt_ && Clock::now() < *retryAt_) return false;  // the changes stay pending
    if (reopen_ && !Reconnect()) return false;  // still cannot be written: the changes stay pending
    if (database_) {
        if (!WriteChanges()) {
            Failed();  // before the rollback, which may fail too and leave its own error
            database_->Rollback();
            return false;
        }
        retryAt_.reset();
        if (failing_) Log::Info("Preference store " + path_ + ": commits work again");
        failing_ = false;
        ++transactions_;
    }
    ForgetChanges();
    return true;
}

// A lock another connection holds is gone within moments, and a full disk may get room at any moment: the
// next frame tries again. An I/O error is waited out, off the frames.
void PrefsStore::Failed() {
    const bool waitOut = database_->LastErrorIsInputOutput();
    if (waitOut) retryAt_ = Clock::now() + kIoRetryInterval;
    if (!failing_)
        Log::Error("Preference store " + path_ + ": commit failed (" + database_->LastError() + "); " +
                   (waitOut ? "the game plays on with the changes in memory and tries to write them every " +
                                  std::to_string(kIoRetryInterval.count()) + " s"
                            : "the changes stay pending"));
    failing_ = true;
}

bool PrefsStore::Reconnect() {
    database_ = PrefsDatabase::Reopen(path_);
    reopen_ = database_ == nullptr;
    return !reopen_;
}

bool PrefsStore::WriteChanges() {
    if (!database_->Begin()) return false;
    if (wipeAll_ && !database_->EraseAll()) return false;
    for (Map::value_type* item : dirty_)
        if (!database_->Put(item->first, item->second.value)) return false;
    return database_->Commit();
}

void PrefsStore::ForgetChanges() {
    for (Map::value_type* item : dirty_) {
        item->second.dirty = false;
        if (std::holds_alternative<std::monostate>(item->second.value)) values_.erase(values_.find(item->first));
    }
    dirty_.clear();
    wipeAll_ = false;
}

}  // namespace platform
