/*
 * Drives Preferences through a real Device on a temporary folder and checks what a later launch
 * reads back after clean ends, kills, damaged files and failing writes. The fixture holds at most
 * one device, and Launch ends it before it opens the next on the same folder, so a second Launch
 * stands for a restart of the game. Faults are made by real means: SIGKILL on a forked process,
 * file modes, another effective user and a file size limit. The captured log then tells how often
 * a fault was reported.
 */
#include "device/preferences.h"

#include <cmath>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/device.h"
#include "device/files.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// Enough frame ends for a failed save to be tried again more than once. The tests expect a single
// report over all of them, so a report for each retry would show as a higher count.
constexpr int FRAMES_FOR_SEVERAL_RETRIES = 200;

/// Takes write access away from a folder and its files. Permissions don't bind root, who steps down meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        SetMode(fs::perms{0555});
        // Comes after the mode change, which the stepped-down user could no longer make. Only the
        // effective id changes, so the real id still allows the way back.
        if (getuid() == 0) EXPECT_EQ(seteuid(NOBODY), 0);
    }
    ~ReadOnlyFolder() {
        // The id comes back first, because changing the modes needs the owner or root. For an
        // ordinary user this sets the id it already has.
        EXPECT_EQ(seteuid(getuid()), 0);
        SetMode(fs::perms{0755});
    }

private:
    static constexpr uid_t NOBODY = 65534;

    // Files get the same mode as the folder. The folder needs the execute bits to be entered,
    // which is why 0555 and not 0444 is used. Subfolders' contents are not visited.
    void SetMode(fs::perms mode) const {
        fs::permissions(_folder, mode);
        for (const auto& entry : fs::directory_iterator(_folder)) fs::permissions(entry, mode);
    }

    fs::path _folder;
};

class PreferencesTest : public testing::Test {
protected:
    void Launch() {
        device.reset();
        device.emplace(DeviceOptions{.dataFolder = folder.path()});
    }

    void RunFrames(int count) {
        while (count-- > 0) device->EndFrame();
    }

    /// Kills another process while its frames write one number to many keys. Gives the last frame known to have ended.
    int KillBusyGame(int afterFrames) {
        // No device may be open across the fork, or the child would inherit it and both processes
        // would work on one folder.
        device.reset();
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) {
            Launch();
            // The child never leaves this loop normally. It ends by the kill or by _exit, which
            // skips the exit handlers and destructors inherited from the test program.
            for (int frame = 1;; ++frame) {
                for (int key = 0; key < KEY_COUNT; ++key) Preferences::SetInt(std::to_string(key), frame);
                device->EndFrame();
                // The number goes out only after EndFrame has returned, so a number in the pipe
                // proves that its frame ended. A kill between the two leaves a frame that ended
                // without being reported.
                if (write(ends[1], &frame, sizeof(frame)) < 0) _exit(1);
            }
        }
        // The parent must drop its own copy of the write end. Otherwise read would wait forever
        // once the child is dead, instead of returning 0.
        close(ends[1]);
        int frame = 0;
        while (read(ends[0], &frame, sizeof(frame)) > 0) {
            // Other frames are only drained, including those still in the pipe after the kill, so
            // the last number read is the one returned. The delay grows with the round, 411
            // microseconds for 3, to hit different points within a frame.
            if (frame != afterFrames) continue;
            std::this_thread::sleep_for(std::chrono::microseconds(137 * afterFrames));
            kill(game, SIGKILL);
        }
        waitpid(game, nullptr, 0);
        close(ends[0]);
        return frame;
    }

    static constexpr int KEY_COUNT = 300;

    test::LogCapture log;
    test::TempFolder folder;
    const fs::path file = folder.path() / "preferences.db";
    std::optional<Device> device;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossLaunches) {
    // The length is given because the string holds a zero byte. Without it the text would end
    // after three characters.
    const std::string awkward("12'\0\xff", 5);
    Launch();
    Preferences::SetInt("wiped", 1);
    // Ends a frame so that DeleteAll has to remove a value from an earlier frame, not just one
    // still waiting in its own.
    RunFrames(1);
    Preferences::DeleteAll();
    Preferences::SetString("text", awkward);
    Preferences::SetString("digits", "007");
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetFloat("nan", NAN);
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    RunFrames(1);
    // No frame ends after this, so closing the device in Launch has to carry the deletion.
    Preferences::DeleteKey("deleted");

    Launch();
    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    // Text made of digits stays text: asking for a number gives the default 9, not 7.
    EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("wiped"));
}

TEST_F(PreferencesTest, AKillLosesAtMostTheCurrentFrameAndNeverHalfOfIt) {
    for (int round = 1; round <= 10; ++round) {
        const int lastEnded = KillBusyGame(round);
        Launch();
        const int saved = Preferences::GetInt("0");
        // If 7 was the last reported frame, 7 or 8 may be stored, as frame 8 can end before its
        // report. The other keys must then hold that same number, or half a frame was saved.
        EXPECT_TRUE(saved == lastEnded || saved == lastEnded + 1) << saved << " after frame " << lastEnded;
        for (int key = 1; key < KEY_COUNT; ++key) ASSERT_EQ(Preferences::GetInt(std::to_string(key)), saved);
    }
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheGameStarts) {
    Launch();
    Preferences::SetString("big", std::string(50'000, 'x'));
    device.reset();
    // First a real database cut short, then bytes that were never one. The second round finds the
    // name ending in .damaged taken by the first, hence the numbered suffix.
    const std::pair<std::string, std::string> damages[] = {{Files::Read(file)->substr(0, 10'000), ".damaged"},
                                                           {std::string(5000, 'z'), ".damaged-2"}};

    for (const auto& [content, suffix] : damages) {
        Files::Write(file, content);
        Launch();
        EXPECT_EQ(Files::Read(file.string() + suffix), content);
        EXPECT_FALSE(Preferences::HasKey("big"));
        Preferences::SetInt("level", 2);
        Launch();
        EXPECT_EQ(Preferences::GetInt("level"), 2);
        device.reset();
    }
    EXPECT_EQ(log.Count("The saved data is damaged"), 2);
}

TEST_F(PreferencesTest, AReadOnlyDiskIsReadReportedOnceAndRetried) {
    // A kill leaves the latest frames in the log, and a clean end leaves no log.
    KillBusyGame(3);
    for (const int level : {1, 2}) {
        {
            const ReadOnlyFolder readOnly(folder.path());
            Launch();
            // The kill came after frame 3 was reported, so at least 3 must be readable although
            // nothing can be written here.
            EXPECT_GE(Preferences::GetInt("0"), 3);
            Preferences::SetInt("level", level);
            RunFrames(FRAMES_FOR_SEVERAL_RETRIES);
            EXPECT_EQ(log.TakeErrors("Cannot save"), 1);
        }
        // The folder is writable again while the same device stays open, so the waiting value must
        // be saved without a new launch.
        RunFrames(FRAMES_FOR_SEVERAL_RETRIES);
        // The log keeps the messages of both passes, so the count equals the level: 1, then 2.
        EXPECT_EQ(log.Count("Saving works again"), level);
        Launch();
        EXPECT_EQ(Preferences::GetInt("level"), level);
        device.reset();
    }
}

TEST_F(PreferencesTest, WritesWaitForRoomOnAFullDisk) {
    Launch();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. The hard limit stays, or an ordinary user could not raise the
    // soft one again.
    const rlimit tight{100'000, usual.rlim_max};
    // Going over the limit would end the process by this signal. Ignored, it lets the write fail
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetString("big", std::string(200'000, 'x'));
    RunFrames(FRAMES_FOR_SEVERAL_RETRIES);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(log.TakeErrors("Cannot save"), 1);

    Launch();
    EXPECT_EQ(Preferences::GetString("big").size(), 200'000u);
}

TEST_F(PreferencesTest, ProgressThatCouldNotBeReadIsNotOverwritten) {
    Launch();
    Preferences::SetInt("level", 40);
    device.reset();
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(file, fs::perms::none);
    // Root reads a file whatever its mode, so it becomes another user for the launch. The folder
    // was opened to all so that this user can still get in.
    if (getuid() == 0) ASSERT_EQ(seteuid(1), 0);
    Launch();
    ASSERT_EQ(seteuid(getuid()), 0);
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(log.TakeErrors("this run saves nothing"), 1);

    // This run could not read the file, so its value must be dropped and the earlier 40 must
    // survive.
    Preferences::SetInt("level", 1);
    Launch();
    EXPECT_EQ(Preferences::GetInt("level"), 40);
}

}  // namespace
}  // namespace device
