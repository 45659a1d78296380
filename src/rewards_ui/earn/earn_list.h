#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rewards/data/data_listener.h"
#include "rewards/data/records/dashboard_records.h"

namespace engine {
class Button;
class Label;
class RawImage;
class Texture;
}  // namespace engine

namespace TavraSDK::UI {

class TavraUiEarnItem;

/// The offer-wall help row: opens the provider's support page for this player.
class TavraUIAdgemHelp : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIAdgemHelp>& type);

    /// The support page with "appid" and "playerid" added to its query; none when the address is no web link.
    std::optional<std::string> SupportLink() const;
    void OpenSupport() const;

    base::Ref<engine::Button> target;
    /// The provider's player support page.
    std::string supportUrl;
    /// This game's id at the provider.
    std::string providerAppId;

protected:
    void OnFirstFrame() override;
};

/// The offer-wall deals of the EARN page, best paid first, then the help row. It notices completed deals and fetches
/// the player's balance again when their number changes.
class TavraUIEarnList : public API::ServerDataListener<EarnList> {
public:
    static void Describe(base::TypeBuilder<TavraUIEarnList>& type);

    static constexpr std::string_view NUM_COMPLETED_KEY = "TavraSDK.offerwall.numComplete";
    /// The partner whose deal stands first, whatever it pays.
    static constexpr std::string_view FIRST_PARTNER = "VORTANE";

    /// The completed deals counted at the last list, kept across launches.
    static int numCompleted();

    base::Ref<TavraUiEarnItem> cardTemplate;
    base::Ref<TavraUIAdgemHelp> helpItem;
    std::vector<base::Ref<TavraUiEarnItem>> items;
    /// The last answer that held at least one deal, for every page; none before.
    static inline base::Shared<EarnList> currentData;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnRefresh(const base::Shared<EarnList>& data) override;
};

/// One deal: its picture, what to do, and what it pays.
class TavraUiEarnItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUiEarnItem>& type);

    void Refresh(const EarnItem& deal);
    void OnClickOpen();
    void OnClickInfo();

    base::Ref<engine::Label> title;
    base::Ref<engine::Label> cost;
    base::Ref<engine::RawImage> icon;
    /// Shown until the deal's picture arrives.
    base::Shared<engine::Texture> defaultIcon;
    base::Ref<engine::Button> openButton;
    base::Ref<engine::Button> infoButton;
    base::Ref<engine::SceneObject> incompleteSetup;
    base::Ref<engine::SceneObject> completedSetup;
    std::optional<EarnItem> currentItem;

protected:
    void OnActivate() override;

private:
    void DownloadIcon();
    void ShowOfferInfo() const;
    /// Takes the deal: sends the player to its tracking link.
    static void OpenOffer(const EarnItem& deal);
};

}  // namespace TavraSDK::UI
