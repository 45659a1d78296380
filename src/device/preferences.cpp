/*
 * Keeps the saved values in memory and passes changes on to the database in batches. A setter
 * changes the map and notes the key as unsaved; `Commit` later has `Flush` store the noted keys
 * together and, if asked, sync them. `Open` must come first, since the getters, setters and
 * `Commit` go through `TheStore`, which throws without a store. When storing fails, the keys stay
 * noted and are tried again after a pause.
 */
#include "device/preferences.h"

#include <optional>

#include "base/error.h"
#include "base/log.h"
#include "device/preference_file.h"

namespace device {
namespace {

constexpr int FRAMES_BETWEEN_RETRIES = 60;

struct Store {
    std::filesystem::path path;
    /// Absent when the saved data could not be read: writing would then replace progress with a fresh start.
    std::optional<PreferenceFile> file;
    PreferenceMap values;
    // Keys to bring to the disk, deletions included: one that is noted here but absent from
    // `values` is to be deleted.
    PreferenceKeys unsaved;
    bool wantsSync = false;
    bool isFailing = false;
    // Counts calls of `Commit`, not time. A failure sets it to 60, so 60 commits pass without a
    // try and the 61st flushes.
    int framesUntilRetry = 0;
};

std::optional<Store> openStore;

Store& TheStore() {
    if (!openStore) throw base::Error("The preferences need an open device");
    return *openStore;
}

template <class T>
const T* Find(std::string_view key) {
    const PreferenceMap& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T, class Value>
T Get(std::string_view key, Value fallback) {
    const T* stored = Find<T>(key);
    return stored ? *stored : T(fallback);
}

template <class T, class Value>
void Set(std::string_view key, Value value) {
    // An equal value of the same kind costs no write. The integer 1 set over the float 1.0 does go
    // on, as `Find<int>` gives null there, and replaces the kind too.
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    TheStore().values.insert_or_assign(std::string(key), T(value));
    TheStore().unsaved.emplace(key);
}

void Flush(Store& store) {
    try {
        if (!store.unsaved.empty()) store.file->Store(store.unsaved, store.values);
        // Not reached when storing throws, so the keys stay for the next try, which takes the
        // values current by then.
        store.unsaved.clear();
        if (std::exchange(store.wantsSync, false)) store.file->Sync();
        if (std::exchange(store.isFailing, false)) base::LogInfo("Saving works again; nothing was lost.");
    } catch (const base::Error& error) {
        store.framesUntilRetry = FRAMES_BETWEEN_RETRIES;
        // Logs the first failure of a row, not each retry.
        if (std::exchange(store.isFailing, true)) return;
        base::LogError("Cannot save to {} ({}). The game goes on and keeps trying.", store.path.string(), error.what());
    }
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return TheStore().values.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }
void Preferences::SetInt(std::string_view key, int value) { Set<int>(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set<float>(key, value); }

void Preferences::DeleteKey(std::string_view key) {
    // Deleting a key that is not there leaves nothing to write.
    if (TheStore().values.erase(std::string(key)) > 0) TheStore().unsaved.emplace(key);
}

void Preferences::DeleteAll() {
    Store& store = TheStore();
    // The keys are read from the map, so they must be noted before it is cleared.
    for (const auto& [key, value] : store.values) store.unsaved.insert(key);
    store.values.clear();
}

void Preferences::Save() { TheStore().wantsSync = true; }

void Preferences::Open(const std::filesystem::path& file) {
    openStore = Store{.path = file, .file = PreferenceFile(file)};
    try {
        openStore->values = openStore->file->Load();
    } catch (const std::runtime_error& error) {
        // Without a file `Commit` and `Close` skip the flush, while getters and setters go on with
        // a map that starts empty.
        openStore->file.reset();
        base::LogError("Cannot read {} ({}). It is left as it is, and this run saves nothing.", file.string(),
                       error.what());
    }
}

void Preferences::Commit() {
    Store& store = TheStore();
    if (store.framesUntilRetry > 0) {
        --store.framesUntilRetry;
    } else if (store.file) {
        Flush(store);
    }
}

void Preferences::Close() {
    // Does not wait for a retry pause to end, as the values are dropped right after.
    if (openStore && openStore->file) Flush(*openStore);
    openStore.reset();
}

}  // namespace device
