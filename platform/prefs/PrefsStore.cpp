/*
 * Keeps preferences in a map in memory and writes changes to a database in batches. Opening copies
 * the stored rows into the map, and reads are answered from it alone. A write changes the entry
 * and queues a pointer to it; Commit sends the queue in one transaction and empties it only once
 * that has succeeded. A store without a database runs the same steps minus the writing.
 */
#include "platform/prefs/PrefsStore.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/prefs/PrefsDatabase.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// The files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

// "<path>.corrupt-<UTC time>", with a counter when that name is taken (two failures in one second).
std::string AsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + UtcStamp();
    std::string name = base;
    std::error_code ignored;
    // The -wal name is tested too, since a rename onto an existing file would replace it. After
    // base come base-2, base-3 and so on.
    for (int n = 2; fs::exists(name, ignored) || fs::exists(name + "-wal", ignored); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Renames the file and its companions; never deletes anything. False (and why) when a rename fails.
bool MoveAside(const std::string& path, const std::string& aside, std::string& why) {
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        why = "cannot move it to " + aside + ": " + error.message();
        return false;
    }
    // SQLite could take a companion left at the old path for part of the fresh database, so
    // failing to move one fails the call, although the main file has already moved.
    for (const char* suffix : kCompanions) {
        if (!fs::exists(path + suffix, error)) continue;
        fs::rename(path + suffix, aside + suffix, error);
        if (error) {
            why = "cannot move " + path + suffix + " aside: " + error.message();
            return false;
        }
    }
    return true;
}

// Compares representations, not values: a NaN equals the same NaN, so storing it again queues
// nothing, while 0.0 and -0.0 differ and the change is kept.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

PrefsStore::PrefsStore(std::string path, std::unique_ptr<PrefsDatabase> database)
    : path_(std::move(path)), database_(std::move(database)) {}

PrefsStore::~PrefsStore() { Commit(); }

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore({}, nullptr));
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
    if (path.empty()) {
        Log::Error("Preference store: no file name given; keeping preferences in memory only");
        return InMemory();
    }
    std::error_code ignored;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ignored);

    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path);
    // Only a file judged unusable is moved; after any other failure it stays in place and the
    // store runs in memory.
    if (!opened.database && opened.failure == PrefsDatabase::Failure::Unusable && fs::exists(path, ignored)) {
        std::string aside = AsideName(path);
        std::string whyNot;
        if (!MoveAside(path, aside, whyNot)) {
            Log::Error("Preference store " + path + " is unusable (" + opened.why + ") and " + whyNot +
                       "; keeping preferences in memory only");
            return InMemory();
        }
        Log::Error("Preference store " + path + " is unusable (" + opened.why + "); moved it to " + aside +
                   " and started a fresh store");
        opened = PrefsDatabase::Open(path);
    }
    if (!opened.database) {
        Log::Error("Preference store " + path + " cannot be opened (" + opened.why +
                   "); keeping preferences in memory only");
        return InMemory();
    }
    std::unique_ptr<PrefsStore> store(new PrefsStore(path, std::move(opened.database)));
    store->values_.reserve(opened.rows.size());
    for (auto& [key, value] : opened.rows) store->values_.emplace(std::move(key), Entry{std::move(value)});
    return store;
}

uint64_t PrefsStore::checkpointsCompleted() const { return database_ ? database_->checkpoints() : 0; }

// Null for a missing key and for one of another type alike, so GetInt on a key that holds a string
// gives the default.
template <typename T> const T* PrefsStore::Find(std::string_view key) const {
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
    // The new entry is empty, which no setter takes for an equal value, so the setter goes on to
    // fill it and mark it dirty.
    if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
    return *it;
}

// The flag keeps an entry in the queue once: setting 7 and then 9 before a commit writes only 9.
// dirty_ points into values_, so a queued entry must not be erased while its pointer is there.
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

// The queue is emptied with the map because its pointers would dangle. wipeAll_ carries the
// deletion to the next Commit; values set before then are queued afresh and outlive it.
void PrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    wipeAll_ = true;
}

// On failure dirty_ and wipeAll_ stay as they were, so the next call tries the whole batch again.
// failing_ limits the log to one error per run of failures and one message when commits work
// again.
bool PrefsStore::Commit() {
    if (dirty_.empty() && !wipeAll_) return true;
    if (database_) {
        if (!WriteChanges()) {
            database_->Rollback();
            if (!failing_) Log::Error("Preference store " + path_ + ": commit failed (" + database_->LastError() +
                                      "); the changes stay pending");
            failing_ = true;
            return false;
        }
        if (failing_) Log::Info("Preference store " + path_ + ": commits work again");
        failing_ = false;
        ++transactions_;
    }
    ForgetChanges();
    return true;
}

bool PrefsStore::WriteChanges() {
    if (!database_->Begin()) return false;
    // The wipe goes first, or it would erase the keys set since DeleteAll.
    if (wipeAll_ && !database_->EraseAll()) return false;
    for (Map::value_type* item : dirty_)
        if (!database_->Put(item->first, item->second.value)) return false;
    return database_->Commit();
}

void PrefsStore::ForgetChanges() {
    for (Map::value_type* item : dirty_) {
        item->second.dirty = false;
        // Erases by iterator because the key given to find lives inside the element that goes
        // away.
        if (std::holds_alternative<std::monostate>(item->second.value)) values_.erase(values_.find(item->first));
    }
    dirty_.clear();
    wipeAll_ = false;
}

}  // namespace platform
