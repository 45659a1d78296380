/*
 * Checks SecretStore in both its forms, a file of its own and the desktop's secret service,
 * through a Device on a temporary folder. The environment picks the form: the fixture takes the
 * session bus away unless the keyring variable is set. The keyring test runs this same program
 * again inside a private bus with that variable set, and the inner run makes the real checks.
 * StoreAndReadBack is the round trip that both forms share, after which the log and the other
 * files are searched for the tokens.
 */
#include "device/secret_store.h"

#include <chrono>
#include <cstdlib>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "device/crypto.h"
#include "device/descriptor.h"
#include "device/device.h"
#include "device/files.h"
#include "device/journal.h"
#include "device/preferences.h"
#include "device/secret_file.h"
#include "device/secret_service_client.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/shell.h"

namespace device {
namespace {

namespace fs = std::filesystem;

/// Set in the copy of this program that runs inside its own session bus, beside an unlocked keyring.
constexpr const char* KEYRING_VARIABLE = "YUMORA_TEST_KEYRING";

// Gives the permission bits without the file type. If stat fails, the test is marked as failed and
// the zeroed status gives 0.
mode_t ModeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 0777;
}

/// Every place but the store itself that a token could leak to.
std::string EverythingElseWritten(const test::TempFolder& folder) {
    std::string written;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        // Goes by the start of the name, so files such as secrets.json.damaged are left out as
        // well.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("secrets.json")) {
            written += Files::Read(entry.path()).value_or("");
        }
    }
    return written;
}

class SecretStoreTest : public testing::Test {
protected:
    // Runs once the members exist, so the folder already has a path, and before a test opens a
    // device. The variables stay changed for the rest of the process.
    SecretStoreTest() {
        if (!std::getenv(KEYRING_VARIABLE)) {
            // No session bus: the file form serves.
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
            setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
        }
    }

    fs::path data() const { return folder.path() / "data"; }
    fs::path file() const { return data() / "secrets.json"; }

    /// Opens a device on the data folder, stores the tokens, saves a preference, and reads them back after a new
    /// launch, whose device stays open.
    void StoreAndReadBack(const std::string& accessToken, const std::string& refreshToken) {
        {
            // The inner block ends this device before the second one opens on the same folder.
            Device first({.dataFolder = data()});
            // Stored first so that the next call has to replace a value, not just add one. A
            // failing ASSERT leaves only this helper, and the calling test goes on.
            ASSERT_TRUE(SecretStore::Set("Orvane.accessToken", "old"));
            ASSERT_TRUE(SecretStore::Set("Orvane.accessToken", accessToken));
            ASSERT_TRUE(SecretStore::Set("Orvane.refreshToken", refreshToken));
            Preferences::SetString("Orvane.isAppCheckLogin", "1");
            first.EndFrame();
        }
        device.emplace(DeviceOptions{.dataFolder = data()});
        EXPECT_EQ(SecretStore::Get("Orvane.accessToken"), accessToken);
        EXPECT_EQ(SecretStore::Get("Orvane.refreshToken"), refreshToken);
        EXPECT_EQ(SecretStore::Get("Orvane.unknown"), std::nullopt);
        EXPECT_TRUE(SecretStore::Remove("Orvane.refreshToken"));
        EXPECT_EQ(SecretStore::Get("Orvane.refreshToken"), std::nullopt);
        // Removing a key that is already gone counts as success too.
        EXPECT_TRUE(SecretStore::Remove("Orvane.refreshToken"));
    }

    test::LogCapture log;
    test::TempFolder folder;
    std::optional<Device> device;
};

TEST_F(SecretStoreTest, WithoutTheServiceTokensLiveInAFileOfTheirOwnThatOnlyTheUserCanRead) {
    // Random tokens make a chance match in the log or the files practically impossible. Twelve
    // bytes give 16 Base64 characters.
    const std::string accessToken = "access-" + EncodeBase64(SecureRandomBytes(12));
    const std::string refreshToken = "refresh-" + EncodeBase64(SecureRandomBytes(12));
    StoreAndReadBack(accessToken, refreshToken);

    EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::File);
    // RTLD_NOLOAD loads nothing itself and gives a handle only for a library already in the
    // process, so null shows that the store did not load it.
    EXPECT_EQ(dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr) << "libsecret loaded without a session bus";
    EXPECT_EQ(SecretStore::file(), file());
    EXPECT_EQ(ModeOf(file()), 0600u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data())) names.push_back(entry.path().filename());
    // A name with this part would be a write that was never finished or cleaned up.
    EXPECT_THAT(names, testing::Not(testing::Contains(testing::HasSubstr(".partial"))));
    EXPECT_EQ(log.Count(accessToken) + log.Count(refreshToken), 0);
    EXPECT_THAT(EverythingElseWritten(folder), testing::AllOf(testing::Not(testing::HasSubstr(accessToken)),
                                                              testing::Not(testing::HasSubstr(refreshToken))));
    EXPECT_THAT(Preferences::GetString("Orvane.isAppCheckLogin"), "1");
}

TEST_F(SecretStoreTest, AValueThatIsNotTextIsRefusedAndTheOldOneKept) {
    const Device device({.dataFolder = data()});
    ASSERT_TRUE(SecretStore::Set("key", "kept"));
    // The length of 3 keeps the zero byte inside the value. Without it the store would get a plain
    // "a" and have no reason to refuse.
    EXPECT_FALSE(SecretStore::Set("key", std::string("a\0b", 3)));
    EXPECT_EQ(log.TakeErrors("zero bytes"), 1);
    EXPECT_EQ(SecretStore::Get("key"), "kept");
}

TEST_F(SecretStoreTest, ADamagedFileIsReportedWithoutItsContentsAndSetAside) {
    // Broken off in the middle, a list where a map belongs, a value that is no Base64, and a value
    // that is a number. Each text carries a marker, as a value or as a key, that would show up in
    // the log if a report quoted the file.
    const std::string damaged[] = {"{\"Orvane.accessToken\": \"MARKER-1", "[\"MARKER-2\"]",
                                   "{\"Orvane.accessToken\": \"MARKER-3 is no Base64\"}",
                                   "{\"Orvane.accessToken\": 3, \"MARKER-4\": \"\"}"};
    for (const std::string& text : damaged) {
        // Clears the file set aside in the round before, so that each round finds the .damaged
        // name free.
        fs::remove_all(data());
        Files::Write(file(), text);
        // Gives the file the mode of a proper one, so that its contents are the only thing to
        // complain about.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        const Device device({.dataFolder = data()});

        EXPECT_EQ(SecretStore::Get("Orvane.accessToken"), std::nullopt);
        EXPECT_EQ(log.TakeErrors("is damaged"), 1) << text;
        EXPECT_EQ(log.Count("MARKER"), 0);
        // Reading must leave the damaged file where it is. Only the Set below moves it aside to
        // make room for a new one.
        EXPECT_EQ(Files::Read(file()), text);

        EXPECT_TRUE(SecretStore::Set("Orvane.refreshToken", "new"));
        EXPECT_EQ(log.TakeErrors("damaged"), 2);
        EXPECT_EQ(Files::Read(file().string() + ".damaged"), text);
        EXPECT_EQ(SecretStore::Get("Orvane.refreshToken"), "new");
    }
}

// The device takes such modes back as it opens; these come while it is open.
TEST_F(SecretStoreTest, AFileOrFolderThatOthersCouldReachIsNotTrusted) {
    Files::Write(file(), "{}");
    {
        const Device device({.dataFolder = data()});
        // A file that others can read is put right: the write succeeds and the mode is 0600 again,
        // with one message.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        EXPECT_TRUE(SecretStore::Set("key", "value"));
        EXPECT_EQ(ModeOf(file()), 0600u);
        EXPECT_EQ(log.Count("readable by its owner alone"), 1);
    }
    {
        const Device device({.dataFolder = data()});
        // A folder that others can change is refused instead, since they could swap the file in
        // it. Set and Get each report it, hence the two errors.
        fs::permissions(data(), fs::perms::group_write, fs::perm_options::add);
        EXPECT_FALSE(SecretStore::Set("key", "other"));
        EXPECT_EQ(SecretStore::Get("key"), std::nullopt);
        EXPECT_EQ(log.TakeErrors("other users may change"), 2);
        // Undone so that the next block meets the link as its only trouble.
        fs::permissions(data(), fs::perms::group_write, fs::perm_options::remove);
    }
    {
        const fs::path elsewhere = folder.Write("elsewhere.json", "{}");
        fs::rename(file(), data() / "kept.json");
        // A link now stands in the file's place. Following it would write to a file elsewhere, so
        // that file must still hold its two braces afterwards.
        fs::create_symlink(elsewhere, file());
        const Device device({.dataFolder = data()});
        EXPECT_FALSE(SecretStore::Set("key", "other"));
        EXPECT_EQ(log.TakeErrors("Not using the secrets"), 1);
        EXPECT_EQ(Files::Read(elsewhere), "{}");
    }
}

TEST_F(SecretStoreTest, ASilentBusHoldsTheFirstUseUpOnlyBriefly) {
    // A bus that takes the connection and never says a word.
    const fs::path socketPath = folder.path() / "bus";
    const Descriptor bus(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{.sun_family = AF_UNIX};
    // copy adds no terminator. The zeroed address and the one byte held back provide it.
    socketPath.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(bus.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // The kernel completes connections to a listening socket on its own, so a client connects
    // although accept is never called, and then waits for an answer.
    ASSERT_EQ(listen(bus.get(), 4), 0);
    // Brings back the variable that the fixture removed, and must come before the store is first
    // used.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socketPath.string()).c_str(), 1);

    const Device device({.dataFolder = data()});
    const auto start = std::chrono::steady_clock::now();
    // This is the first use, so the search for the service happens inside the measured time.
    EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::File);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    // Two seconds on top of the store's own limit leave room for a slow machine.
    EXPECT_LT(waited.count(), SecretServiceClient::PROBE_SECONDS + 2);
    EXPECT_EQ(log.Count("no answer within"), 1);
    EXPECT_TRUE(SecretStore::Set("key", "value"));
}

TEST_F(SecretStoreTest, TokensLiveInTheSecretServiceWhenOneAnswers) {
    if (!std::getenv(KEYRING_VARIABLE)) {
        // From here to the return is the outer run, which only starts the inner one and judges its
        // result.
        const bool hasTools = test::RunShell(
                                  "command -v dbus-run-session && command -v dbus-send && "
                                  "command -v gnome-keyring-daemon")
                                  .status == 0;
        if (!hasTools)
            GTEST_SKIP() << "Needs dbus-run-session, dbus-send and gnome-keyring-daemon (scripts/setup --checks)";
        // Runs this test again inside a session bus of its own, with a keyring unlocked by a test password, in a
        // home of its own.
        const std::string script = fmt::format(R"(cd '{0}' && mkdir -p home run && chmod 700 run &&
export HOME='{0}/home' XDG_DATA_HOME='{0}/home/share' XDG_CONFIG_HOME='{0}/home/config' XDG_RUNTIME_DIR='{0}/run'
printf test-password | gnome-keyring-daemon --foreground --unlock --components=secrets >keyring.log 2>&1 &
keyring=$!
for attempt in $(seq 200); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.05
done
{1}=1 /proc/{2}/exe --gtest_filter=SecretStoreTest.TokensLiveInTheSecretServiceWhenOneAnswers 2>&1
status=$?
kill $keyring; wait $keyring
exit $status)",
                                               folder.path().string(), KEYRING_VARIABLE, getpid());
        const fs::path session = folder.Write("session.sh", script);
        const test::Outcome outcome = test::RunShell("dbus-run-session -- sh '" + session.string() + "' 2>&1");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        // Status 0 alone proves too little, as a run whose filter matched nothing or whose test
        // was skipped also ends with 0.
        EXPECT_THAT(outcome.output, testing::HasSubstr("[  PASSED  ] 1 test"));
        return;
    }

    // What a run without the service left in the file moves over.
    SecretFile(file()).Set("Orvane.refreshToken", "from-the-file");
    {
        const Device first({.dataFolder = data()});
        ASSERT_EQ(SecretStore::backend(), SecretStore::Backend::SecretService);
        // The value was put into the file before this device opened, so getting it from the
        // service shows the move. The check after it shows that no copy stayed behind.
        EXPECT_EQ(SecretStore::Get("Orvane.refreshToken"), "from-the-file");
        EXPECT_EQ(SecretFile(file()).Get("Orvane.refreshToken"), std::nullopt);
    }
    const std::string accessToken = "access-" + EncodeBase64(SecureRandomBytes(12));
    const std::string refreshToken = "refresh-" + EncodeBase64(SecureRandomBytes(12));
    StoreAndReadBack(accessToken, refreshToken);
    // With the service in use, a newly stored token must not reach the file form either.
    EXPECT_EQ(SecretFile(file()).Get("Orvane.accessToken"), std::nullopt);
    EXPECT_EQ(log.Count(accessToken) + log.Count(refreshToken), 0);
    EXPECT_THAT(EverythingElseWritten(folder), testing::AllOf(testing::Not(testing::HasSubstr(accessToken)),
                                                              testing::Not(testing::HasSubstr(refreshToken))));
}

}  // namespace
}  // namespace device
