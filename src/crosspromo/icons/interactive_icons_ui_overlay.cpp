/*
 * Fills the icon elements of a layout document with ads and shows them together. Activation finds
 * the elements and sizes the display list to match; PrepareAds then waits for the service, fetches
 * the ads, starts their loading and wires the clicks. WhenReady polls the displays until none is
 * pending, and its callback sets the pictures and reveals the document. The lists _icons,
 * _displays and _ads share their index, so one number stands for the same slot in each.
 */
#include "crosspromo/icons/interactive_icons_ui_overlay.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/icons/safe_area.h"
#include "engine/scene/waits.h"
#include "engine/ui/document/ui_document.h"
#include "engine/ui/sprite.h"
#include "service_layer/core/core.h"

namespace Tessel::CrossPromo::InteractiveIconsUI {

namespace {

constexpr std::string_view ICON_CLASS = "icon";

}  // namespace

void InteractiveIconsUiOverlay::Describe(base::TypeBuilder<InteractiveIconsUiOverlay>& type) {
    using Self = InteractiveIconsUiOverlay;
    type.Field("iconLayoutDocument", &Self::iconLayoutDocument).Field("showIconsOnStart", &Self::showIconsOnStart);
    type.Field("overrideIconSizeInLayout", &Self::overrideIconSizeInLayout);
    type.Field("iconSizeInMm", &Self::iconSizeInMm).Field("iconCount", &Self::iconCount);
    type.Method("ShowAll", &Self::ShowAll).Method("HideAll", &Self::HideAll).Method("UnloadAll", &Self::UnloadAll);
}

void InteractiveIconsUiOverlay::OnCreate() {
    Instance = this;
    _service = Core::GetService<CrossPromoService>();
}

// The elements are looked up afresh at each activation, and ads fetched earlier are put into them
// again by ShowWhenReady.
void InteractiveIconsUiOverlay::OnActivate() {
    if (!iconLayoutDocument) iconLayoutDocument = GetComponent<engine::UiDocument>();
    if (!iconLayoutDocument) throw base::Error("An icon overlay needs a UiDocument");
    engine::Element& root = iconLayoutDocument->root();
    _icons = root.QueryClass(ICON_CLASS);
    // Replaces the configured count: a layout with three icon elements makes PrepareAds ask for
    // three ads, whatever was set before.
    iconCount = static_cast<int>(_icons.size());
    _displays.resize(_icons.size());
    if (overrideIconSizeInLayout) {
        const float side = iconLayoutDocument->MillimetresToPanel(iconSizeInMm);
        for (const auto& icon : _icons) {
            icon->style.width = side;
            icon->style.height = side;
        }
    }
    for (const auto& area : root.QueryType<SafeArea>()) area->style.pickingMode = engine::PickingMode::Ignore;
    ToggleVisibility(false);
    Init.Raise();
    if (_ads) ShowWhenReady();
}

void InteractiveIconsUiOverlay::OnFirstFrame() {
    if (showIconsOnStart && !_ads) StartPrepareAds();
}

void InteractiveIconsUiOverlay::StartPrepareAds() {
    // A `ShowAll` beside `showIconsOnStart` would else fetch a second set and leave the first alive.
    if (_preparing.isRunning()) return;
    _preparing = Start(PrepareAds());
}

base::Routine InteractiveIconsUiOverlay::PrepareAds() {
    // Looked up again, as the service may not have been running yet in OnCreate.
    _service = Core::GetService<CrossPromoService>();
    co_await engine::NextFrame();
    co_await engine::Until([this] { return _service && _service->IsAdAvailable(AdUnit::InteractiveIcon); });
    _ads = _service->GetAdsInBulk<InteractiveIcon>(iconCount);
    for (size_t index = 0; index < _ads->size() && index < _displays.size(); ++index) {
        const auto& ad = (*_ads)[index];
        if (!ad) continue;
        // The order matters: Show creates the loader that iconDisplay returns, and
        // RegisterClickForId finds the element through the id of the display stored here.
        ad->Show();
        _displays[index] = ad->iconDisplay();
        RegisterClickForId(ad);
    }
    ShowWhenReady();
}

void InteractiveIconsUiOverlay::RegisterClickForId(const base::Shared<InteractiveIcon>& interactiveIcon) {
    const int index = GetDisplayIndexForId(interactiveIcon->id());
    // The index is -1 when the ad has no display, as after a Show without a host service.
    if (index < 0 || index >= static_cast<int>(_icons.size()) || !_icons[index]) return;
    engine::Element& element = *_icons[index];
    // Clears this overlay's earlier handler, so that one click does not reach two ads.
    element.RemoveClickHandlers(this);
    element.AddClickHandler(
        this, base::Ref<InteractiveIcon>(interactiveIcon.get()),
        [this](engine::Element& clicked, const base::Ref<InteractiveIcon>& icon) { Clicked(clicked, icon); });
}

int InteractiveIconsUiOverlay::GetDisplayIndexForId(const std::string& id) const {
    const auto found =
        std::ranges::find_if(_displays, [&](const auto& display) { return display && display->id() == id; });
    return found == _displays.end() ? -1 : static_cast<int>(found - _displays.begin());
}

void InteractiveIconsUiOverlay::Clicked(engine::Element& /*clickEvent*/,
                                        const base::Ref<InteractiveIcon>& interactiveIcon) {
    if (interactiveIcon) interactiveIcon->Click();
}

// Waits at least one frame, then until every filled display is ready; one slow picture holds back
// the whole set. Empty displays count as ready, so with none filled the test passes at once and
// the callback runs.
base::Routine InteractiveIconsUiOverlay::WhenReady(base::Action<> callback) {
    co_await engine::NextFrame();
    co_await engine::Until([this] {
        return std::ranges::all_of(_displays, [](const auto& display) { return !display || display->IsReady(); });
    });
    callback();
}

void InteractiveIconsUiOverlay::ShowWhenReady() {
    _showing.Stop();
    _showing = Start(WhenReady([this] {
        bool anyShown = false;
        for (size_t index = 0; index < _displays.size() && index < _icons.size(); ++index) {
            const auto& display = _displays[index];
            if (!display || !_icons[index]) continue;
            const auto texture = display->Tex();
            if (!texture) continue;
            _icons[index]->style.backgroundImage = engine::Sprite::FromTexture(texture);
            anyShown = true;
        }
        // With no picture at all the document stays hidden instead of showing blank elements.
        ToggleVisibility(anyShown);
    }));
}

void InteractiveIconsUiOverlay::ToggleVisibility(bool visible) {
    if (!iconLayoutDocument) return;
    const auto visibility = visible ? engine::Visibility::Visible : engine::Visibility::Hidden;
    iconLayoutDocument->root().style.visibility = visibility;
    for (const auto& icon : _icons)
        if (icon) icon->style.visibility = visibility;
}

void InteractiveIconsUiOverlay::ShowAll() {
    // A finished fetch counts even if its entries are all empty, so another fetch needs UnloadAll
    // first.
    if (!_ads) {
        StartPrepareAds();
        return;
    }
    _showing.Stop();
    _showing = Start(WhenReady([this] { ToggleVisibility(true); }));
}

void InteractiveIconsUiOverlay::HideAll() { ToggleVisibility(false); }

void InteractiveIconsUiOverlay::UnloadAll() {
    // Both routines stop before the ads go, so neither can place a new ad or reveal the set during
    // the clean-up.
    _preparing.Stop();
    _showing.Stop();
    DestroyAds();
    ToggleVisibility(false);
    // Old displays would hold a later `ShowAll` for ever, and old handlers would click ads that are gone.
    std::ranges::fill(_displays, nullptr);
    for (const auto& icon : _icons) {
        if (!icon) continue;
        icon->RemoveClickHandlers(this);
        icon->style.backgroundImage = nullptr;
    }
}

void InteractiveIconsUiOverlay::OnDispose() { DestroyAds(); }

// Dropping the pointers would not be enough: the controller holds its own share of each icon and
// keeps the game blocked until Destroy. The reset afterwards makes the next ShowAll fetch again.
void InteractiveIconsUiOverlay::DestroyAds() {
    if (!_ads) return;
    for (const auto& ad : *_ads)
        if (ad) ad->Destroy();
    _ads.reset();
}

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
