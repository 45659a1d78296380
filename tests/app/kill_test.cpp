#include <csignal>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/json.h"
#include "base/text/strings.h"
#include "device/crypto.h"
#include "device/files.h"
#include "device/preference_file.h"
#include "support/paths.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

/// YUMORA_KILLS sets how many; a quick few by default.
int KillCount() {
    const char* count = std::getenv("YUMORA_KILLS");
    return count ? std::stoi(count) : 10;
}

/// What the saved data says that the player owns.
struct Progress {
    int level = 0;
    double gems = 0;
    int plays = 0;
    std::map<std::string, int> skinPlays;
};

Progress ReadProgress(const std::filesystem::path& dataFolder) {
    const device::PreferenceMap saved = device::PreferenceFile(dataFolder / "preferences.db").Load();
    const auto text = [&](std::string_view key) -> std::string {
        const auto found = saved.find(key);
        if (found == saved.end()) return "";
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
    };
    const auto number = [&](std::string_view key) { return text(key).empty() ? 0 : std::stoi(text(key)); };
    Progress progress{.level = number("level.index"), .plays = number("stats.plays")};
    if (const std::string player = text("player.saveData"); !player.empty()) {
        progress.gems = base::Json::parse(player).at("currencies").value("gems", 0.0);
    }
    for (const auto& [key, value] : saved) {
        if (key.starts_with("skin.numPlays.")) progress.skinPlays[key] = number(key);
    }
    return progress;
}

/// The environment of a game under test: without a session bus, so that the secret store takes its file form, which
/// the test can look into, and with `scratch` for its temporary files.
std::vector<std::string> GameEnvironment(const std::filesystem::path& scratch) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = *variable;
        if (!name.starts_with("DBUS_SESSION_BUS_ADDRESS=") && !name.starts_with("TMPDIR="))
            variables.emplace_back(name);
    }
    variables.push_back("TMPDIR=" + scratch.string());
    return variables;
}

/// Plays `script` and, unless it ends first, kills it after `delay`. Gives the status as the shell would. The
/// driver's log goes to the data folder's name with ".log" added. A run, killed or not, leaves no temporary file.
int PlayAndKill(const std::filesystem::path& dataFolder, const std::filesystem::path& script, int seed,
                std::chrono::milliseconds delay, const std::filesystem::path& sandbox = {}) {
    const std::string program = (test::BuildFolder() / "yumora-playtest").string();
    const std::string folder = dataFolder.string();
    const std::string seedText = std::to_string(seed);
    const std::string scriptText = script.string();
    const std::string sandboxText = sandbox.string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                                 const_cast<char*>(folder.c_str()), const_cast<char*>("--seed"),
                                 const_cast<char*>(seedText.c_str())};
    if (!sandbox.empty()) {
        arguments.push_back(const_cast<char*>("--sandbox"));
        arguments.push_back(const_cast<char*>(sandboxText.c_str()));
    }
    arguments.push_back(const_cast<char*>(scriptText.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const std::filesystem::path scratch = folder + ".tmp";
    std::filesystem::create_directories(scratch);
    std::vector<std::string> variables = GameEnvironment(scratch);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start the playtest driver");

    int status = 0;
    bool ended = false;
    for (const auto end = std::chrono::steady_clock::now() + delay; !ended && std::chrono::steady_clock::now() < end;) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(2ms);
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch))
        << "left in " << scratch << ": " << std::filesystem::directory_iterator(scratch)->path();
    std::filesystem::remove_all(scratch);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ExpectNothingLostOrPaidTwice(const Progress& before, const Progress& after, int run) {
    EXPECT_GE(after.level, before.level) << "run " << run;
    EXPECT_GE(after.plays, before.plays) << "run " << run;
    // A campaign earns gems by winning alone, and spends none.
    EXPECT_EQ(after.gems, after.level) << "run " << run;
    for (const auto& [skin, plays] : before.skinPlays) {
        EXPECT_GE(after.skinPlays.contains(skin) ? after.skinPlays.at(skin) : 0, plays) << skin << ", run " << run;
    }
}

TEST(Kills, ACampaignKilledAtRandomMomentsNeverLosesProgressOrPaysTwice) {
    const test::TempFolder folder;
    const auto data = folder.path() / "data";
    const auto script = folder.Write("campaign", "campaign 2\n");
    std::mt19937 random(1);
    // A start and two levels take about half a second in a release build, and some runs end before their kill.
    std::uniform_int_distribution<int> delay(10, 700);

    Progress last;
    int kills = 0;
    int run = 1;
    // A run that ends before its kill does not count.
    for (; kills < KillCount(); ++run) {
        const int status = PlayAndKill(data, script, run, std::chrono::milliseconds(delay(random)));
        ASSERT_TRUE(status == 0 || status == 128 + SIGKILL) << "run " << run << " failed with status " << status;
        kills += status == 0 ? 0 : 1;
        if (!std::filesystem::exists(data / "preferences.db")) continue;
        const Progress progress = ReadProgress(data);
        ExpectNothingLostOrPaidTwice(last, progress, run);
        last = progress;
    }
    fmt::print("{} kills in {} runs, up to level {}\n", kills, run - 1, last.level);
    // After all that, the next start plays on.
    ASSERT_EQ(PlayAndKill(data, script, 0, 60s), 0);
    const Progress final = ReadProgress(data);
    ExpectNothingLostOrPaidTwice(last, final, 0);
    EXPECT_GE(final.level, last.level + 2);
}

// The rewards client, against the stand-in rewards server of the game's process: a kill ends both, as a crash of the
// device and of the server would. The server's state outlasts it in its file.

constexpr double SECONDS_PER_DAY = 24 * 3600;

/// The wall clock as the server reads it.
double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The stand-in rewards server's file in a data folder. Read and changed only while no game runs.
class ServerFile {
public:
    explicit ServerFile(const std::filesystem::path& dataFolder) : _file(dataFolder / "rewards_server.db") {}

    /// The entries whose keys start with `prefix`, by key.
    std::map<std::string, base::Json> Entries(std::string_view prefix) const {
        std::map<std::string, base::Json> entries;
        for (const auto& [key, value] : device::PreferenceFile(_file).Load()) {
            if (key.starts_with(prefix)) entries.emplace(key, base::Json::parse(std::get<std::string>(value)));
        }
        return entries;
    }
    /// The one account that the game's sign-in made.
    base::Json Account() const {
        const auto accounts = Entries("users/");
        if (accounts.size() != 1) throw std::runtime_error(fmt::format("{} accounts, not one", accounts.size()));
        return accounts.begin()->second;
    }
    void Put(const std::string& key, const std::optional<base::Json>& value) {
        device::PreferenceMap values;
        if (value) values.emplace(key, value->dump());
        device::PreferenceFile(_file).Store({key}, values);
    }
    void PutAccount(const base::Json& account) { Put("users/" + account["id"].get<std::string>(), account); }
    void Erase(std::string_view prefix) {
        for (const auto& [key, value] : Entries(prefix)) Put(key, std::nullopt);
    }

private:
    std::filesystem::path _file;
};

double Number(const base::Json& object, const char* key) { return object.is_object() ? object.value(key, 0.0) : 0; }

/// What the server's file says that the account holds, and what it was paid and charged for.
struct Ledger {
    double balance = 0;
    double earned = 0;  ///< Everything paid in, ever.
    double playMinutes = 0;
    double bank = 0;
    double lastBreak = 0;
    double lastRoll = 0;                ///< Of a treasure.
    std::vector<double> purchases;      ///< Their prices.
    std::vector<double> streakRewards;  ///< Of each claim.
    std::set<std::string> avatars;
    std::map<std::string, int> entries;  ///< The account's, by raffle.
    base::Json chest;                    ///< A treasure that waits to be claimed, or null.
};

Ledger ReadLedger(const ServerFile& file) {
    const base::Json account = file.Account();
    const base::Json& state = account["state"];
    // An opened chest stays until it expires, with nothing left in it to claim.
    const base::Json chest = state.value("treasure", base::Json());
    const bool isOpened = chest.is_object() && chest.value("claimed", false);
    Ledger ledger{.balance = account["balance"],
                  .earned = Number(state, "earned"),
                  .playMinutes = Number(state, "playMinutes"),
                  .bank = Number(state, "bank"),
                  .lastBreak = Number(state, "lastBankClaimAt"),
                  .lastRoll = Number(state, "lastTreasureRoll"),
                  .chest = isOpened ? base::Json() : chest};
    for (const base::Json& purchase : state.value("purchases", base::Json::array())) {
        ledger.purchases.push_back(purchase["price"]);
    }
    for (const base::Json& claim : state["streakHistory"]) ledger.streakRewards.push_back(claim["reward"]);
    for (const base::Json& avatar : state["avatars"]) ledger.avatars.insert(avatar.get<std::string>());
    for (const auto& [key, raffle] : file.Entries("raffles/")) {
        const std::string id = key.substr(key.find('/') + 1);
        ledger.entries[id] = static_cast<int>(
            std::ranges::count(raffle["entries"], account["id"], [](const auto& e) { return e["user"]; }));
    }
    return ledger;
}

/// The server's prices, as the shop, the raffles and the avatar list give them.
double EntryPrice(const std::string& raffle) { return raffle.starts_with("weekly") ? 100 : 500; }
double AvatarPrice(const std::string& avatar) {
    static const std::map<std::string, double> prices{{"avatar-1", 0}, {"avatar-2", 50}, {"avatar-3", 150}};
    return prices.at(avatar);
}
double TreasureKril(const base::Json& prize) {
    if (prize == "treasure-kril-small") return 20;
    return prize == "treasure-kril-large" ? 100 : 0;
}
constexpr double PLAY_REPORT_MINUTES = 5;
constexpr double PLAY_REWARD = 2;
constexpr double BANK_FILL = 10;
constexpr double LOW_BALANCE = 20000;  ///< Below the dearest prize and a few more.
constexpr double TOP_UP = 30000;

/// A run is one tap that buys or claims: it charges and pays for at most one thing, each once, and the balance moves
/// by exactly what was paid in less what was charged.
void ExpectChargedAndPaidOnce(const Ledger& before, const Ledger& after, const std::string& run) {
    const auto added = [](const auto& now, const auto& then) { return now.size() - then.size(); };
    double charged = 0;
    for (size_t i = before.purchases.size(); i < after.purchases.size(); ++i) charged += after.purchases[i];
    int entered = 0;
    for (const auto& [raffle, count] : after.entries) {
        const int earlier = before.entries.contains(raffle) ? before.entries.at(raffle) : 0;
        entered += count - earlier;
        charged += (count - earlier) * EntryPrice(raffle);
    }
    std::vector<std::string> won;
    std::ranges::set_difference(after.avatars, before.avatars, std::back_inserter(won));
    const bool broke = after.lastBreak != before.lastBreak;
    // A chest that was waiting, or that a roll of this run placed, and is gone.
    const bool rolled = after.lastRoll != before.lastRoll;
    const bool opened = (before.chest.is_object() || rolled) && !after.chest.is_object();
    // A broken bank gives an avatar with its other prizes; only a bought one is charged.
    if (!broke) {
        for (const std::string& avatar : won) charged += AvatarPrice(avatar);
    }
    const size_t actions = added(after.purchases, before.purchases) + added(after.streakRewards, before.streakRewards) +
                           entered + (broke ? 1 : won.size()) + (opened ? 1 : 0);
    EXPECT_LE(actions, 1u) << run;

    const double reports = std::round((after.playMinutes - before.playMinutes) / PLAY_REPORT_MINUTES);
    double paid = reports * PLAY_REWARD;
    for (size_t i = before.streakRewards.size(); i < after.streakRewards.size(); ++i) paid += after.streakRewards[i];
    if (broke) paid += before.bank + reports * BANK_FILL - after.bank;
    if (opened && before.chest.is_object()) {
        for (const base::Json& prize : before.chest["prizes"]) paid += TreasureKril(prize);
    } else if (opened) {
        // What the roll placed is not known, but it held one prize of KRIL at most.
        const double found = after.earned - before.earned - paid;
        EXPECT_TRUE(found == 0 || found == TreasureKril("treasure-kril-small") ||
                    found == TreasureKril("treasure-kril-large"))
            << found << " KRIL from one chest, " << run;
        paid += found;
    }
    EXPECT_DOUBLE_EQ(after.earned - before.earned, paid) << run;
    EXPECT_DOUBLE_EQ(after.balance - before.balance, paid - charged) << run;
}

/// The tokens that the secret store's file holds.
std::vector<std::string> StoredTokens(const std::filesystem::path& dataFolder) {
    const std::optional<std::string> text = device::Files::Read(dataFolder / "secrets.json");
    if (!text) return {};
    const base::Json secrets = base::Json::parse(*text);
    std::vector<std::string> tokens;
    for (const auto& [key, value] : secrets.items()) {
        if (auto token = device::DecodeBase64(value.get<std::string>()); token && !token->empty()) {
            tokens.push_back(*token);
        }
    }
    return tokens;
}

/// No stored token shows in the log or in any file of the data folder but the secret store's own. Right after a kill,
/// that may also be its new text, half written beside it and as private; the next start clears that away.
void ExpectNoTokenLeaks(const std::filesystem::path& dataFolder, const std::string& run, bool wasKilled = false) {
    const std::vector<std::string> tokens = StoredTokens(dataFolder);
    std::vector<std::filesystem::path> files{dataFolder.string() + ".log"};
    // A kill may come before the game made its folder.
    if (!std::filesystem::exists(dataFolder)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "secrets.json") continue;
        const bool isUnfinished = entry.path().parent_path() == dataFolder &&
                                  entry.path().filename().string().starts_with(".partial-") &&
                                  (entry.status().permissions() & std::filesystem::perms::all) ==
                                      (std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (!(wasKilled && isUnfinished)) files.push_back(entry.path());
    }
    for (const auto& file : files) {
        const std::string content = device::Files::Read(file).value_or("");
        for (const std::string& token : tokens) {
            // Also as the secret store writes it, which a copy of its file would hold.
            EXPECT_FALSE(base::Contains(content, token) || base::Contains(content, device::EncodeBase64(token)))
                << "a token is in " << file.filename() << ", " << run;
        }
    }
}

/// Opens the dashboard from the menu, whose entry must show the balance that the server holds.
constexpr std::string_view OPEN_DASHBOARD = R"(campaign 0
until "REWARDS" 10
until "{balance}" 8
tap Menu/Panel/Rewards/Panel/Profile
wait 0.5
)";

/// A purchase or a claim, as a player makes it from the dashboard; `prepare` first makes it possible again, as time or
/// play would.
struct Spending {
    std::string_view name;
    std::string script;
    std::function<void(ServerFile&, base::Json& account)> prepare;
};

constexpr int PIG_TAPS = 21;  ///< That break the piggy bank.

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

const std::vector<Spending>& Spendings() {
    static const std::vector<Spending> spendings{
        {"shop",
         R"(tap RewardsDashboard/Panel/Box/Tabs/Shop
wait 2
until "$25 Gift Card" 5
drag 270 300 270 620 0.5
wait 1
tap "BUY"
until "KRIL gems" 3
wait 2
tap Regular/Main
until "Item succesfully bought" 5
tap "GREAT"
wait 1
)",
         [](ServerFile& file, base::Json&) {
             file.Erase("stock/");  // Restocked.
         }},
        {"raffle",
         R"(tap RewardsDashboard/Panel/Box/Tabs/Shop
wait 2
until "$25 Gift Card" 5
wait 1
tap "ENTER"
until "KRIL gems" 3
wait 2
tap Regular/Main
until "entered the raffle" 5
tap "GREAT"
wait 1
)",
         [](ServerFile& file, base::Json&) {
             file.Erase("raffles/");  // The raffles drawn and begun anew, so that entries are left.
         }},
        {"avatar",
         R"(tap RewardsDashboard/Panel/Box/Tabs/Player
wait 0.5
tap "AVATARS"
until "150" 5
tap "150"
tap Selected/Buy
until "Noodle" 3
wait 2
tap Regular/Main
until "Avatar succesfully bought" 5
tap "GREAT"
wait 1
)",
         [](ServerFile&, base::Json& account) {
             // Given back.
             base::Json& owned = account["state"]["avatars"];
             owned.erase(std::remove(owned.begin(), owned.end(), "avatar-3"), owned.end());
             if (account["state"]["avatar"] == "avatar-3") account["state"]["avatar"] = "";
         }},
        {"piggy",
         R"(tap RewardsDashboard/Panel/Box/Tabs/Earn
wait 0.5
drag 270 250 270 650 0.5
wait 1
until "BREAK IT!" 5
tap "BREAK IT!"
until "AS FAST" 2
tap "START"
)" + Repeated("tap RewardsPiggyBank/Panel/Box/Pig\n", PIG_TAPS) +
             R"(until "Your Rewards!" 5
wait 1
)",
         [](ServerFile&, base::Json& account) {
             // Play filled the bank.
             account["state"]["bank"] = Number(account["state"], "bank") + 50;
             account["state"]["bankPlayMinutes"] = 5;
             account["state"]["lastBankClaimAt"] = 0;
         }},
        {"streak",
         R"(tap RewardsDashboard/Panel/Box/Tabs/Earn
wait 0.5
drag 270 250 270 650 0.5
wait 1
until "CLAIM" 5
tap "CLAIM"
until "CLAIMED" 5
wait 1
)",
         [](ServerFile&, base::Json& account) {
             // A day passed since the last claim.
             account["state"]["lastStreakClaim"] = Number(account["state"], "lastStreakClaim") - SECONDS_PER_DAY;
         }},
        {"treasure",
         R"(tap RewardsDashboard/Panel/Box/Close
# The first roll comes a minute after the start, and places the chest beside the hole.
wait 63
tapworld TreasureChest(Clone)
until "TREASURE!" 3
tap RewardsTreasureFound/Panel/Box/Open
until "YOUR PRIZES" 5
tap RewardsTreasurePrizes/Panel/Box/Next
wait 1
)",
         [](ServerFile&, base::Json& account) {
             // The roll time passed. A chest that a killed run rolled still waits: the first roll of this run gets it
             // again.
             account["state"]["lastTreasureRoll"] = 0;
         }},
    };
    return spendings;
}

/// Picks the moments of the kills in runs of each kind: within the time that a whole run of that kind took last,
/// which differs between machines and builds.
class KillTimes {
public:
    explicit KillTimes(unsigned seed) : _random(seed) {}

    std::chrono::milliseconds Next(std::string_view kind) {
        const auto found = _lengths.find(kind);
        const int longest = found == _lengths.end() ? FIRST_GUESS_MS : found->second;
        return std::chrono::milliseconds(std::uniform_int_distribution<int>(0, longest)(_random));
    }
    /// A run that ended by itself took `length`.
    void Ended(std::string_view kind, std::chrono::steady_clock::duration length) {
        _lengths[std::string(kind)] =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(length).count() * 11 / 10);
    }

private:
    static constexpr int FIRST_GUESS_MS = 3000;
    std::mt19937 _random;
    std::map<std::string, int, std::less<>> _lengths;
};

/// Plays as `PlayAndKill` does, at a moment that `times` picks, and tells it how long a whole run took.
int PlayAndKillAtRandom(KillTimes& times, std::string_view kind, const std::filesystem::path& dataFolder,
                        const std::filesystem::path& script, int seed, const std::filesystem::path& sandbox) {
    const auto start = std::chrono::steady_clock::now();
    const int status = PlayAndKill(dataFolder, script, seed, times.Next(kind), sandbox);
    if (status == 0) times.Ended(kind, std::chrono::steady_clock::now() - start);
    return status;
}

TEST(Kills, PurchasesAndClaimsKilledAtRandomMomentsAreChargedAndPaidOnce) {
    const test::TempFolder folder;
    const auto data = folder.path() / "data";
    // A full account with KRIL to spend, a piggy bank that fills at once, and chests that always hold prizes: an
    // empty one shows no prizes to take, which the treasure run waits for.
    const auto sandbox = folder.Write("sandbox.yaml", R"(consent: accept
ads: {fill: false}
rewards:
  bankMinutes: 5
  bankRestHours: 0
  treasureChance: 1
  deviceAccount: {role: USER, email: ann@yumora.example, balance: 50000}
)");
    // The dashboard's tutorial, walked once.
    const auto tutorial = folder.Write("tutorial", R"(campaign 0
until "Tap here to see your rewards" 10
tap Menu/Panel/Rewards/Panel/Profile
until "These are your KRIL gems" 2
until "Tap QUESTS" 6
tap RewardsDashboard/Panel/Box/Tabs/Quests
until "Tap EARN" 2
tap RewardsDashboard/Panel/Box/Tabs/Earn
until "Spend your KRIL" 2
tap RewardsDashboard/Panel/Box/Tabs/Shop
until "PRIZE SHOP" 5
wait 1
)");
    ASSERT_EQ(PlayAndKill(data, tutorial, 0, 60s, sandbox), 0) << device::Files::Read(data.string() + ".log").value();
    ServerFile server(data);

    KillTimes times(2);
    std::map<std::string_view, int> killsOf;
    int chestsRolledAgain = 0;  ///< Left waiting by a killed run, and claimed in a later one.
    int kills = 0;
    int run = 1;
    for (; kills < KillCount(); ++run) {
        const Spending& spending = Spendings()[run % Spendings().size()];
        base::Json account = server.Account();
        // What the player earned meanwhile, elsewhere.
        if (account["balance"] < LOW_BALANCE) account["balance"] = account["balance"].get<double>() + TOP_UP;
        spending.prepare(server, account);
        server.PutAccount(account);
        const Ledger before = ReadLedger(server);
        const auto script = folder.Write(
            fmt::format("{}.playtest", spending.name),
            base::Replace(OPEN_DASHBOARD, "{balance}", fmt::format("{}", before.balance)) + spending.script);
        const std::string what = fmt::format("run {} ({})", run, spending.name);

        const int status = PlayAndKillAtRandom(times, spending.name, data, script, run, sandbox);
        ASSERT_TRUE(status == 0 || status == 128 + SIGKILL) << what << " failed with status " << status << ":\n"
                                                            << device::Files::Read(data.string() + ".log").value_or("");
        if (status != 0) ++killsOf[spending.name];
        kills += status == 0 ? 0 : 1;
        const Ledger after = ReadLedger(server);
        ExpectChargedAndPaidOnce(before, after, what);
        if (spending.name == "treasure" && status == 0 && before.chest.is_object()) {
            // Its script opened a chest, and it was the waiting one.
            EXPECT_FALSE(after.chest.is_object()) << what;
            EXPECT_EQ(after.lastRoll, before.lastRoll) << what << ": a new roll, not the waiting chest";
            ++chestsRolledAgain;
        }
        ExpectNoTokenLeaks(data, what, status != 0);
    }
    for (const auto& [name, count] : killsOf) fmt::print("{}: {} kills\n", name, count);
    fmt::print("{} kills in {} runs, {} waiting chests claimed after a kill\n", kills, run - 1, chestsRolledAgain);

    // Whether killed or not, a run that ends after its roll and before its chest is opened leaves the chest waiting,
    // and the next launch places that chest again.
    const Spending& treasure = *std::ranges::find(Spendings(), "treasure", &Spending::name);
    base::Json holder = server.Account();
    treasure.prepare(server, holder);
    server.PutAccount(holder);
    const auto rollOnly =
        folder.Write("roll.playtest",
                     base::Replace(OPEN_DASHBOARD, "{balance}", fmt::format("{}", holder["balance"].get<double>())) +
                         "tap RewardsDashboard/Panel/Box/Close\nwait 63\n");
    ASSERT_EQ(PlayAndKill(data, rollOnly, 0, 60s, sandbox), 0) << device::Files::Read(data.string() + ".log").value();
    holder = server.Account();
    treasure.prepare(server, holder);
    server.PutAccount(holder);
    const Ledger waiting = ReadLedger(server);
    ASSERT_TRUE(waiting.chest.is_object()) << "the roll left no chest";
    const auto open =
        folder.Write("open.playtest",
                     base::Replace(OPEN_DASHBOARD, "{balance}", fmt::format("{}", waiting.balance)) + treasure.script);
    ASSERT_EQ(PlayAndKill(data, open, 0, 60s, sandbox), 0) << device::Files::Read(data.string() + ".log").value();
    const Ledger opened = ReadLedger(server);
    EXPECT_FALSE(opened.chest.is_object());
    EXPECT_EQ(opened.lastRoll, waiting.lastRoll) << "a new roll, not the waiting chest";
    ExpectChargedAndPaidOnce(waiting, opened, "the waiting chest");

    // After all that, the next start shows what the server holds: the balance, the bank, and a streak claim where
    // one is due, which it then makes.
    const base::Json account = server.Account();
    const base::Json& state = account["state"];
    const double minutesLeft = std::max(0.0, 5 - Number(state, "bankPlayMinutes"));
    const bool canBreak = minutesLeft == 0 && Number(state, "bank") > 0;
    const bool isClaimDue = NowSeconds() - Number(state, "lastStreakClaim") >= SECONDS_PER_DAY;
    const auto agreement = folder.Write(
        "agreement.playtest",
        base::Replace(OPEN_DASHBOARD, "{balance}", fmt::format("{}", account["balance"].get<double>())) +
            fmt::format(R"(tap RewardsDashboard/Panel/Box/Tabs/Earn
wait 0.5
drag 270 250 270 650 0.5
wait 1
until "{}" 5
{}
)",
                        canBreak ? "BREAK IT!" : fmt::format("Play for {} more minutes to break", minutesLeft),
                        isClaimDue ? "tap \"CLAIM\"\njournal analytics logEvent 1 10 \"Daily_streak_claimed\"" : ""));
    const Ledger before = ReadLedger(server);
    EXPECT_EQ(PlayAndKill(data, agreement, 0, 60s, sandbox), 0) << device::Files::Read(data.string() + ".log").value();
    const Ledger after = ReadLedger(server);
    ExpectChargedAndPaidOnce(before, after, "the last start");
    EXPECT_EQ(after.streakRewards.size(), before.streakRewards.size() + (isClaimDue ? 1 : 0));
    ExpectNoTokenLeaks(data, "the last start");
}

/// A new player whose own sign-in failed signs up on the rewards entry, by a mailed passcode or by a provider whose
/// page returns to the game through its link.
constexpr std::string_view SIGN_UP = R"(until "LET'S GO!" 5
tap "LET'S GO!"
until "REWARDS" 10
tap Menu/Panel/Rewards/Panel/Profile
until "Benefits" 3
tap "SIGN UP"
)";

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> SIGN_INS{{
    {"passcode", R"(until "Choose how to sign in" 5
tap "E-MAIL"
tap RewardsSignIn/Panel/Box/Email/Form/Field
type "ann@example.com"
tap "GET PASSCODE"
until "An email with your one time passcode" 5
tap RewardsSignIn/Panel/Box/Code/Form/Field
copy "Your passcode is " mailbox.txt
key ctrl+v
key Enter
until "WELCOME!" 6
tap "LET'S GO"
wait 1
)"},
    {"provider", R"(until "Google" 5
wait 0.5
tap "Google"
until "WELCOME!" 15
tap "LET'S GO"
wait 1
)"},
}};

/// Ends every access token in the server's file, as an hour away from the game would. The server drops them as it
/// starts, so the game's next start is refused its kept token and refreshes it. A short lifetime in the sandbox would
/// do the same by the clock, but a loaded machine can take longer than that from a refresh's answer to its token's
/// first use.
void RunOutAccessTokens(const std::filesystem::path& dataFolder) {
    ServerFile server(dataFolder);
    for (auto [key, token] : server.Entries("tokens/")) {
        if (token.value("kind", "") != "access") continue;
        token["expires"] = 0;
        server.Put(key, token);
    }
}

TEST(Kills, ASignInKilledAtRandomMomentsKeepsWhatFinishedAndLeaksNoToken) {
    const test::TempFolder folder;
    const auto sandbox = folder.Write("sandbox.yaml", R"(consent: accept
ads: {fill: false}
gameServices: {automaticSignIn: {outcome: fail}, manualSignIn: {outcome: fail}}
rewards: {integrity: {mode: error}}
)");
    // Signed in, the rewards entry opens the dashboard rather than the invitation to sign up.
    const auto signedIn = folder.Write("signed_in", R"(until "REWARDS" 10
wait 1
tap Menu/Panel/Rewards/Panel/Profile
until "WEBSITE" 5
never "Benefits" 1
)");
    KillTimes times(3);
    std::map<std::string_view, int> finished;
    int kills = 0;
    int run = 1;
    for (; kills < KillCount(); ++run) {
        const auto& [name, steps] = SIGN_INS[run % SIGN_INS.size()];
        const std::string what = fmt::format("run {} ({})", run, name);
        // A new player each time, on a new device.
        const auto data = folder.path() / fmt::format("data{}", run);
        const auto script = folder.Write(name, std::string(SIGN_UP) + std::string(steps));
        const int status = PlayAndKillAtRandom(times, name, data, script, run, sandbox);
        ASSERT_TRUE(status == 0 || status == 128 + SIGKILL) << what << " failed with status " << status << ":\n"
                                                            << device::Files::Read(data.string() + ".log").value_or("");
        kills += status == 0 ? 0 : 1;
        ExpectNoTokenLeaks(data, what, status != 0);
        // Once the tokens are kept, the sign-in has finished, and it holds at every later start. By then the access
        // token has run out, so each start refreshes it, and a kill may fall in that too.
        if (!StoredTokens(data).empty()) {
            ++finished[name];
            RunOutAccessTokens(data);
            const int again = PlayAndKillAtRandom(times, "next start", data, signedIn, run, sandbox);
            ASSERT_TRUE(again == 0 || again == 128 + SIGKILL) << what << ", its next start ended with " << again;
            kills += again == 0 ? 0 : 1;
            ExpectNoTokenLeaks(data, what + " and its next start", again != 0);
            RunOutAccessTokens(data);
            EXPECT_EQ(PlayAndKill(data, signedIn, run, 60s, sandbox), 0)
                << what << ", signed in but not at a later start:\n"
                << device::Files::Read(data.string() + ".log").value_or("");
            ExpectNoTokenLeaks(data, what + " and a later start");
        }
        std::filesystem::remove_all(data);
    }
    for (const auto& [name, count] : finished) fmt::print("{}: {} finished before their kill\n", name, count);
    fmt::print("{} kills in {} runs\n", kills, run - 1);
}

}  // namespace
