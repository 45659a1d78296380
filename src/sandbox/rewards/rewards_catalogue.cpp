/*
 * Answers requests about offers, help texts, games, play time, Discord missions and promotions
 * from constant tables and the caller's account. Deals and OfferPage work as a pair: the first
 * puts a digest of a stored secret, the player and the deal into each tracking link, and the
 * second pays when it computes the same digest again. DiscordMissions and DiscordCode share one
 * goal and one flag in the day's record: the first reports them, the second checks them, sets the
 * flag and hands out the code. Daily figures come from Today, lasting ones from the account's
 * "state".
 */
#include "device/md5.h"
#include "sandbox/rewards/issued_codes.h"
#include "sandbox/rewards/rewards_server.h"
#include "sandbox/rewards/rewards_wire.h"

namespace sandbox {
namespace {

using namespace rewards_wire;

// Where the secret behind the click digests is stored. Deals creates it when it is missing;
// OfferPage just reads it, so no link can match before a list of deals was asked for.
constexpr std::string_view OFFER_SECRET_KEY = "secrets/offers";
constexpr size_t MOST_DEALS = 50;
constexpr size_t MOST_GAMES = 200;
// Compared with the day's "play" figure both when the mission is shown and when its code is asked
// for, so the two cannot disagree about the goal.
constexpr double DISCORD_GOAL_MINUTES = 30;
constexpr double DISCORD_FLAMES = 10;
constexpr std::string_view DISCORD_MISSION = "discord-daily-play";

struct Deal {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    // Sent to the client as it stands; this code does not split it at "," or "*".
    std::string_view instructions;
    double amount;
    double networkEpc;
    std::string_view countries;  ///< Two-letter codes split by ","; "" for every country.
    bool isAnimated;
};

constexpr std::array DEALS{
    Deal{"deal-vortane", "VORTANE", "Reach level 10 in Vortane", "Install the game,Reach level 10*Within 7 days", 250,
         0.5, "", true},
    Deal{"deal-farm", "Farm Days", "Grow your first harvest", "Install the game,Harvest 5 crops", 120, 2.0, "", false},
    Deal{"deal-puzzle", "Puzzle Trail", "Solve 30 puzzles", "Install the game,Solve 30 puzzles", 180, 2.0, "", false},
    Deal{"deal-survey", "Quick Survey", "Answer a short survey", "Answer every question*Once per player", 40, 1.2,
         "US,GB,CA", false},
    Deal{"deal-cards", "Card Kingdom", "Win 5 card battles", "Install the game,Win 5 battles", 300, 3.1, "DE,FR", true},
};

struct Game {
    std::string_view id;  ///< "" for this game: its id comes from the settings.
    std::string_view name;
    std::string_view description;
    std::string_view type;
    float offerwallReward;
    float offerwallTime;
};

constexpr std::array GAMES{
    Game{"", "Yumora", "Steer the hole and swallow the food", "native", 50, 30},
    Game{"noodle-run", "Noodle Run", "Run through a city of noodles", "native", 80, 20},
    Game{"sushi-stack", "Sushi Stack", "Stack sushi as high as you can", "instant", 30, 10},
    Game{"dumpling-dash", "Dumpling Dash", "A browser race of dumplings", "web", 20, 10},
};

// The id is what a request is matched against; the game names the picture and the store link.
struct Promotion {
    std::string_view id;
    std::string_view game;
};

constexpr std::array PROMOTIONS{Promotion{"noodle-run", "noodle-run"}, Promotion{"sushi-stack", "sushi-stack"}};

constexpr std::array FAQS{
    std::pair{"What is KRIL?", "KRIL is the platform's currency. You earn it by playing and spend it in the shop."},
    std::pair{"How do I enter a raffle?", "Open the shop, choose a raffle and pay its entry price in KRIL."},
    std::pair{"When does the piggy bank open?", "After an hour of play; then it rests for a day."},
    std::pair{"Where is my prize code?", "It shows once when you buy a prize; we also send it to your e-mail."},
    std::pair{"Why did an offer not pay?", "Offers pay once the partner confirms them, which can take a day."},
};

std::string StoreLink(std::string_view game) { return fmt::format("https://store.example/apps/{}", game); }

}  // namespace

// The offer wall.

Answer RewardsServer::Deals(Call& call) {
    const Query query = Form(call.request.query);
    const double asked = std::strtod(Value(query, "limit").c_str(), nullptr);
    // Text that is no number converts to 0, and zero or less means the full 50. A limit of 3 gives
    // 3, and 500 is cut to 50.
    const size_t limit = asked > 0 ? std::min(MOST_DEALS, static_cast<size_t>(asked)) : MOST_DEALS;
    const std::string country = base::ToUpper(Value(query, "country"));
    // A request that names no platform still gets deals; one that names another platform than
    // Android gets an empty list before the secret is touched.
    if (!Value(query, "platform").empty() && !base::EqualsIgnoreCase(Value(query, "platform"), "android")) {
        return Json200({{"deals", Json::array()}});
    }
    // The secret is made once, as 32 hexadecimal digits, and stored. A new one on every call would
    // make the links handed out earlier fail in OfferPage.
    Json secret = Load(std::string(OFFER_SECRET_KEY));
    if (!secret.is_string()) {
        secret = RandomCode(16);
        Put(std::string(OFFER_SECRET_KEY), secret);
    }
    // `value` returns a copy, which the const reference keeps alive to the end of the method; an
    // account without the list reads as an empty one.
    const Json& done = HolderOf(call)["state"].value("deals", Json::array());
    Json deals = Json::array();
    for (const Deal& deal : DEALS) {
        // Empty parts are dropped, so a deal with no countries yields no codes and passes for
        // everyone. With "US,GB,CA" the caller's country must be one of the three; "gb" passes
        // because it was put in upper case above, while a request without a country sees just the
        // unrestricted deals.
        const std::vector<std::string> codes = base::Split(deal.countries, ',', base::EmptyParts::Drop);
        if (!codes.empty() && std::ranges::find(codes, country) == codes.end()) continue;
        // Checked after the country filter, so that deals skipped for their country do not use up
        // the limit.
        if (deals.size() == limit) break;
        Json countries = Json::array();
        for (const std::string& code : codes) countries.push_back({{"id", code}, {"code", code}, {"name", code}});
        const std::string id(deal.id);
        // Binds the link to one player and one deal. OfferPage builds the same text to compare, so
        // the order of the parts and the "|" between them must change in both places together.
        const std::string click = device::Md5Hex(secret.get<std::string>() + "|" + call.holder + "|" + id);
        deals.push_back(
            {{"id", id},
             {"storeId", id},
             {"trackingType", "CPA"},
             {"currencyNameSingular", "KRIL"},
             {"currencyNamePlural", "KRIL"},
             {"networkEpc", deal.networkEpc},
             {"icon", PictureAddress(id + (deal.isAnimated ? ".gif" : ".png"))},
             {"name", deal.name},
             {"trackingUrl", fmt::format("{}offers/{}?player={}&click={}", rewardsAddress(), id, call.holder, click)},
             {"instructions", deal.instructions},
             {"disclaimer", "Offers pay once the partner confirms them."},
             {"description", deal.description},
             {"shortDescription", deal.name},
             {"category1", "game"},
             {"category2", ""},
             {"amount", deal.amount},
             {"startDateTime", ""},
             {"endDateTime", ""},
             {"isMultiReward", false},
             {"countries", countries},
             {"devices", Json::array({"phone", "tablet"})},
             {"cellular", true},
             {"wifi", true},
             {"android", true},
             {"ios", false},
             {"web", false},
             {"completed", std::ranges::find(done, Json(id)) != done.end()}});
    }
    return Json200({{"deals", deals}});
}

Answer RewardsServer::OfferPage(Call& call) {
    // The partner's page that a deal's tracking link opens; here the deal is done as soon as it is visited.
    const Query query = Form(call.request.query);
    // The account to be paid is the one named in the link, not the holder of the call; the digest
    // ties that name to the link.
    const std::string player = Value(query, "player");
    const Json secret = Load(std::string(OFFER_SECRET_KEY));
    // Letter case in the address does not matter here, because the digest below is computed from
    // the table's own id and not from the address.
    const auto deal =
        std::ranges::find_if(DEALS, [&](const Deal& d) { return base::EqualsIgnoreCase(d.id, call.segment); });
    const auto page = [](int status, std::string_view text) {
        return Answer{.status = status,
                      .body = fmt::format("<html><body><p>Test offer: {}</p><p>Return to the game.</p>", text),
                      .contentType = "text/html"};
    };
    // The order of the conditions matters: the secret is read as text after it is known to be
    // text, and the deal is dereferenced after it is known to be found.
    const bool isGenuine =
        secret.is_string() && deal != DEALS.end() &&
        Value(query, "click") == device::Md5Hex(secret.get<std::string>() + "|" + player + "|" + std::string(deal->id));
    // The account is looked up once the digest matches. A wrong digest, an unknown deal and an
    // unknown player all end in the same 404 page.
    Json* user = isGenuine ? FindUser(player) : nullptr;
    if (!user) return page(404, "this link is not valid");
    // Reading a missing "deals" creates a null value. It searches as empty, and the first
    // push_back turns it into an array.
    Json& done = (*user)["state"]["deals"];
    if (std::ranges::find(done, Json(deal->id)) != done.end()) return page(200, "already completed");
    // The mark stops a second visit from paying again: it gets the page "already completed".
    // Saving comes last, so that it covers both the mark and the payment.
    done.push_back(deal->id);
    Pay(*user, deal->amount);
    Save(*user);
    return page(200, fmt::format("completed, {} KRIL earned", deal->amount));
}

// Help and games.

Answer RewardsServer::Faqs(Call&) {
    Json faqs = Json::array();
    for (const auto& [question, answer] : FAQS) {
        faqs.push_back({{"question", question},
                        {"answer", answer},
                        {"description", answer},
                        {"status", "published"},
                        {"category", "general"}});
    }
    return Json200({{"faqs", faqs}, {"totalFaqs", faqs.size()}});
}

Answer RewardsServer::Games(Call& call) {
    const double asked = std::strtod(Value(Form(call.request.query), "limit").c_str(), nullptr);
    // The same rule as for deals, with 200 as the ceiling: zero, a negative number or text that is
    // no number means no smaller limit.
    const size_t limit = asked > 0 ? std::min(MOST_GAMES, static_cast<size_t>(asked)) : MOST_GAMES;
    Json games = Json::array();
    for (const Game& game : GAMES) {
        if (games.size() == limit) break;
        const std::string id = game.id.empty() ? call.settings.gameId : std::string(game.id);
        // This game's pictures are drawn under its name, whatever its id.
        const std::string picture = game.id.empty() ? "yumora" : id;
        // Only a "web" game gets a "url", its store link with "/play" added, so in this table that
        // is dumpling-dash; for the others it is empty. The store link itself is sent for every
        // game, web games too.
        games.push_back({{"id", id},
                         {"name", game.name},
                         {"description", game.description},
                         {"url", game.type == "web" ? StoreLink(id) + "/play" : ""},
                         {"imageUrl", PictureAddress(picture + ".png")},
                         {"iconUrl", PictureAddress(picture + "-icon.png")},
                         {"gifUrl", PictureAddress(picture + ".gif")},
                         {"videoUrl", ""},
                         {"appleUrl", ""},
                         {"androidUrl", StoreLink(id)},
                         {"type", game.type},
                         {"iosId", ""},
                         {"rewardMultiplier", 1},
                         {"offerwallReward", game.offerwallReward},
                         {"offerwallTime", game.offerwallTime}});
    }
    return Json200({{"games", games}});
}

Answer RewardsServer::GamePlay(Call& call) {
    Json& user = HolderOf(call);
    const Json& state = user["state"];
    // An account that has not played gets an empty list rather than an entry full of zeros;
    // otherwise the list has one entry, for this game.
    if (Number(state, "playMinutes") <= 0) return Json200(Json::array());
    const double today = Number(Today(user), "play");
    // All play counts as verified, so the total is sent twice and the unverified part is 0.
    // "createdAt" is the start of the current day, not of the first play.
    return Json200(Json::array({{{"id", call.settings.gameId},
                                 {"gameId", call.settings.gameId},
                                 {"totalPlayTime", Number(state, "playMinutes")},
                                 {"verifiedPlayTime", Number(state, "playMinutes")},
                                 {"unverfiedPlayTime", 0},
                                 {"dailyPlayTime", today},
                                 {"lastClaim", ""},
                                 {"claimed", false},
                                 {"userId", user["id"]},
                                 {"createdAt", IsoTime(DayStart(Now()))},
                                 {"updatedAt", IsoTime(Now())}}}));
}

// Discord missions: play half an hour a day for a reward code.

Answer RewardsServer::DiscordMissions(Call& call) {
    Json& today = Today(HolderOf(call));
    // "claimed" and "canClaim" stay false here whatever the player did; the player's own standing
    // is in the status list below.
    const Json mission{{"id", DISCORD_MISSION},
                       {"name", "Daily play"},
                       {"type", "playTime"},
                       {"parameters",
                        {{"gameId", call.settings.gameId},
                         {"playTime", DISCORD_GOAL_MINUTES},
                         {"count", 0},
                         {"totalPacksOpened", 0},
                         {"level", 0},
                         {"resourceUnlocked", ""},
                         {"totalPagesFilled", 0}}},
                       {"taskId", "discord-play-task"},
                       {"description", fmt::format("Play for {} minutes today", DISCORD_GOAL_MINUTES)},
                       {"autoComplete", true},
                       {"category", "discord"},
                       {"categoryParameters", {{"flames", DISCORD_FLAMES}}},
                       {"claimed", false},
                       {"canClaim", false}};
    Json statuses = Json::array();
    // Before the goal the list is empty: 29 minutes give no status, 30 give one. Its id ends in
    // the day's key, so each day's status has its own id, and "claimed" turns true once
    // DiscordCode has set the flag.
    if (Number(today, "play") >= DISCORD_GOAL_MINUTES) {
        statuses.push_back({{"id", fmt::format("{}-{}", DISCORD_MISSION, DayKey(Now()))},
                            {"eventId", DISCORD_MISSION},
                            {"claimed", today.value("discordCode", false)}});
    }
    return Json200({{"discordEvents", Json::array({mission})}, {"allUserMissions", statuses}});
}

// Reports when the current day began and changes nothing in the account.
Answer RewardsServer::DiscordNewDay(Call&) { return Json200({{"lastReset", IsoTime(DayStart(Now()))}}); }

Answer RewardsServer::DiscordCode(Call& call) {
    Json& user = HolderOf(call);
    Json& today = Today(user);
    // Too little play is refused before the flag is looked at, so a player short of the goal gets
    // 400 and one who already has the code gets 409.
    if (Number(today, "play") < DISCORD_GOAL_MINUTES) return Refusal(400, "Today's mission is not complete");
    if (today.value("discordCode", false)) return Refusal(409, "Today's code was handed out already");
    // Without this flag every further call on the same day would hand out another code. The
    // account is saved after both the flag is set and the code is issued.
    today["discordCode"] = true;
    const std::string code = IssuePrizeCode(user, "discord", DISCORD_MISSION);
    Save(user);
    return Json200({{"code", code}});
}

// The promoted game.

Answer RewardsServer::CrossPromo(Call& call) {
    // The id is matched without regard to letter case; picture and store link are then built from
    // the table's game, so the spelling in the address does not reach them.
    const auto found = std::ranges::find_if(
        PROMOTIONS, [&](const Promotion& p) { return base::EqualsIgnoreCase(p.id, call.segment); });
    if (found == PROMOTIONS.end()) return Refusal(404, "There is no such promotion");
    return Json200(
        {{"url", PictureAddress(std::string(found->game) + "-promo.gif")}, {"storeUrl", StoreLink(found->game)}});
}

}  // namespace sandbox
