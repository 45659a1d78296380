#pragma once

#include <string>
#include <utility>
#include <vector>

#include "crosspromo/interfaces.h"
#include "crosspromo/tracking/impression_and_click.h"
#include "engine/scene/component.h"

namespace Tessel::CrossPromo {

/// What the page sends with a click.
struct MoreGamesClickCallbackData {
    static void Describe(base::TypeBuilder<MoreGamesClickCallbackData>& type);

    std::string type;
    std::string platformId;  ///< The promoted bundle id.
};

/// What the page sends with the games that it shows.
struct MoreGamesImpressionCallbackData {
    static void Describe(base::TypeBuilder<MoreGamesImpressionCallbackData>& type);

    std::string type;
    std::vector<std::string> platformIds;  ///< Promoted bundle ids.
};

/// The More Games page as an ad: a full-screen page of several of our games, shown by the native web view.
class MoreGames : public base::Object, public IAd, public IAdInteractions {
public:
    MoreGames();

    const std::string& uid() const { return _uid; }
    bool isDestroyed() const { return _isDestroyed; }

    /// Throws when the page object is destroyed.
    void Show() override;
    void Click() override { Clicked.Raise(); }
    void Hide() override {}
    void Impress() override {}
    void Destroy() override { _isDestroyed = true; }

    void InvokeClick() { Clicked.Raise(); }
    void InvokeShown();
    void InvokeShowFailed();
    void InvokeHidden();

private:
    std::string _uid;
    bool _isDestroyed = false;
};

/// Downloads the More Games page, hands out its ad, opens it natively and turns its events into store openings,
/// tracking and ad events. The page is available from the moment its data arrives; until the download lands it opens
/// from the network.
class MoreGamesController : public base::Object, public IAdUnitController, public IMoreGamesController {
public:
    static constexpr const char* NATIVE_CLASS = "com.stavin.crosspromotion.WebViewMoreGames";
    /// What begins each line of its log.
    static constexpr const char* LogPreamble = "[MoreGamesController] ";
    /// The document of `FullScreenHideMoreGamesMock`.
    static constexpr const char* FULL_SCREEN_MOCK_DOCUMENT = "documents/more_games_mock";

    bool IsAvailable() const override { return !hostHtmlLocalPath.empty(); }
    void Initialize() override;
    void Deinitialize() override;
    base::Shared<IAd> GetAdForPlacement(const std::string& placement) override;
    void SetWaterfallsData(std::vector<WaterfallEntry> /*entries*/) override {}
    bool IsAdAvailableForPlacement(const std::string& /*placement*/) override { return IsAvailable(); }
    void AdvanceQueue(const std::string& /*placement*/) override {}
    void SetMoreGamesData(const std::string& contentUrl,
                          const std::optional<std::vector<std::pair<std::string, DisplayedAdInfo>>>& adInfos) override;

    void ShowMoreGames();
    /// The native entry. Dropped while no controller runs.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);
    /// The listed games that are installed, joined by ", ".
    std::string CheckLocalFilter() const;
    static AdFilterArgs GetArgsFromString(const std::string& id) { return {.bundleId = id, .numericId = id}; }

    /// In the order of the answer.
    const std::vector<std::pair<std::string, DisplayedAdInfo>>& adInfos() const { return _adInfos; }
    base::Shared<MoreGames> currentAd() const { return _currentAd; }
    bool isDisplaying() const { return _isDisplaying; }
    /// The page's address as it is fetched.
    const std::string& contentUrl() const { return _contentUrl; }

    /// The page to open: its https address, then the local path of its downloaded copy.
    std::string hostHtmlLocalPath;

    static inline base::Ref<MoreGamesController> controller;

private:
    void OnEvent(const std::string& adId, const std::string& eventId, const std::string& data);
    void OnShown(bool success);
    void OnHidden();
    void OnClick(const std::string& data);
    void OnImpression(const std::string& data);
    /// Records each game's impression once per delivered data; an error for one game leaves the others.
    void HandleImpression(const std::vector<std::string>& ids);
    base::Routine HandleClick(std::string productId);
    DisplayedAdInfo* Find(const std::string& id);

    std::vector<std::pair<std::string, DisplayedAdInfo>> _adInfos;
    std::string _contentUrl;
    std::unique_ptr<ClickTargetUsingV3Waterfall> _clickTarget;
    base::Shared<MoreGames> _currentAd;
    bool _isDisplaying = false;
};

/// A full-screen panel that takes the page's place inside an editor, which has no native layer: it stays across
/// scenes, and the first element of class "button" in its document raises `Clicked` and removes it. Nothing on the
/// device makes one.
class FullScreenHideMoreGamesMock : public engine::Component {
public:
    static void Describe(base::TypeBuilder<FullScreenHideMoreGamesMock>& type);

    base::Event<> Clicked;

private:
    void OnCreate() override;
};

}  // namespace Tessel::CrossPromo
