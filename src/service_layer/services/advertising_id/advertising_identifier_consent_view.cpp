/*
 * Presents the answer of the advertising-id service as a consent result, so that it can be used
 * like the result of a view the player has seen.
 */
#include "service_layer/services/advertising_id/advertising_identifier_consent_view.h"

#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"

namespace Tessel::Privacy {

base::Future<ConsentViewResult> AdvertisingIdentifierConsentView::Show() {
    base::Future<ConsentViewResult> result;
    // The lambda holds a copy of the future that shares its state with the returned one, so
    // completing the copy completes both.
    const auto report = [result](const AdvertisingIdInfo& info) {
        result.Complete({.Consents = {{.Type = ConsentType::AdvertisingIdentifier, .Status = info.ConsentStatus}}});
    };
    // This may join a request already under way, in which case the platform is not asked again.
    Core::GetService<IAdvertisingIdService>()->GetAdvertisingIdInfoAsync().Then(nullptr, report);
    return result;
}

base::Future<ConsentViewResult> AdvertisingIdentifierConsentView::ShowLegalConsentManagement() {
    throw NotSupportedError("Consent management is not implemented for the advertising identifier.");
}

}  // namespace Tessel::Privacy
