#include "device/device.h"

#include <sys/stat.h>

#include "base/error.h"
#include "base/text/culture.h"
#include "device/files.h"
#include "device/folders.h"
#include "device/http.h"
#include "device/journal.h"
#include "device/links.h"
#include "device/locale.h"
#include "device/network.h"
#include "device/preferences.h"
#include "device/secret_store.h"

namespace device {
namespace {

const Device* openDevice = nullptr;

/// What group and others may do with a file, none of which they may in the data folder: it holds the player's
/// e-mail address, the sign-up journal and the rewards client's tokens.
constexpr mode_t SHARED_MODES = S_IRWXG | S_IRWXO;

/// Takes back from `folder` and all below it what group and others may do, as a wider mask or an older game let them.
/// Links are not followed: where they lead is not the game's.
void KeepToOwner(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    constexpr auto SHARED = fs::perms::group_all | fs::perms::others_all;
    std::error_code walking, ignored;
    fs::permissions(folder, SHARED, fs::perm_options::remove, ignored);
    for (fs::recursive_directory_iterator entry(folder, walking), end; !walking && entry != end;
         entry.increment(walking)) {
        const fs::file_status status = entry->symlink_status(ignored);
        if (fs::is_symlink(status) || (status.permissions() & SHARED) == fs::perms::none) continue;
        fs::permissions(entry->path(), SHARED, fs::perm_options::remove | fs::perm_options::nofollow, ignored);
    }
}

base::Culture CultureOf(const Locale& locale) {
    const std::string name = locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
    return base::Culture::Find(name).value_or(base::Culture::Invariant());
}

}  // namespace

Device::Device(DeviceOptions options) : _options(std::move(options)) {
    if (openDevice) throw base::Error("Only one device can be open at a time");
    if (_options.dataFolder.empty()) throw base::Error("The device needs a data folder");
    // Before any thread starts, so that none makes a file under a mask that lets others in.
    const mode_t mask = umask(SHARED_MODES);
    umask(mask | SHARED_MODES);
    _openedOnMask = mask;
    Http::Open();
    openDevice = this;

    // The game also runs without the folder; the preferences say so when they cannot be saved.
    std::error_code ignored;
    std::filesystem::create_directories(Folders::cache(), ignored);
    KeepToOwner(Folders::data());
    // A game that was killed while it wrote a file may have left its new text beside it, a copy of the secrets among
    // them. Nothing writes in the folder yet.
    Files::RemoveUnfinished(Folders::data());
    base::Culture::SetCurrent(CultureOf(Locale::Current()));
    Journal::Open(Folders::data() / "journal.jsonl");
    Preferences::Open(Folders::data() / "preferences.db");
}

Device::~Device() {
    Http::Close();
    Preferences::Close();
    SecretStore::Close();
    Links::Close();
    Journal::Close();
    base::Culture::SetCurrent(base::Culture::Invariant());
    // Online, as the next device starts.
    Network::setReachability(Reachability::ViaLocalNetwork);
    umask(static_cast<mode_t>(_openedOnMask));
    openDevice = nullptr;
}

void Device::EndFrame() { Preferences::Commit(); }

const DeviceOptions& Device::options() {
    if (!openDevice) throw base::Error("No device is open");
    return openDevice->_options;
}

}  // namespace device
