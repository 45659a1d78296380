/*
 * Polls for a remote id, asks the server for the entry under that id, and reveals a hidden panel
 * once the entry's picture has been downloaded. Each stage starts the next through a delayed call
 * or a callback tied to this component, so nothing runs on after it is gone. The id and the store
 * address are kept in members because later stages and the click read them.
 */
#include "rewards_ui/promo/cross_promo.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "device/links.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/media/image_downloader.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"
#include "rewards_ui/screens/id_paths.h"
#include "rewards_ui/screens/later.h"

namespace TavraSDK::UI {
namespace {

using Settings::TavraSettings;
using WebRequests::RequestHandler;
using WebRequests::WebResponse;

}  // namespace

void TavraUICrossPromo::Describe(base::TypeBuilder<TavraUICrossPromo>& type) {
    type.Field("gifDisplay", &TavraUICrossPromo::gifDisplay)
        .Field("panel", &TavraUICrossPromo::panel)
        .Field("playButton", &TavraUICrossPromo::playButton)
        .Method("OnClickPlay", &TavraUICrossPromo::OnClickPlay);
}

void TavraUICrossPromo::OnFirstFrame() {
    GetCrossPromo();
    // Hiding after the call loses nothing, since GetCrossPromo only schedules work and cannot have
    // shown the panel yet.
    panel->SetActive(false);
}

void TavraUICrossPromo::GetCrossPromo() {
    const auto remote = Bridge::NewHandler(&TavraSettings::firebaseManager);
    if (remote && remote->IsRemoteConfigReady()) {
        if (auto [found, value] = remote->GetRemoteParameter(std::string(ID_KEY)); found) {
            crossPromoID = std::move(value);
            return Later(
                *this, [this] { SetUpCrossPromo(); }, POLL_SECONDS);
        }
    }
    // Reached when the handler is missing, the configuration is not ready or the key is not found;
    // each case simply polls again.
    Later(
        *this, [this] { GetCrossPromo(); }, POLL_SECONDS);
}

void TavraUICrossPromo::SetUpCrossPromo() {
    // Checked on every attempt, so a retry also stops here. This return and the refused id below
    // schedule nothing more, and the panel stays hidden.
    if (TavraSettings::reviewMode) return;
    const auto path = PathWithId("cross-promo/", crossPromoID);
    if (!path) return;
    RequestHandler::DoGet(*path, RATE_LIMIT, true).Then(this, [this](const WebResponse& answer) {
        if (!answer.success) {
            base::LogWarning("Cross Promo failed with id {}", crossPromoID);
            return Later(
                *this, [this] { SetUpCrossPromo(); }, RETRY_SECONDS);
        }
        storeUrl = base::StringAt(answer.response, "storeUrl");
        ImageDownloader::DownloadIconImage(
            base::StringAt(answer.response, "url"),
            base::WhileAlive(this,
                             [this](const std::shared_ptr<const ImageDownloader::ImageData>& image) {
                                 panel->SetActive(true);
                                 if (!image->IsGif()) {
                                     // A still picture shows as it is; only an animated one needs the animator.
                                     gifDisplay->texture = image->texture;
                                     return;
                                 }
                                 gifDisplay->object().GetOrAddComponent<RawImageGIFHelper>()->Setup(image, 1, true);
                             }),
            false);
        // A failed answer returns before this line, so retries do not stack up click handlers.
        playButton->onClick.Add(this, [this] { OnClickPlay(); });
    });
}

void TavraUICrossPromo::OnClickPlay() { device::Links::OpenFromServer(storeUrl); }

}  // namespace TavraSDK::UI
