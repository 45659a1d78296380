#include "device/links.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"
#include "base/text/strings.h"
#include "device/device.h"
#include "device/journal.h"

namespace device {
namespace {

/// The browser, the mail program, and the stores that a deal or a promoted game may send the player to.
constexpr std::array OPENED_SCHEMES{"http://", "https://", "mailto:", "market://", "samsungapps://", "itms-apps://"};
constexpr std::array SECRET_WORDS{"token", "key", "secret", "password", "nonce", "state"};

std::string WithoutSecrets(std::string_view url) {
    std::string shown;
    for (size_t start = 0; start < url.size();) {
        const size_t end = std::min(url.find_first_of("?&#", start + 1), url.size());
        const std::string_view parameter = url.substr(start, end - start);
        const std::string_view name = parameter.substr(0, parameter.find('='));
        const auto isInName = [&](const char* word) { return base::Contains(base::ToLower(name), word); };
        const bool isSecret = name != parameter && std::ranges::any_of(SECRET_WORDS, isInName);
        shown += isSecret ? std::string(name) + "=***" : std::string(parameter);
        start = end;
    }
    return shown;
}

/// The openers started and not yet reaped. An opener may run for as long as the browser does, so nothing waits for
/// it: each is reaped once it has ended, when the next link opens or the device closes. One that still runs when the
/// game ends is left to the system, which reaps it.
struct Openers {
    std::mutex mutex;
    std::vector<pid_t> running;
};

Openers& openers() {
    static Openers all;
    return all;
}

void ReapEnded() {
    Openers& all = openers();
    const std::scoped_lock lock(all.mutex);
    std::erase_if(all.running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void StartBrowser(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        base::LogWarning("Cannot open {}: xdg-open is not installed", WithoutSecrets(url));
        return;
    }
    Openers& all = openers();
    const std::scoped_lock lock(all.mutex);
    all.running.push_back(child);
}

}  // namespace

std::string Links::launchLink() { return Device::options().launchLink; }

void Links::Open(std::string_view url) {
    ReapEnded();
    Journal::Record("links", "open", {{"url", WithoutSecrets(url)}});
    onOpened.Raise(std::string(url));
    if (!Device::options().opensLinks) return;
    if (IsOpenable(url)) {
        StartBrowser(std::string(url));
    } else {
        base::LogWarning("Not opening \"{}\": expected a web, mail or store address without spaces",
                         WithoutSecrets(url));
    }
}

bool Links::OpenFromServer(std::string_view url) {
    if (!IsOpenable(url)) {
        base::LogError("Refused to open a link that is no web, mail or store link");
        return false;
    }
    Open(url);
    return true;
}

// A link goes to the opener as one argument; nothing in it may read as an option or split it in a shell or a desktop
// file's command line.
bool Links::IsOpenable(std::string_view url) {
    const auto isAllowedScheme = [&](const char* scheme) { return base::ToLower(url).starts_with(scheme); };
    const auto isBlankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
    return std::ranges::any_of(OPENED_SCHEMES, isAllowedScheme) && std::ranges::none_of(url, isBlankOrControl);
}

void Links::Close() { ReapEnded(); }

}  // namespace device
