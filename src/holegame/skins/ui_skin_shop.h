#pragma once

#include "framework/services/ad_variant.h"
#include "framework/ui/base_list.h"
#include "framework/ui/base_screen.h"
#include "holegame/skins/hole_skin.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine
namespace QAL {
class UIPurchaseableButton;
}

/// One skin in the shop.
class UISkinShopListItem : public QAL::UI::BaseUIListItem<base::Ref<HoleSkin>> {
public:
    static void Describe(base::TypeBuilder<UISkinShopListItem>& type);

    void OnAdded(base::Ref<HoleSkin> skin) override;
    void Refresh() override;
    /// Wears the skin, or else points at what it still takes.
    void OnClickItem();
    void OnPurchased() { Refresh(); }

    base::Ref<engine::Animator> anim;  ///< With the states "PulseBuyButton" and "PulsePlays".
    base::Ref<engine::UiImage> icon;
    base::Ref<engine::UiImage> selectionOutline;
    base::Color selectionColorNormal;
    base::Color selectionColorSelected;
    base::Ref<engine::SceneObject> numPlaysDisplay;
    base::Ref<engine::Label> numPlaysText;
    base::Ref<QAL::UIPurchaseableButton> buyButton;
    base::Ref<engine::Label> buffText;
};

/// One tab of the shop.
class UISkinShopList : public QAL::UI::BaseUIList<UISkinShopListItem, base::Ref<HoleSkin>> {
public:
    static void Describe(base::TypeBuilder<UISkinShopList>& type);

    static void RefreshAll();

    void BuildList() override;
    /// Brings this tab in front of its siblings.
    void SetAsActiveTab() { object().SetAsLastSibling(); }

    static inline std::vector<base::Ref<UISkinShopList>> objects;

    HoleSkin::ShopCategory shopCategory = HoleSkin::ShopCategory::NOOB;

private:
    void OnCreate() override;
    void OnDispose() override { std::erase(objects, this); }
};

class UISkinShopScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UISkinShopScreen>& type);

    using UIBaseScreen::Show;
    void Show() override;
    /// The way to close the shop: it brings the menu back.
    void HideInstant() override;
    void ClaimFreeGems();

    /// Saved: whether the shop's button has its badge.
    static bool newNotifcationActive();
    void setNewNotifcationActive(bool on);

    static inline base::Ref<UISkinShopScreen> instance;

    QAL::AdVariantReference freeGemsAdType;
    base::Ref<engine::SceneObject> newNotifcation;

private:
    void OnCreate() override;
};
