#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace sandbox {

/// One game of a More Games page, as the page lists it.
struct PromoListEntry {
    std::string platformId;
    std::string name;
    std::string colour;  ///< "#rrggbb"; may be empty.
    std::string icon;    ///< The game's icon as PNG bytes; empty when the page has none.
};

/// What the native cross-promotion layer draws: a card with a creative, a banner strip or the More Games list. Each
/// user action is handed on as an event; the layer turns them into its own.
class PromoView : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PromoView>& type);

    /// Shows a picture or plays a video looped, told apart as the assets cache tells them. False when the file cannot
    /// be read.
    bool ShowCreative(const std::string& path);
    /// Counts `seconds` of real time down on the card; `onCountdownOver` follows. 0 hides the count.
    void StartCountdown(float seconds);
    bool isCountdownOver() const { return _remaining <= 0; }
    /// Fills the list rows in order; rows beyond the list are hidden.
    void ShowList(const std::vector<PromoListEntry>& entries);

    void Click() const { onClicked.Raise(); }
    void Close() const;

    base::Event<> onClicked;
    base::Event<> onCloseRequested;
    base::Event<> onCountdownOver;
    base::Event<const std::string&> onEntryClicked;

    base::Ref<engine::RawImage> creative;
    base::Ref<engine::Label> countdown;
    base::Ref<engine::SceneObject> closeButton;
    base::Ref<engine::SceneObject> rows;

private:
    void Tick() override;
    void ShowCountdown();

    float _remaining = 0;
    base::Ref<engine::VideoPlayer> _video;
};

}  // namespace sandbox
