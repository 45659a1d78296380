#include "device/device.h"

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

base::Culture CultureOf(const Locale& locale) {
    const std::string name = locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
    return base::Culture::Find(name).value_or(base::Culture::Invariant());
}

}  // namespace

Device::Device(DeviceOptions options) : _options(std::move(options)) {
    if (openDevice) throw base::Error("Only one device can be open at a time");
    if (_options.dataFolder.empty()) throw base::Error("The device needs a data folder");
    Http::Open();
    openDevice = this;

    // The game also runs without the folder; the preferences say so when they cannot be saved.
    std::error_code ignored;
    std::filesystem::create_directories(Folders::cache(), ignored);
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
    openDevice = nullptr;
}

void Device::EndFrame() { Preferences::Commit(); }

const DeviceOptions& Device::options() {
    if (!openDevice) throw base::Error("No device is open");
    return openDevice->_options;
}

}  // namespace device
