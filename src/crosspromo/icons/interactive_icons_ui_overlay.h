#pragma once

#include <optional>
#include <vector>

#include "crosspromo/icons/interactive_icon.h"
#include "engine/scene/component.h"

namespace engine {
class Element;
class UiDocument;
}  // namespace engine

namespace Tessel::CrossPromo {
class CrossPromoService;
}

namespace Tessel::CrossPromo::InteractiveIconsUI {

/// Shows icon ads in the elements of class "icon" of a layout document: one ad for each, all at once when every
/// picture has come, and a click on an element clicks its ad.
class InteractiveIconsUiOverlay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<InteractiveIconsUiOverlay>& type);

    /// Fetches the ads when there are none yet, else shows them once their pictures are in.
    void ShowAll();
    void HideAll();
    /// Destroys the ads and hides; the next `ShowAll` fetches new ones.
    void UnloadAll();
    void ShowWhenReady();
    void ToggleVisibility(bool visible);
    void RegisterClickForId(const base::Shared<InteractiveIcon>& interactiveIcon);
    /// The first display with that id, -1 when none.
    int GetDisplayIndexForId(const std::string& id) const;
    void Clicked(engine::Element& clickEvent, const base::Ref<InteractiveIcon>& interactiveIcon);

    /// When not set, the document on the same object.
    base::Ref<engine::UiDocument> iconLayoutDocument;
    bool showIconsOnStart = false;
    bool overrideIconSizeInLayout = false;
    float iconSizeInMm = 15;
    /// The number of icon elements, once active.
    int iconCount = 4;

    const std::vector<base::Ref<engine::Element>>& icons() const { return _icons; }
    /// One for each icon element; empty where no ad was placed.
    const std::vector<base::Shared<IconDisplay>>& displays() const { return _displays; }
    /// Nothing until fetched; an entry is empty where no ad was ready.
    const std::optional<std::vector<base::Shared<InteractiveIcon>>>& ads() const { return _ads; }

    /// The last one created.
    static inline base::Ref<InteractiveIconsUiOverlay> Instance;
    /// At each activation of an overlay.
    static inline base::Event<> Init;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDispose() override;

    base::Routine PrepareAds();
    base::Routine WhenReady(base::Action<> callback);
    void StartPrepareAds();
    void DestroyAds();

    base::Ref<CrossPromoService> _service;
    std::vector<base::Ref<engine::Element>> _icons;
    std::vector<base::Shared<IconDisplay>> _displays;
    std::optional<std::vector<base::Shared<InteractiveIcon>>> _ads;
    base::RoutineHandle _preparing;
    base::RoutineHandle _showing;
};

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
