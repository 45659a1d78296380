/*
 * Chooses between the Secret Service and a file on first use and keeps to that choice until
 * `Close`. The file object is made in both cases, because it may hold secrets from runs without
 * the service. With a service, `Get` moves such leftovers over, while `Set` and `Remove` clear
 * them from the file.
 */
#include "device/secret_store.h"

#include <memory>

#include "base/error.h"
#include "base/log.h"
#include "device/device.h"
#include "device/folders.h"
#include "device/secret_file.h"
#include "device/secret_service_client.h"

namespace device {
namespace {

struct Places {
    SecretFile file;
    std::unique_ptr<SecretServiceClient> service;
};

std::optional<Places> places;

Places& Open() {
    if (places) return *places;
    const DeviceOptions& options = Device::options();
    places.emplace(Places{.file = SecretFile(Folders::data() / "secrets.json")});
    std::string whyNot;
    places->service = SecretServiceClient::Connect(options.identifier, whyNot);
    if (places->service) {
        base::LogInfo("Tokens are kept by the desktop's Secret Service");
    } else {
        base::LogInfo("Tokens are kept in {}, as {}", places->file.path().string(), whyNot);
    }
    return *places;
}

}  // namespace

std::optional<std::string> SecretStore::Get(std::string_view key) {
    Places& at = Open();
    if (!at.service) return at.file.Get(key);
    try {
        // An absent value and a failed call both go on to the file.
        if (auto value = at.service->Get(key)) return value;
    } catch (const std::runtime_error& error) {
        base::LogError("{}", error.what());
    }
    // Kept there in a run without the service; it moves over now.
    std::optional<std::string> value = at.file.Get(key);
    // The file's copy goes only after the service has taken the value, so a failure between the
    // two steps leaves a copy in one place at least.
    if (value && at.service->Set(key, *value, Device::options().productName + " " + std::string(key))) {
        at.file.Remove(key);
    }
    return value;
}

bool SecretStore::Set(std::string_view key, std::string_view value) {
    if (value.find('\0') != std::string_view::npos) {
        base::LogError("Not keeping {}: a secret is text without zero bytes", key);
        return false;
    }
    Places& at = Open();
    if (!at.service) return at.file.Set(key, value);
    // A refused value does not go to the file instead, where an older one in the service would
    // hide it from `Get`.
    if (!at.service->Set(key, value, Device::options().productName + " " + std::string(key))) return false;
    // An older value there would outlive this one.
    at.file.Remove(key);
    return true;
}

bool SecretStore::Remove(std::string_view key) {
    Places& at = Open();
    const bool isGoneFromService = !at.service || at.service->Remove(key);
    // The file stands first because `&&` skips its right side: it is cleared even when the service
    // failed. A copy left there would be moved back into the service by a later `Get`.
    return at.file.Remove(key) && isGoneFromService;
}

SecretStore::Backend SecretStore::backend() { return Open().service ? Backend::SecretService : Backend::File; }

std::filesystem::path SecretStore::file() { return Open().file.path(); }

void SecretStore::Close() { places.reset(); }

}  // namespace device
