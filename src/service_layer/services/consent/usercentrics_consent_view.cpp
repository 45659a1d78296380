/*
 * Shows the consent platform's dialogs and turns its JSON answer into consents of type Legal. Show
 * opens the first layer and ShowLegalConsentManagement the second. Both go through ShowLayer,
 * which keeps the future it returns in _pending and hands the platform a listener. The listener's
 * callbacks end in Complete, which finishes that future and frees the view for another request.
 * Errors, whether reported by the platform or met while parsing the answer, travel in the result's
 * Error text.
 */
#include "service_layer/services/consent/usercentrics_consent_view.h"

#include "sdk/consent_platform.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/json/json.h"
#include "service_layer/log/log.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel::Privacy {
namespace {

constexpr const char* NAME = "UsercentricsConsentView";

// One entry of the platform's answer. Describe ties the JSON field names to the members.
struct UsercentricsConsent {
    static void Describe(base::TypeBuilder<UsercentricsConsent>& type) {
        type.Field("templateId", &UsercentricsConsent::templateId).Field("status", &UsercentricsConsent::status);
    }

    std::string templateId;
    bool status = false;
};

struct UsercentricsConsentResult {
    static void Describe(base::TypeBuilder<UsercentricsConsentResult>& type) {
        type.Field("consents", &UsercentricsConsentResult::consents)
            .Field("shouldCollectConsent", &UsercentricsConsentResult::shouldCollectConsent);
    }

    std::vector<UsercentricsConsent> consents;
    bool shouldCollectConsent = false;
};

}  // namespace

void UsercentricsConfigNode::Describe(base::TypeBuilder<UsercentricsConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("settingsId", &UsercentricsConfigNode::settingsId)
        .Field("ruleSetId", &UsercentricsConfigNode::ruleSetId)
        .Field("popupLayout", &UsercentricsConfigNode::popupLayout)
        .Field("shouldPauseEngine", &UsercentricsConfigNode::shouldPauseEngine)
        .Field("loggerLevel", &UsercentricsConfigNode::loggerLevel)
        .Field("forcePopupDisplay", &UsercentricsConfigNode::forcePopupDisplay);
}

base::Future<ConsentViewResult> UsercentricsConsentView::Show() {
    Log::InfoFormat("{0}::Show", NAME);
    return ShowLayer(Layer::First);
}

base::Future<ConsentViewResult> UsercentricsConsentView::ShowLegalConsentManagement() {
    Log::InfoFormat("{0}::ShowConsentManagement", NAME);
    return ShowLayer(Layer::Second);
}

base::Future<ConsentViewResult> UsercentricsConsentView::ShowLayer(Layer layer) {
    base::Future<ConsentViewResult> result;
    if (_pending) {
        Log::ErrorFormat("{0} is unable to show {1} view, this instance is already busy showing another view.", NAME,
                         layer == Layer::First ? "consent" : "consent management");
        result.Complete({});
        return result;
    }
    Log::InfoFormat("{0}::{1}", NAME, layer == Layer::First ? "ShowFirstLayerIfNeeded" : "ShowSecondLayer");
    const auto node = Core::Config()->GetOwnNode<UsercentricsConfigNode>();
    auto& platform = sdk::Get<sdk::IConsentPlatform>();

    // The listener is all that keeps this view alive until the answer.
    const auto self = shared_from_this();
    const sdk::IConsentPlatform::Listener listener{
        ThreadUtility::OnMainThread([self](const std::string& json) { self->OnResponseReceived(json); }),
        ThreadUtility::OnMainThread([self](const std::string& error) { self->OnResponseFailed(error); })};
    // Set before the platform is called: an answer that came in during the call would otherwise
    // find nothing pending and be lost in Complete.
    _pending = result;
    if (layer == Layer::First) {
        platform.ShowFirstLayerIfNeeded(listener, node->shouldPauseEngine, static_cast<int>(node->popupLayout),
                                        node->forcePopupDisplay);
    } else {
        platform.ShowSecondLayer(listener, node->shouldPauseEngine);
    }
    return result;
}

void UsercentricsConsentView::OnResponseReceived(const std::string& json) {
    Log::InfoFormat("{0}::{1}", NAME, "OnResponseReceived");
    Log::Info(json);
    base::Shared<UsercentricsConsentResult> answer;
    try {
        answer = Json::DeserializeFromString<UsercentricsConsentResult>(json);
    } catch (const base::Error& error) {
        // An answer that can't be parsed still has to end the request. Otherwise the future would
        // stay open and _pending would make ShowLayer turn down later calls.
        return OnResponseFailed(error.what());
    }
    Log::InfoFormat("shouldCollectConsent: {0} count: {1}", answer->shouldCollectConsent, answer->consents.size());

    ConsentViewResult result;
    // The names are bound by position, so they depend on templateId being declared before status
    // in UsercentricsConsent. An entry with templateId "a1" and status true becomes a Legal
    // consent for service "a1" that is Granted. With false it is Denied, never Unknown.
    for (const auto& [templateId, isGranted] : answer->consents) {
        result.Consents.push_back(
            {ConsentType::Legal, templateId, isGranted ? ConsentStatus::Granted : ConsentStatus::Denied});
    }
    Complete(std::move(result));
}

void UsercentricsConsentView::OnResponseFailed(const std::string& error) {
    Log::ErrorFormat("{0}::{1} Error message: {2}", NAME, "OnResponseFailed", error);
    Complete({.Error = error});
}

void UsercentricsConsentView::Complete(ConsentViewResult result) {
    // Emptied before completing, so code that runs on completion can already start another request
    // on this view. An answer that arrives while nothing is pending has no effect.
    if (const auto pending = std::exchange(_pending, std::nullopt)) pending->Complete(std::move(result));
}

}  // namespace Tessel::Privacy
