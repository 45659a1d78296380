/*
 * Acts out the native web-view layer for cross-promotion. CallStatic journals a call and sends it
 * by method name to a show, hide or unload step; the show steps read the cached page at once and
 * leave the drawing to a callback given to Answer. Interstitials, rewarded videos and the More
 * Games list share the one _card, so a second one is refused while the first is up, whereas the
 * banner has its own view and its own loaded id. Results go back through Raise to the listener
 * registered for the Java class, which therefore has to be set before the first event.
 */
#include "sandbox/crosspromo/cross_promo_native_stand_in.h"

#include <filesystem>

#include "base/json.h"
#include "base/text/strings.h"
#include "device/crypto.h"
#include "device/files.h"
#include "device/links.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace sandbox {
namespace {

constexpr std::string_view PACKAGE = "com.stavin.crosspromotion.";
constexpr const char* ASSET_MARK = "$asset_path_0$";
constexpr const char* WHITELIST_MARK = "$whitelist_0$";

// Puts a fresh copy of the screen's template in the scene, under the template's own name, and
// returns its view. Close is the counterpart.
base::Ref<PromoView> Open(const std::string& screen) {
    const auto original = engine::Assets::LoadTemplate("screens/sandbox/" + screen);
    const auto object = engine::Instantiate(original);
    object->setName(original->name());
    object->MarkPersistent();
    return object->GetComponent<PromoView>();
}

// Takes the reference itself and empties it, because the show steps test _card and _banner to
// learn whether something is on screen. An empty view is accepted.
void Close(base::Ref<PromoView>& view) {
    if (view) view->object().Destroy();
    view = nullptr;
}

/// The cached file that a page names, or nothing for an address of the network or a file that is missing.
std::optional<std::string> ReadCached(const std::string& path) {
    std::error_code error;
    if (path.empty() || path.find("://") != std::string::npos) return std::nullopt;
    // The overload with an error code returns false when the path cannot be examined, where the
    // other one would throw.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return device::Files::Read(path);
}

// The value of one hexadecimal digit, such as 11 for 'b', or -1 for any other character, which
// FilePath uses to recognise a broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A "file://" address as the path it names; percent escapes are decoded.
std::string FilePath(std::string_view uri) {
    if (!uri.starts_with("file://")) return std::string(uri);
    uri.remove_prefix(7);
    std::string path;
    for (size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() + 0 && HexValue(uri[i + 1]) >= 0 && HexValue(uri[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(uri[i + 1]) * 16 + HexValue(uri[i + 2]));
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

/// The value of `name="..."` inside one tag, or empty.
std::string Attribute(std::string_view tag, std::string_view name) {
    // The quote is part of the key, so only double-quoted values are found. A value whose closing
    // quote is missing counts as empty.
    const std::string key = std::string(name) + "=\"";
    const size_t start = tag.find(key);
    if (start == std::string_view::npos) return {};
    const size_t end = tag.find('"', start + key.size());
    return end == std::string_view::npos ? std::string()
                                         : std::string(tag.substr(start + key.size(), end - start - key.size()));
}

/// The bytes of an inline PNG (`<img src="data:image/png;base64,...">`) in a row's content, or empty. The page names no
/// address of the network for it: a row without one keeps its colour.
std::string InlineIcon(std::string_view content) {
    constexpr std::string_view DATA = "data:image/png;base64,";
    const size_t image = content.find("<img");
    if (image == std::string_view::npos) return {};
    const size_t end = content.find('>', image);
    const std::string source = Attribute(content.substr(image, end - image), "src");
    if (!source.starts_with(DATA)) return {};
    // Text that does not decode is treated like a row without an icon, so the game is still
    // listed.
    return device::DecodeBase64(std::string_view(source).substr(DATA.size())).value_or("");
}

/// The text of a row's content without its tags.
std::string TextOf(std::string_view content) {
    // Drops whatever stands between angle brackets, so an img tag followed by "Pebble Drift"
    // leaves the name alone. Entities are not decoded.
    std::string text;
    bool inTag = false;
    for (const char c : content) {
        if (c == '<' || c == '>') {
            inTag = c == '<';
        } else if (!inTag) {
            text += c;
        }
    }
    return std::string(base::Trim(text));
}

/// The games of a More Games page, in page order:
/// `<li data-platform-id="..." data-colour="..."><img src="data:image/png;base64,...">Name</li>`.
std::vector<PromoListEntry> ListedGames(std::string_view page) {
    std::vector<PromoListEntry> games;
    for (size_t at = page.find("<li"); at != std::string_view::npos; at = page.find("<li", at + 3)) {
        const size_t tagEnd = page.find('>', at);
        const size_t close = page.find("</li>", at);
        // A row that is cut off ends the search, and the games read before it are kept.
        if (tagEnd == std::string_view::npos || close == std::string_view::npos || close < tagEnd) break;
        const std::string_view tag = page.substr(at, tagEnd - at);
        const std::string_view content = page.substr(tagEnd + 1, close - tagEnd - 1);
        PromoListEntry entry{Attribute(tag, "data-platform-id"), TextOf(content), Attribute(tag, "data-colour"),
                             InlineIcon(content)};
        // The platform id is what clicks, impressions and the installed filter go by, so a row
        // without one is of no use.
        if (!entry.platformId.empty()) games.push_back(std::move(entry));
    }
    return games;
}

}  // namespace

CrossPromoNativeStandIn::CrossPromoNativeStandIn(const SandboxSettings& settings)
    : StandIn("crossPromoNative"), _settings(settings.crossPromo) {
    sdk::Provide<ICrossPromoNative>(this);
}

void CrossPromoNativeStandIn::SetAdEventListener(std::string_view javaClass,
                                                 std::shared_ptr<sdk::IWebViewAdEventListener> listener) {
    Record("SetAdEventListener", {{"class", javaClass}});
    // Keyed by the full class name. Registering the same class again replaces its listener; a null
    // one is stored, and Raise then skips it.
    _listeners.insert_or_assign(std::string(javaClass), std::move(listener));
}

void CrossPromoNativeStandIn::CallStatic(std::string_view javaClass, std::string_view method,
                                         std::vector<std::string> args) {
    // The journal entry drops the package prefix, so a class named WebViewRewarded inside it reads
    // "WebViewRewarded.ShowRewarded". Other classes appear in full. The listener lookup keeps
    // using the full name.
    Record(
        std::string(javaClass.substr(javaClass.starts_with(PACKAGE) ? PACKAGE.size() : 0)) + "." + std::string(method),
        {{"args", args}});
    const std::string className(javaClass);
    if (method == "ShowInterstitial" || method == "ShowRewarded") return Show(className, args);
    if (method == "ShowBanner") return ShowBanner(className, args);
    if (method == "ShowMoreGames") return ShowMoreGames(className, args);
    if (method == "HideBanner") {
        // Hiding keeps both the view and the loaded id, so a later UnloadBanner still has
        // something to report.
        if (_banner) _banner->object().SetActive(false);
        return;
    }
    if (method == "UnloadBanner") {
        Close(_banner);
        // The id is emptied before the event goes out: a second unload raises nothing, and a show
        // still waiting for its answer finds that the id no longer matches and draws nothing.
        if (!_shownBanner.empty()) Raise(className, std::exchange(_shownBanner, {}), "unloaded", "");
        return;
    }
    // Any other method, or an Open with a different number of arguments, leaves only its journal
    // entry.
    if (method == "Open" && args.size() == 2) {
        // The store bridge: the store app, else the store's page.
        device::Links::Open(args[1]);
    }
}

// Expects the ad id, the path of the cached page and a JSON object of replacements; with another
// number of arguments no event is raised. Page and creative path are settled now and captured by
// value, so the delayed callback does not depend on the caller's data.
void CrossPromoNativeStandIn::Show(const std::string& javaClass, const std::vector<std::string>& args) {
    if (args.size() != 3) return;
    const std::string adId = args[0];
    const base::Json replacements = base::TryParseJson(args[2]);
    const bool pageRead = ReadCached(args[1]).has_value();
    std::string creativePath;
    // Anything but an object with text under the mark leaves the path empty, and ShowCreative then
    // decides whether the ad can be shown.
    if (replacements.is_object() && replacements.contains(ASSET_MARK) && replacements[ASSET_MARK].is_string())
        creativePath = FilePath(replacements[ASSET_MARK].get<std::string>());
    // The class decides this, not the method: ShowInterstitial and ShowRewarded both arrive here.
    const bool isRewarded = javaClass.ends_with("WebViewRewarded");
    const auto open = [this, javaClass, adId, creativePath, pageRead, isRewarded] {
        // The card is tested when the answer comes, not when the call is made. Of two shows
        // waiting together, the first to open takes the card and the other reports "shown" with
        // "false".
        if (!pageRead || _card) return Raise(javaClass, adId, "shown", "false");
        _card = Open("promo_card");
        if (!_card->ShowCreative(creativePath)) {
            Close(_card);
            return Raise(javaClass, adId, "shown", "false");
        }
        _card->onClicked.Add(this, [this, javaClass, adId, isRewarded] {
            // Queued before CloseCard queues "hidden", and put off so that the game's listener
            // does not run inside the view's own event.
            Later(0, [=, this] { Raise(javaClass, adId, "click", ""); });
            // The store opens over the game, and an interstitial is done with; a video plays on to its reward.
            if (!isRewarded) CloseCard(javaClass, adId, "");
        });
        // The handlers keep their own reference, since _card is emptied on closing.
        const base::Ref<PromoView> card = _card;
        _card->onCloseRequested.Add(this, [this, javaClass, adId, isRewarded, card] {
            // The countdown is read before CloseCard destroys the view. With a duration of 10,
            // closing after 4 seconds sends "false" and the reward is not earned; an interstitial
            // sends no data.
            CloseCard(javaClass, adId, isRewarded ? (card->isCountdownOver() ? "true" : "false") : "");
        });
        // A rewarded video counts down to its reward and then closes; an interstitial stays until the player closes
        // or taps it.
        _card->StartCountdown(isRewarded ? _settings.duration : 0);
        _card->onCountdownOver.Add(this, [card] { card->Close(); });
        Raise(javaClass, adId, "shown", "true");
    };
    Answer(_settings.show, open, [this, javaClass, adId] { Raise(javaClass, adId, "shown", "false"); });
}

// Empties _card at once but reports "hidden" later, so a listener that asks for the next ad on
// that event finds the card free. The strings are copied into the callback because the arguments
// are gone by then.
void CrossPromoNativeStandIn::CloseCard(const std::string& javaClass, const std::string& adId, std::string data) {
    Close(_card);
    Later(0, [=, this] { Raise(javaClass, adId, "hidden", data); });
}

void CrossPromoNativeStandIn::ShowBanner(const std::string& javaClass, const std::vector<std::string>& args) {
    if (args.size() != 3) return;
    const std::string adId = args[0];
    const base::Json replacements = base::TryParseJson(args[2]);
    const bool pageRead = ReadCached(args[1]).has_value();
    std::string creativePath;
    if (replacements.is_object() && replacements.contains(ASSET_MARK) && replacements[ASSET_MARK].is_string())
        creativePath = FilePath(replacements[ASSET_MARK].get<std::string>());
    // With banner "a" loaded, a call for "b" first tells "a" that it was overridden. Showing "a"
    // again raises no such event.
    if (!_shownBanner.empty() && _shownBanner != adId) Raise(javaClass, _shownBanner, "override", "");
    // Set at the call rather than at the answer, so that open can tell whether a newer banner or
    // an unload has overtaken it.
    _shownBanner = adId;
    const auto open = [this, javaClass, adId, creativePath, pageRead] {
        if (_shownBanner != adId) return;
        // The old strip goes even if the new page could not be read, so what is on screen never
        // belongs to another ad id.
        Close(_banner);
        if (pageRead) {
            _banner = Open("promo_banner");
            if (!_banner->ShowCreative(creativePath)) Close(_banner);
        }
        if (!_banner) return Raise(javaClass, adId, "shown", "false");
        _banner->onClicked.Add(
            this, [this, javaClass, adId] { Later(0, [=, this] { Raise(javaClass, adId, "click", ""); }); });
        Raise(javaClass, adId, "shown", "true");
    };
    Answer(_settings.show, open, [this, javaClass, adId] { Raise(javaClass, adId, "shown", "false"); });
}

void CrossPromoNativeStandIn::ShowMoreGames(const std::string& javaClass, const std::vector<std::string>& args) {
    if (args.size() != 3) return;
    const std::string adId = args[0];
    const auto page = ReadCached(args[1]);
    const base::Json replacements = base::TryParseJson(args[2]);
    std::vector<std::string> installed;
    if (replacements.is_object() && replacements.contains(WHITELIST_MARK) && replacements[WHITELIST_MARK].is_string()) {
        // The ids of installed games, separated by commas. Blanks around an id are trimmed and
        // empty pieces skipped, so "a.b, ,c.d" gives two ids.
        for (std::string_view id : base::Split(replacements[WHITELIST_MARK].get<std::string>(), ','))
            if (const std::string_view trimmed = base::Trim(id); !trimmed.empty()) installed.emplace_back(trimmed);
    }
    std::vector<PromoListEntry> games = page ? ListedGames(*page) : std::vector<PromoListEntry>{};
    // Installed games are taken off the list: if the page names c.d and e.f and c.d is installed,
    // only e.f is shown and counted as an impression.
    std::erase_if(games,
                  [&](const PromoListEntry& game) { return std::ranges::count(installed, game.platformId) > 0; });
    const auto open = [this, javaClass, adId, games, pageRead = page.has_value()] {
        if (!pageRead || _card) return Raise(javaClass, adId, "shown", "false");
        _card = Open("promo_more_games");
        _card->ShowList(games);
        // A click leaves the list open, so several games can be tapped before the player closes
        // it.
        _card->onEntryClicked.Add(this, [this, javaClass, adId](const std::string& id) {
            const base::Json data = {{"type", "click"}, {"platformId", id}};
            Later(0, [=, this] { Raise(javaClass, adId, "click", data.dump()); });
        });
        _card->onCloseRequested.Add(this, [this, javaClass, adId] { CloseCard(javaClass, adId, ""); });
        Raise(javaClass, adId, "shown", "true");
        // Started as an array so that an empty list is sent as one and not as null.
        base::Json ids = base::Json::array();
        for (const PromoListEntry& game : games) ids.push_back(game.platformId);
        const base::Json impression = {{"type", "impression"}, {"platformIds", ids}};
        Later(0, [=, this] { Raise(javaClass, adId, "impression", impression.dump()); });
    };
    Answer(_settings.show, open, [this, javaClass, adId] { Raise(javaClass, adId, "shown", "false"); });
}

void CrossPromoNativeStandIn::Raise(const std::string& javaClass, std::string adId, std::string eventId,
                                    std::string data) const {
    const auto listener = _listeners.find(javaClass);
    // Without a listener the event is dropped before it reaches the journal, so each "event" entry
    // stands for a delivery.
    if (listener == _listeners.end() || !listener->second) return;
    Record("event", {{"class", javaClass}, {"adId", adId}, {"event", eventId}, {"data", data}});
    // Held for the call: the listener may replace itself.
    const auto current = listener->second;
    current->OnAdEventReceived(adId, eventId, data);
}

}  // namespace sandbox
