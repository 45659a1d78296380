#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace TavraSDK::UI {

/// A tile that advertises another game, which the rewards server names by the remote value "CROSS_PROMO_ID". It stays
/// hidden until its picture has arrived; its play button opens the game's store page.
class TavraUICrossPromo : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUICrossPromo>& type);

    static constexpr std::string_view ID_KEY = "CROSS_PROMO_ID";
    static constexpr int RATE_LIMIT = 60;
    static constexpr float POLL_SECONDS = 1;
    static constexpr float RETRY_SECONDS = 10;

    /// Waits, a second at a time, for the remote value, then sets the tile up.
    void GetCrossPromo();
    /// Asks the server for the entry and downloads its picture; a failure tries again 10 s later.
    void SetUpCrossPromo();
    void OnClickPlay();

    base::Ref<engine::RawImage> gifDisplay;
    base::Ref<engine::SceneObject> panel;
    base::Ref<engine::Button> playButton;

    std::string crossPromoID;
    std::string storeUrl;

protected:
    void OnFirstFrame() override;
};

}  // namespace TavraSDK::UI
