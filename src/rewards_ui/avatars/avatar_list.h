#pragma once

#include <optional>
#include <vector>

#include "base/math/color.h"
#include "rewards/data/data_listener.h"
#include "rewards/data/records/dashboard_records.h"

namespace engine {
class Button;
class Label;
class RawImage;
class Shadow;
}  // namespace engine

namespace TavraSDK::UI {

class UIAvatarItem;

/// The avatar catalogue as a grid of cards, built anew from each catalogue answer.
class UIAvatarList : public API::ServerDataListener<AvatarGet> {
public:
    static void Describe(base::TypeBuilder<UIAvatarList>& type);

    /// Hidden; its copies go under its parent.
    base::Ref<UIAvatarItem> cardTemplate;
    std::vector<base::Ref<UIAvatarItem>> avatarItems;

protected:
    void OnActivate() override;
    void OnRefresh(const base::Shared<AvatarGet>& data) override;
};

/// One avatar: selected to look at, bought after a confirmation, equipped once owned. It listens to the avatars that
/// the player owns.
class UIAvatarItem : public API::ServerDataListener<AvatarGetUser> {
public:
    static void Describe(base::TypeBuilder<UIAvatarItem>& type);

    static constexpr int BUY_RATE_LIMIT = 30;
    static constexpr int EQUIP_RATE_LIMIT = 2;

    using DataListener::Refresh;
    void Refresh(const std::optional<AvatarItem>& avatar);
    void OnSelectedItem(const base::Ref<UIAvatarItem>& item);
    void OnClickSelect();
    void OnClickBuy();
    void OnClickEquip();
    void OnBought();

    /// The card that the player selected last.
    static inline base::Event<const base::Ref<UIAvatarItem>&> onSelectedItem;

    std::vector<base::Ref<engine::Label>> prices;
    std::vector<base::Ref<engine::RawImage>> icon;
    base::Ref<engine::SceneObject> loading;
    base::Ref<engine::SceneObject> unselectedSetup;
    base::Ref<engine::SceneObject> selectedSetup;
    base::Ref<engine::SceneObject> ownedSetup;
    base::Ref<engine::SceneObject> equipBanner;
    base::Ref<engine::Label> equipText;
    base::Ref<engine::Shadow> shadow;
    base::Color unselectedShadow;
    base::Color selectedShadow;
    base::Color ownedShadow;
    base::Ref<engine::Button> selectButton;
    base::Ref<engine::Button> buyButton;
    base::Ref<engine::Button> equipButton;

    std::optional<AvatarItem> currentdata;
    base::Ref<UIAvatarItem> currentSelected;

protected:
    void OnFirstFrame() override;
    void OnRefresh(const base::Shared<AvatarGetUser>& owned) override;

private:
    /// Takes the avatar by value: a new catalogue destroys every card, also the one whose purchase is on its way.
    static void Buy(const AvatarItem& avatar, const base::Ref<UIAvatarItem>& card);
};

}  // namespace TavraSDK::UI
