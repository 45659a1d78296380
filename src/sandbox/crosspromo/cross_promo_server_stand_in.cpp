/*
 * Runs a local HTTP server that answers as the cross-promotion back end would: queues of games,
 * the More Games page, creatives and tracking addresses. Address copies the current settings into
 * the fields that requests read, starts the server on its first call and returns its URL, so a
 * changed setting takes effect at the next Address call. Handle counts each request and passes it
 * to Queue, to the tracking branch or to File. Requests can overlap with calls from the game,
 * hence the atomic states and the lock around the texts, the counters and the stop flag.
 */
#include "sandbox/crosspromo/cross_promo_server_stand_in.h"

#include <array>
#include <cmath>
#include <fstream>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/math/color.h"
#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "device/crypto.h"
#include "device/files.h"
#include "device/folders.h"
#include "engine/assets/assets.h"
#include "sandbox/drawing.h"

namespace sandbox {
namespace {

using base::Json;

// The id forms the creative, page and tracking paths; the bundleId is the product id in answers
// and in the store redirect. The flags vary the click targets, so that the client meets games with
// and without them.
struct Game {
    const char* id;
    const char* name;
    const char* bundleId;
    base::Color colour;
    bool hasWebPage;
    bool hasAmazonTarget;
};

// Three games of our own.
constexpr std::array GAMES{
    Game{"sprout", "Sprout Stack", "com.yumora.sproutstack", {0.36f, 0.72f, 0.3f, 1}, false, false},
    Game{"pebble", "Pebble Drift", "com.yumora.pebbledrift", {0.3f, 0.55f, 0.85f, 1}, true, false},
    Game{"lantern", "Lantern Lane", "com.yumora.lanternlane", {0.95f, 0.68f, 0.2f, 1}, false, true},
};

// Filled in by fmt at run time, so a literal brace added here, for instance in a style block, has
// to be doubled. The asset mark is not replaced on this side: it is the key under which the native
// call names the creative.
constexpr const char* PAGE = R"(<!DOCTYPE html>
<html><head><meta name="viewport" content="width=device-width, initial-scale=1"><title>{title}</title></head>
<body style="margin:0;background:#111">
<video id="main_video" src="$asset_path_0$" autoplay playsinline muted style="width:100%;height:100%"></video>
<script>document.getElementById('main_video').pause();</script>
</body></html>
)";

// Served as it stands, without fmt, so braces would need no doubling here.
constexpr const char* BANNER_PAGE = R"(<!DOCTYPE html>
<html><head><meta name="viewport" content="width=device-width, initial-scale=1"><title>Banner</title></head>
<body style="margin:0"><img src="$asset_path_0$" style="width:320px;height:50px"></body></html>
)";

constexpr const char* MORE_GAMES_PAGE = R"(<!DOCTYPE html>
<html><head><meta name="viewport" content="width=device-width, initial-scale=1"><title>More Games</title></head>
<body><h1>More Games</h1><ul id="games" data-installed="$whitelist_0$">
{games}</ul></body></html>
)";

std::string MoreGamesPage(const std::map<std::string, std::string>& icons);

/// The game's video: its icon in motion, rendered by scripts/creatives.
std::string VideoBytes(const Game& game) {
    const auto file = engine::Assets::FindFile(fmt::format("creatives/{}.mp4", game.id));
    // If the file is not found the stream does not open and the result is an empty body, not an
    // error.
    std::ifstream stream(file.value_or(""), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// A creative drawn for the game: "icon" or "banner", `width` pixels wide.
std::string DrawnCreative(const Game& game, std::string_view kind, int width) {
    const std::string path = fmt::format("sandbox/crosspromo/{}_{}.svg", game.id, kind);
    const auto drawing = Drawing::Find(path);
    // The constructor draws all icons and banners, so a missing drawing stops it there instead of
    // failing a later request.
    if (!drawing) throw base::Error("The drawing {} is missing", path);
    return drawing->Png(width);
}

std::string Hex(base::Color colour) {
    // Clamped and rounded to 0..255; alpha is dropped. Lantern's 0.95, 0.68 and 0.2 become 242,
    // 173 and 51, which gives "#f2ad33".
    const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
}

/// Each game with its icon inline, so that the one cached page is all that the native layer needs to draw it.
std::string MoreGamesPage(const std::map<std::string, std::string>& icons) {
    std::string games;
    for (const Game& game : GAMES) {
        // The key must have the form that the constructor stores. A game without an icon keeps its
        // row, only without the image.
        const auto icon = icons.find(fmt::format("/creatives/{}_icon.png", game.id));
        const std::string image =
            icon == icons.end() ? ""
                                : R"(<img src="data:image/png;base64,)" + device::EncodeBase64(icon->second) + R"(">)";
        games += fmt::format(R"(<li data-platform-id="{}" data-colour="{}">{}{}</li>)", game.bundleId, Hex(game.colour),
                             image, game.name) +
                 "\n";
    }
    return fmt::format(fmt::runtime(MORE_GAMES_PAGE), fmt::arg("games", games));
}

Json Asset(const std::string& base, const std::string& path, const char* format, const std::string& assetId) {
    // What follows the last slash: "/creatives/sprout_icon.png" gives "sprout_icon.png". Without a
    // slash rfind returns npos, which plus one is 0, and the whole path is kept.
    const std::string name = path.substr(path.rfind('/') + 1);
    return {{"url", base + path}, {"adUnitFormat", format}, {"assetId", assetId}, {"originalName", name}};
}

Json StoreTarget(const Game& game, const std::string& url) {
    return {{"url", url}, {"useDefaultPage", false}, {"bundleId", game.bundleId}, {"utmSource", ""}};
}

Json ClickTargets(const Game& game, const std::string& base) {
    Json targets = Json::object();
    targets["appStore"] = {{"url", ""}, {"useDefaultPage", false}, {"appleId", ""}, {"productPageId", ""}};
    // The web target is present for every game but has an empty address if there is no page,
    // whereas the Amazon target is left out altogether. Pebble gets "/games/pebble" after the
    // base, a path that File answers.
    targets["web"] = {{"url", game.hasWebPage ? base + "/games/" + game.id : ""}};
    targets["googlePlay"] = StoreTarget(game, "");
    if (game.hasAmazonTarget) targets["amazonStore"] = StoreTarget(game, "");
    return targets;
}

Json Analytics(const Game& game, const std::string& base) {
    const std::string id = game.id;
    // A click has two addresses: the GET with redirect=true, which Handle answers with a redirect
    // to the store, and a POST that is only counted. The arrays are spelled out so that the single
    // impression entry also stays a list.
    return {{"onClick", Json::array({{{"uri", base + "/track/click/" + id + "?redirect=true"}, {"method", "GET"}},
                                     {{"uri", base + "/track/click-count/" + id}, {"method", "POST"}}})},
            {"onImpression",
             Json::array({{{"uri", base + "/track/impression/" + id + "?game=" + id}, {"method", "GET"}}})}};
}

// One game as a queue entry, with an asset for each format. Portrait and landscape HTML assets
// share a page and differ in format and assetId, as in sprout-hi and sprout-hil.
Json Item(const Game& game, const std::string& base) {
    const std::string id = game.id;
    const std::string creatives = "/creatives/" + id;
    Json assets = Json::array();
    assets.push_back(Asset(base, "/pages/interstitial.html", "htmlInterstitialFormat", id + "-hi"));
    assets.push_back(Asset(base, "/pages/interstitial.html", "htmlInterstitialFormatLandscape", id + "-hil"));
    assets.push_back(Asset(base, creatives + "_portrait.mp4", "videoInterstitialFormat", id + "-vi"));
    assets.push_back(Asset(base, creatives + "_landscape.mp4", "videoInterstitialFormatLandscape", id + "-vil"));
    assets.push_back(Asset(base, "/pages/rewarded.html", "htmlRewardedFormat", id + "-hr"));
    assets.push_back(Asset(base, "/pages/rewarded.html", "htmlRewardedFormatLandscape", id + "-hrl"));
    assets.push_back(Asset(base, creatives + "_portrait.mp4", "videoRewardedFormat", id + "-vr"));
    assets.push_back(Asset(base, creatives + "_landscape.mp4", "videoRewardedFormatLandscape", id + "-vrl"));
    assets.push_back(Asset(base, creatives + "_banner.png", "hdBannerFormat", id + "-b"));
    assets.push_back(Asset(base, creatives + "_square.mp4", "hdEmbeddedFormat", id + "-e"));
    assets.push_back(Asset(base, creatives + "_icon.png", "bigInteractiveIconsFormat", id + "-i"));
    return {{"productName", game.name},
            {"productId", game.bundleId},
            {"assets", assets},
            {"clickTargets", ClickTargets(game, base)},
            {"analytics", Analytics(game, base)},
            {"clickTarget", ""}};
}

Json QueueAnswer(const std::string& productId, const std::string& base, const Json& adUnits) {
    Json queues = Json::array();
    // The order of this list decides the order of the answer, and units it does not know are
    // ignored: a request for rewarded, banner and "x" gets banner, then rewarded. Each unit offers
    // all the games.
    for (const char* unit : {"banner", "embedded", "interstitial", "rewarded", "interactiveIcons"}) {
        if (std::ranges::find(adUnits, unit) == adUnits.end()) continue;
        Json items = Json::array();
        for (const Game& game : GAMES) items.push_back(Item(game, base));
        queues.push_back({{"adUnit", unit}, {"queue", items}});
    }
    return {{"productId", productId}, {"queues", queues}};
}

Json MoreGamesAnswer(const std::string& base) {
    Json targets = Json::object();
    Json analytics = Json::object();
    for (const Game& game : GAMES) {
        // Keyed by bundleId, the same id that a row of the page carries as data-platform-id, so a
        // click on a row leads to its target.
        targets[game.bundleId] = ClickTargets(game, base);
        analytics[game.bundleId] = Analytics(game, base);
    }
    return {{"htmlUrl", base + "/pages/more_games.html"}, {"clickTargets", targets}, {"analytics", analytics}};
}

}  // namespace

void CrossPromoSettings::Describe(base::TypeBuilder<CrossPromoSettings>& type) {
    type.Field("queue", &CrossPromoSettings::queue)
        .Field("moreGames", &CrossPromoSettings::moreGames)
        .Field("hangSeconds", &CrossPromoSettings::hangSeconds)
        .Field("missingFiles", &CrossPromoSettings::missingFiles)
        .Field("videoContentType", &CrossPromoSettings::videoContentType)
        .Field("show", &CrossPromoSettings::show)
        .Field("duration", &CrossPromoSettings::duration);
}

CrossPromoServerStandIn::CrossPromoServerStandIn(const SandboxSettings& settings)
    : StandIn("crossPromoServer"), _settings(settings) {
    // Drawn before the server exists and not changed afterwards in this file, which is why File
    // can read the map outside the lock for the More Games page.
    for (const Game& game : GAMES) {
        const std::string creatives = std::string("/creatives/") + game.id;
        _icons[creatives + "_icon.png"] = DrawnCreative(game, "icon", 128);
        _icons[creatives + "_banner.png"] = DrawnCreative(game, "banner", 320);
    }
    sdk::Provide<ICrossPromoServers>(this);
}

CrossPromoServerStandIn::~CrossPromoServerStandIn() {
    {
        // The flag is set under the lock, so a hanging request cannot check it, miss the
        // notification and sleep on. This body runs before the members are destroyed, so the
        // request is released before the server goes.
        const std::scoped_lock lock(_lock);
        _isStopping = true;
    }
    _stopping.notify_all();
}

const std::vector<std::string>& CrossPromoServerStandIn::BundleIds() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const Game& game : GAMES) list.emplace_back(game.bundleId);
        return list;
    }();
    return ids;
}

int CrossPromoServerStandIn::Hits(const std::string& path) const {
    const std::scoped_lock lock(_lock);
    // Looked up with find, so asking about a path that was never requested gives 0 and adds no
    // entry.
    const auto found = _hits.find(path);
    return found == _hits.end() ? 0 : found->second;
}

std::string CrossPromoServerStandIn::LastQueueBody() const {
    const std::scoped_lock lock(_lock);
    return _lastQueueBody;
}

std::string CrossPromoServerStandIn::Address() {
    const CrossPromoSettings& settings = _settings.crossPromo;
    // Copied on each call, and before the server is started, so that its first request already
    // finds them. Requests read these copies and not the settings, which the game may be changing.
    _queueState = settings.queue;
    _moreGamesState = settings.moreGames;
    _hangSeconds = settings.hangSeconds;
    {
        const std::scoped_lock lock(_lock);
        _missingFiles = settings.missingFiles;
        _videoContentType = settings.videoContentType;
    }
    if (!_server) {
        // The same address at each launch, as the real server's, so that the cached creatives of the last one count.
        const std::filesystem::path portFile = device::Folders::data() / PORT_FILE;
        // A missing file or one without a number gives 0. The port is written back below only when
        // the server ends up on a different one.
        const int lastPort = base::TryParse<int>(device::Files::Read(portFile).value_or("")).value_or(0);
        _server.emplace(std::bind_front(&CrossPromoServerStandIn::Handle, this), 1, lastPort);
        {
            const std::scoped_lock lock(_lock);
            // Kept as a copy because Queue needs the address while it handles a request, and reads
            // it under the lock.
            _url = _server->url();
        }
        // A data folder that cannot be written to costs the next launch its cache, nothing more.
        if (_server->port() != lastPort) {
            try {
                device::Files::Write(portFile, std::to_string(_server->port()));
            } catch (const std::system_error& error) {
                base::LogWarning("The cross-promotion server's port is not kept: {}", error.what());
            }
        }
    }
    return _server->url();
}

LocalServer::Response CrossPromoServerStandIn::Handle(const LocalServer::Request& request) {
    {
        const std::scoped_lock lock(_lock);
        // Counted before anything is decided, so refused and unknown requests count too. The query
        // is not part of the key.
        ++_hits[request.path];
    }
    if (request.path == "/api/runtime/queue" || request.path == "/api/runtime/MoreGamesQueue") {
        if (request.method != "POST") return {.status = 405};
        const bool isMoreGames = request.path.ends_with("MoreGamesQueue");
        return Queue(request, isMoreGames ? _moreGamesState.load() : _queueState.load(), isMoreGames);
    }
    if (request.path.starts_with("/track/")) {
        Record("track", {{"path", request.path}, {"query", request.query}});
        // "/track/click-count/" does not match this prefix and falls through to the plain 200, as
        // a click without the redirect does.
        if (request.path.starts_with("/track/click/") && request.query.find("redirect=true") != std::string::npos) {
            // "/track/click/pebble" leaves "pebble", which is looked up among the games; an
            // unknown id gets a 404.
            const std::string id = request.path.substr(std::string("/track/click/").size());
            for (const Game& game : GAMES) {
                if (id != game.id) continue;
                return {.status = 302,
                        .body = "",
                        .contentType = "text/plain",
                        .headers = {{"Location", std::string("https://play.google.com/store/apps/details?id=") +
                                                     game.bundleId + "&referrer=yumora"}}};
            }
            return {.status = 404};
        }
        return {.status = 200, .body = "", .contentType = "text/plain"};
    }
    // Checked only after the tracking branch, because tracking also takes POST.
    if (request.method != "GET") return {.status = 405};
    if (auto file = File(request.path)) return *file;
    return {.status = 404, .body = "", .contentType = "text/plain"};
}

LocalServer::Response CrossPromoServerStandIn::Queue(const LocalServer::Request& request, QueueServerState state,
                                                     bool isMoreGames) {
    if (!isMoreGames) {
        const std::scoped_lock lock(_lock);
        // Kept before the body is checked, so a test can look at a malformed query as well. More
        // Games requests do not overwrite it.
        _lastQueueBody = request.body;
    }
    const Json query = base::TryParseJson(request.body);
    Record(isMoreGames ? "moreGamesQueue" : "queue", {{"state", base::EnumName(state)}, {"query", query}});
    const bool isWellFormed = query.is_object() && query.contains("productId") && query["productId"].is_string() &&
                              query.contains("adUnits") && query["adUnits"].is_array();
    // Comes before the state is looked at: a malformed query gets 400 even from a server that is
    // told to hang or to be down.
    if (!isWellFormed) return {.status = 400, .body = R"({"error":"Malformed query"})"};
    switch (state) {
        case QueueServerState::Up: break;
        case QueueServerState::Empty: return {.status = 204, .body = "", .contentType = "text/plain"};
        case QueueServerState::Rejecting: return {.status = 400, .body = R"({"error":"Told to reject"})"};
        case QueueServerState::Failing: return {.status = 503, .body = "", .contentType = "text/plain"};
        case QueueServerState::Down: return {.hangsUp = true};
        case QueueServerState::Hanging: {
            std::unique_lock lock(_lock);
            // The wait lets go of the lock, so other requests and queries go on meanwhile. It ends
            // after the set time or as soon as the destructor sets the flag, and then the
            // connection is dropped without an answer.
            _stopping.wait_for(lock, std::chrono::duration<float>(_hangSeconds.load()), [this] { return _isStopping; });
            return {.hangsUp = true};
        }
        // The JSON breaks off inside the array, so a client fails at parsing and not at the
        // status.
        case QueueServerState::Garbled: return {.body = R"({"productId": "x", "queues": [)"};
    }
    // Copied under the lock so that the long answer can be built without holding it.
    const std::string base = [this] {
        const std::scoped_lock lock(_lock);
        return _url;
    }();
    const std::string productId = query["productId"].get<std::string>();
    // The More Games answer uses neither the product id nor the ad units, yet the query must
    // contain both to get this far.
    const Json answer = isMoreGames ? MoreGamesAnswer(base) : QueueAnswer(productId, base, query["adUnits"]);
    return {.body = answer.dump()};
}

std::optional<LocalServer::Response> CrossPromoServerStandIn::File(const std::string& path) const {
    {
        const std::scoped_lock lock(_lock);
        // Looked at first, so a path listed as missing gives 404 even if an icon, page or video
        // exists for it.
        if (std::ranges::find(_missingFiles, path) != _missingFiles.end()) return LocalServer::Response{.status = 404};
        if (const auto icon = _icons.find(path); icon != _icons.end()) {
            return LocalServer::Response{.body = icon->second, .contentType = "image/png"};
        }
    }
    // The lock has been let go by now: the pages are built without it, and the video branch takes
    // it again for the content type.
    const auto html = [](std::string body) {
        return LocalServer::Response{.body = std::move(body), .contentType = "text/html"};
    };
    if (path == "/pages/interstitial.html")
        return html(fmt::format(fmt::runtime(PAGE), fmt::arg("title", "Interstitial")));
    if (path == "/pages/rewarded.html") return html(fmt::format(fmt::runtime(PAGE), fmt::arg("title", "Rewarded")));
    if (path == "/pages/banner.html") return html(BANNER_PAGE);
    if (path == "/pages/more_games.html") return html(MoreGamesPage(_icons));
    for (const Game& game : GAMES) {
        const std::string prefix = std::string("/creatives/") + game.id + "_";
        // Only the start and the end of the name matter: portrait, landscape and square requests
        // for a game all get the same video. The content type comes from the settings, so a wrong
        // one can be tried out.
        if (path.starts_with(prefix) && path.ends_with(".mp4")) {
            std::string type;
            {
                const std::scoped_lock lock(_lock);
                type = _videoContentType;
            }
            return LocalServer::Response{.body = VideoBytes(game), .contentType = std::move(type)};
        }
        // Answers for every game, also for those whose click targets name no web page.
        if (path == std::string("/games/") + game.id) return html(std::string("<h1>") + game.name + "</h1>");
    }
    // Handle turns this into a 404.
    return std::nullopt;
}

}  // namespace sandbox
