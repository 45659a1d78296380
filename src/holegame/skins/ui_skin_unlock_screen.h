#pragma once

#include "framework/services/ad_variant.h"
#include "framework/ui/base_screen.h"

namespace engine {
class UiImage;
}
class HoleSkin;

/// Offers a skin whose plays are complete for a rewarded video. Declined, it flies off into the shop.
class UISkinUnlockScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UISkinUnlockScreen>& type);

    using UIBaseScreen::Show;
    void Show(HoleSkin& skin);
    void OnClickClaim();
    void OnClickNoThanks();

    static inline base::Ref<UISkinUnlockScreen> instance;

    QAL::AdVariantReference adType;
    base::Ref<engine::SceneObject> renderSkinParent;  ///< Has a child for each skin, named like the catalogue's object.
    base::Ref<engine::SceneObject> renderSkinIcon;    ///< What flies.
    // The start, the bend and the end of the flight. They are siblings of what flies.
    base::Ref<engine::SceneObject> renderSkinDefaultMarker;
    base::Ref<engine::SceneObject> renderSkinShopMarker;  ///< Also gives the scale at the end.
    base::Ref<engine::UiImage> shopIMG;

private:
    void OnCreate() override;
    void Claim();
    void FlyAway(float t);

    base::Ref<HoleSkin> unlockedSkin;
};
