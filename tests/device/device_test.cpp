/*
 * Runs the device layer against real files, processes and sockets in temporary folders. Most tests
 * build a Device over such a folder, call static services such as Journal, Links or Files while it
 * is open, then look at what is left on disk, in the journal or in the process table. The Device
 * is declared after its folder, so it closes first. Environment variables and the umask belong to
 * the whole process, so they are set before the Device that is to feel them is built.
 */
#include "device/device.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/main_queue.h"
#include "base/text/culture.h"
#include "base/text/strings.h"
#include "base/thread.h"
#include "device/files.h"
#include "device/gzip.h"
#include "device/journal.h"
#include "device/links.h"
#include "device/locale.h"
#include "device/md5.h"
#include "device/preferences.h"
#include "device/secret_file.h"
#include "device/single_instance.h"
#include "device/system_info.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace device {
namespace {

TEST(Device, TakesItsCultureFromTheLocale) {
    EXPECT_EQ(Locale::FromName("de_AT.UTF-8@euro"), (Locale{"de", "AT"}));
    EXPECT_EQ(Locale::FromName("fr"), (Locale{"fr", ""}));
    // Names without a usable language, among them the empty one and one made of digits, fall back
    // to en and US as a pair.
    for (const char* name : {"C", "C.UTF-8", "POSIX", "", "12_34"}) {
        EXPECT_EQ(Locale::FromName(name), (Locale{"en", "US"})) << name;
    }

    const test::TempFolder folder;
    // LC_ALL outranks LANG and the other LC_ variables, so the result does not depend on the
    // machine's own locale. It is set first because the culture is checked right after the Device
    // is built.
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    const Device device({.dataFolder = folder.path()});
    EXPECT_EQ(base::Culture::Current().decimalSeparator, ',');
}

// A game killed while it wrote a file leaves the new text beside it; the next start clears it away, and what took its
// place stays.
TEST(Device, ClearsAwayWhatAKilledGameLeftHalfWritten) {
    const test::TempFolder folder;
    const auto left = folder.Write(".partial-Ab12Cd", R"({"Orvane.accessToken": "c2VjcmV0"})");
    // The same kind of name one folder deeper must survive: the sweep at start covers the top
    // level of the data folder and does not descend.
    const auto below = folder.Write("cache/.partial-Ef34Gh", "a download");
    const auto kept = folder.Write("secrets.json", "{}");
    {
        const Device device({.dataFolder = folder.path()});
        Files::Write(folder.path() / "mailbox.txt", "mail");
    }
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(below)) << "only the data folder's own";
    EXPECT_EQ(Files::Read(folder.path() / "mailbox.txt"), "mail");
    EXPECT_EQ(Files::RemoveUnfinished(folder.path() / "no-such-folder"), 0);
}

// The journal holds the sign-up e-mail address, the secrets the tokens: at any umask, and over a folder that an older
// game left open to others, all that the game keeps there is its owner's alone.
TEST(Device, KeepsTheDataFolderToItsOwnerWhateverTheUmask) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    const fs::path data = folder.path() / "data";
    // With no mask, a file created with the usual mode 0666 would be open to everyone, so anything
    // that fails to narrow its own access shows up below. The previous mask is kept for the end of
    // the test.
    const mode_t mask = umask(0);
    for (const auto& left : {folder.Write("data/journal.jsonl", ""), folder.Write("data/cache/old/picture.png", "")})
        fs::permissions(left,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all | fs::perms::others_all);
    for (const fs::path& opened : {data, data / "cache", data / "cache/old"}) fs::permissions(opened, fs::perms::all);
    const fs::path outside = folder.Write("elsewhere.txt", "");
    fs::permissions(outside, fs::perms::all);

    const auto sharedModes = [&] {
        std::vector<std::string> shared;
        // The iterator yields what lies below the folder but not the folder itself, which is why
        // the root is checked apart and listed as a dot.
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            if ((entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
                shared.push_back(fs::relative(entry.path(), data).string());
        }
        if ((fs::status(data).permissions() & fs::perms::others_all) != fs::perms::none) shared.emplace_back(".");
        return shared;
    };
    {
        Device device({.dataFolder = data});
        Journal::Record("rewards", "register", {{"email", "ann@example.com"}});
        Preferences::SetString("name", "Ann");
        device.EndFrame();
        EXPECT_TRUE(SecretFile(data / "secrets.json").Set("token", "c2VjcmV0"));
        Files::Write(data / "mailbox.txt", "mail");
        Files::Write(data / "cache/new/picture.png", "png");
        // These two streams bypass Files and ask for no mode of their own. They come out private
        // only if the mask in force while the Device is open takes the group and other bits away.
        std::ofstream(data / "remote_config.json") << "{}";
        std::ofstream(data / "crash.txt") << "report";
        // SQLite makes the -wal and -shm files itself and normally removes them when the last
        // connection closes, so their modes have to be looked at while the Device is still open.
        for (const char* kept : {"preferences.db-wal", "preferences.db-shm", "secrets.json", "cache/new/picture.png"})
            EXPECT_TRUE(fs::exists(data / kept)) << kept;
        EXPECT_THAT(sharedModes(), testing::IsEmpty());
        EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    }
    EXPECT_THAT(sharedModes(), testing::IsEmpty());
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms::all) << "what lies outside is not the game's";
    // umask can be read only by setting it: this call restores the test runner's mask and returns
    // the one in force, which must be the 0 set above.
    EXPECT_EQ(umask(mask), 0) << "the mask is given back as the device closes";
}

TEST(Device, PacksAndHashesBytes) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");

    std::string text;
    // The largest square, 29999 times 29999, is 899,940,001 and still fits a 32-bit int.
    for (int i = 0; i < 30'000; ++i) text += std::to_string(i * i);
    const std::string packed = Gzip(text);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_EQ(Gunzip(packed), text);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    // Three kinds of bad input: nothing at all, text without a gzip header, and a stream one byte
    // short. The last holds all its compressed data but an incomplete eight-byte trailer, so the
    // trailer has to be checked as well.
    for (const std::string& bad : {std::string(), text, packed.substr(0, packed.size() - 1)}) {
        EXPECT_THROW(Gunzip(bad), base::FormatError);
    }
}

TEST(Links, OnlyWebMailAndStoreLinksReachTheOpenerAndNoSecretReachesTheJournal) {
    test::LogCapture log;
    const test::TempFolder folder;
    const auto browser = folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#:$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    setenv("PATH", browser.parent_path().c_str(), 1);
    {
        // Without opensLinks the call is still journalled but starts no opener; the exact list of
        // opened lines further down would show this link if it did.
        const Device windowless({.dataFolder = folder.path()});
        Links::Open("https://example.test/not-opened");
        EXPECT_EQ(Journal::Calls("links", "open").size(), 1u);
    }

    const Device device({.dataFolder = folder.path(), .opensLinks = true});
    const std::vector<std::string> refused{"file:///x",
                                           "--help",
                                           "javascript:alert(1)",
                                           "https://example.test/a b",
                                           "https://example.test/a\nb",
                                           "market://details?id=a\tb",
                                           "intent://details#Intent;end",
                                           ""};
    const std::vector<std::string> opened{"https://example.test/a?q=$(id)#id_token=abc&x=1",
                                          "HTTP://example.test/",
                                          "mailto:help@example.test",
                                          "market://details?id=com.example.game",
                                          "samsungapps://ProductDetail/com.example.game",
                                          "itms-apps://itunes.apple.com/app/id1"};
    for (const std::string& link : refused) Links::Open(link);
    for (const std::string& link : opened) Links::Open(link);
    // These eight calls must add nothing to the journal: the count below allows for the eight
    // refused and six opened links given to Open, fourteen in all.
    for (const std::string& link : refused) EXPECT_FALSE(Links::OpenFromServer(link)) << link;
    EXPECT_EQ(log.TakeErrors("Refused to open a link"), refused.size())
        << "a server's link is refused before the journal";

    const auto openedLines = [&] {
        // The log does not exist until an opener has first run, so a missing file counts as no
        // lines yet.
        return base::Split(Files::Read(browser.string() + ".log").value_or(""), '\n', base::EmptyParts::Drop);
    };
    for (int wait = 0; wait < 1000 && openedLines().size() < opened.size(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above stops as soon as enough lines are there. This extra wait gives a link that
    // should not have been opened time to appear too.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<std::string> expected;
    for (const std::string& link : opened) expected.push_back("1:" + link);
    // Each opener is a process of its own, so the lines may arrive in another order than the
    // calls.
    EXPECT_THAT(openedLines(), testing::UnorderedElementsAreArray(expected));

    const auto calls = Journal::Calls("links", "open");
    ASSERT_EQ(calls.size(), refused.size() + opened.size());
    // The refused links were recorded first, so this index is the first opened one. The journal
    // masks the id_token value and keeps the rest, although the opener received the link in full.
    EXPECT_EQ(calls[refused.size()]["url"], "https://example.test/a?q=$(id)#id_token=***&x=1");
}

/// The threads of this process, and its children that have ended and were not reaped.
int ThreadCount() {
    const std::string status = Files::Read("/proc/self/status").value_or("");
    return std::atoi(status.c_str() + status.find("Threads:") + 8);
}
// Counts the zombies whose parent is this process: a child that has ended keeps its /proc entry in
// state Z until its parent waits for it.
int UnreapedChildren() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (!std::isdigit(static_cast<unsigned char>(entry.path().filename().string()[0]))) continue;
        // Any process may end between the listing and the read: its stat then reads as empty.
        char buffer[512] = {};
        const int file = ::open((entry.path() / "stat").c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) continue;
        const ssize_t length = ::read(file, buffer, sizeof(buffer) - 1);
        ::close(file);
        const std::string stat(buffer, length > 0 ? static_cast<size_t>(length) : 0);
        // The process name stands in parentheses and may itself hold spaces or a closing one, so
        // the fields are read after the last. From "42 (a) b) Z 7" this takes state Z and parent
        // 7.
        const size_t end = stat.rfind(')');
        if (end == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(stat.c_str() + end + 1, " %c %d", &state, &parent) == 2 && parent == getpid() && state == 'Z')
            ++count;
    }
    return count;
}

TEST(Links, NoThreadWaitsForTheOpenerAndItIsReapedOnceItEnds) {
    const test::TempFolder folder;
    const auto browser = folder.Write("bin/xdg-open", "#!/bin/sh\nexec /bin/sleep 0.3\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    setenv("PATH", browser.parent_path().c_str(), 1);
    {
        const Device device({.dataFolder = folder.path(), .opensLinks = true});
        const int threads = ThreadCount();
        Links::Open("https://example.test/");
        Links::Open("https://example.test/again");
        // Taken while both openers still sleep: a thread blocked on either of them would raise the
        // count.
        EXPECT_EQ(ThreadCount(), threads);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        // Both openers ended after about 300 ms and are still zombies here, since nothing has
        // collected them while the Device sat idle. Closing it must, as the zero below shows.
        EXPECT_EQ(UnreapedChildren(), 2);
    }
    EXPECT_EQ(UnreapedChildren(), 0);
    EXPECT_THAT(base::ExitGuard::Remaining(), testing::IsEmpty());
}

TEST(SingleInstance, ASecondLaunchHandsItsLinkToTheFirst) {
    const test::TempFolder folder;
    // A Unix socket address holds about a hundred bytes of path, so a folder name of 120
    // characters makes the full path too long to be used directly. The plain file put at the
    // socket's place must not stop the first launch either.
    const std::string longName(120, 'd');
    const auto dataFolder = folder.Write(longName + "/instance.socket", "left by a killed game").parent_path();
    std::vector<std::string> links;
    base::Object subscriber;
    Links::onReceived.Add(&subscriber, [&](const std::string& link) { links.push_back(link); });
    {
        const SingleInstance first(dataFolder);
        const SingleInstance second(dataFolder);
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(second.isFirst());
        // A launch without a link is still accepted, but it must not reach the subscribers: the
        // list below holds just the one real link.
        EXPECT_TRUE(second.HandOver(""));
        EXPECT_TRUE(second.HandOver("yumora://app/shop"));
        // The link reaches subscribers through the main queue, so it must already be queued when
        // HandOver returns.
        base::MainQueue::Drain();
        EXPECT_THAT(links, testing::ElementsAre("yumora://app/shop"));
    }
    EXPECT_TRUE(SingleInstance(dataFolder).isFirst());
}

TEST(Application, ComparesItsOneVersionAsDottedNumbers) {
    const test::TempFolder folder;
    const Device device({.dataFolder = folder.path(), .version = "1.1.0"});
    EXPECT_EQ(Application::version(), "1.1.0");
    for (const auto& [other, isAtLeast] : {std::pair{"1.1.0", true},
                                           {"1.1", true},
                                           {"1.0.99", true},
                                           {"1.1.0.1", false},
                                           {"1.2", false},
                                           {"1.x", false},
                                           {"", false}}) {
        EXPECT_EQ(Application::isVersionAtLeast(other), isAtLeast) << other;
    }
}

}  // namespace
}  // namespace device
