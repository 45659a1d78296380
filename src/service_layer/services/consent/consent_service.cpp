/*
 * Resolves the configured consent views into a sorted list at start and runs each request through
 * the matching ones in turn. The request is passed along by value: ShowNextView takes the next
 * view off it, OnViewAnswered adds the answer and calls ShowNextView again, and once no view
 * remains Apply stores the answers and raises the change events. The first error ends the request
 * through Fail and drops what was gathered. BuildViewList has to run before a question is asked,
 * since AskForConsentAsync turns down types not recorded as supported. Status queries read the
 * stored answers, except that GetConsents takes the advertising identifier's status from its own
 * service.
 */
#include "service_layer/services/consent/consent_service.h"

#include <algorithm>
#include <array>

#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"

namespace Tessel::Privacy {
namespace {

using base::Future;

constexpr const char* NAME = "ConsentService";
constexpr const char* NODE_NAME = "ConsentConfigNode";
constexpr const char* ASK = "AskForConsentAsync";
constexpr std::array CONSENT_PRIORITY{ConsentType::Legal, ConsentType::AdvertisingIdentifier};

// Position of the first priority that the mask contains, used as a sort key. All (3) gives 0
// because it includes Legal, AdvertisingIdentifier gives 1, and None matches nothing and gives 2,
// behind the others.
ptrdiff_t PriorityIndex(ConsentType mask) {
    return std::ranges::find_if(CONSENT_PRIORITY, std::bind_front(Intersects, mask)) - CONSENT_PRIORITY.begin();
}

base::Shared<IConsentView> CreateView(const base::TypeInfo& type) {
    return ReflectionUtility::As<IConsentView>(type.Create());
}

/// A view that throws has failed.
Future<ConsentViewResult> Ask(IConsentView& view, Future<ConsentViewResult> (IConsentView::*show)()) {
    // Covers an exception thrown while the view opens. It becomes an already completed result, so
    // callers handle it in the same Then as an error the view reports later.
    try {
        return (view.*show)();
    } catch (const std::exception& error) {
        Future<ConsentViewResult> failure;
        failure.Complete({.Error = error.what()});
        return failure;
    }
}

std::string Summary(const ConsentViewResult& result) {
    if (!result.Error.empty()) return "an error: '" + result.Error + "'.";
    std::string lines;
    for (const Consent& consent : result.Consents) {
        lines += base::Format("\n{0} : {1} : {2}", consent.Type, consent.ServiceIdentifier, consent.Status);
    }
    return lines;
}

}  // namespace

void IConsentView::Describe(base::TypeBuilder<IConsentView>& type) { type.Interface(); }

void IConsentService::Describe(base::TypeBuilder<IConsentService>& type) { DescribeIdentifying(type); }

void ConsentTypeViewConfiguration::Describe(base::TypeBuilder<ConsentTypeViewConfiguration>& type) {
    type.Field("consentType", &ConsentTypeViewConfiguration::consentType)
        .Field("consentViewTypeName", &ConsentTypeViewConfiguration::consentViewTypeName)
        .Field("askForConsentAutomatically", &ConsentTypeViewConfiguration::askForConsentAutomatically);
}

void ConsentConfigNode::Describe(base::TypeBuilder<ConsentConfigNode>& type) {
    type.Base<ConfigNode>().Field("consentTypeViewConfigurations", &ConsentConfigNode::consentTypeViewConfigurations);
}

void ConsentService::Describe(base::TypeBuilder<ConsentService>& type) {
    type.Base<CoreService, IConsentService>().Attribute(Requires<>());
}

void ConsentService::OnInitialize() {
    _configNode = Core::Config()->GetOwnNode<ConsentConfigNode>();
    // Without this section the view list stays empty, so no type counts as supported and
    // AskForConsentAsync rejects each request that names one.
    if (!Core::Config()->ContainsPropertyTreeKey(ConsentConfigNode::CONFIG_KEY)) {
        return Log::ErrorFormat("'{0}' is not set up. This is required for {1} to work.", NODE_NAME, NAME);
    }
    BuildViewList();
    AskForConsentAutomatically();
}

void ConsentService::OnDeinitialize() {
    _consentViewInfos.clear();
    _supportedConsentTypes = ConsentType::None;
    _askedConsentTypes = ConsentType::None;
}

void ConsentService::BuildViewList() {
    for (const ConsentTypeViewConfiguration& configuration : _configNode->consentTypeViewConfigurations) {
        const std::string& name = configuration.consentViewTypeName;
        if (name.empty()) continue;
        const base::TypeInfo* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
        if (!type || !type->create || !type->IsA(base::TypeOf<IConsentView>())) {
            Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", NAME, name, NODE_NAME);
            continue;
        }
        // Matched by resolved type, not by name, so two entries for one class share a single view
        // and the player is asked once. Legal (1) in one entry and AdvertisingIdentifier (2) in
        // another leave one view with All (3).
        const auto known = std::ranges::find(_consentViewInfos, type, &ConsentViewInfo::consentViewType);
        ConsentViewInfo& view = known != _consentViewInfos.end() ? *known : _consentViewInfos.emplace_back();
        view = {type, view.consentType | configuration.consentType};
        _supportedConsentTypes = _supportedConsentTypes | configuration.consentType;
    }
    std::ranges::stable_sort(_consentViewInfos, {}, [](const auto& view) { return PriorityIndex(view.consentType); });
}

void ConsentService::AskForConsentAutomatically() {
    Log::InfoFormat("{0} {1}", NAME, "AskForConsentAutomatically");
    ConsentType mask = ConsentType::None;
    for (const ConsentTypeViewConfiguration& configuration : _configNode->consentTypeViewConfigurations) {
        if (configuration.askForConsentAutomatically && !configuration.consentViewTypeName.empty()) {
            mask = mask | configuration.consentType;
        }
    }
    if (mask != ConsentType::None) AskForConsentAsync(mask);
}

// If a single requested type has no view, none is shown. With only Legal supported, a request for
// All (3) leaves 2 as unsupported and fails at once. None passes the check, matches no view and
// completes with an empty answer.
Future<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType consentType) {
    Request request{.consentType = consentType};
    const ConsentType unsupported = Without(consentType, _supportedConsentTypes);
    if (unsupported != ConsentType::None) {
        Log::ErrorFormat(
            "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. Configure consent "
            "views for missing types in '{4}'.",
            NAME, ASK, unsupported, _supportedConsentTypes, NODE_NAME);
        Fail(request, "Unable to ask for consent. Unsupported consent type.");
        return request.result;
    }
    // One shared type is enough to pick a view, so a view configured for All is also shown for
    // Legal alone, and its whole answer is used. The copy keeps the priority order.
    std::ranges::copy_if(_consentViewInfos, std::back_inserter(request.remainingViews),
                         [&](const ConsentViewInfo& view) { return Intersects(view.consentType, consentType); });
    ShowNextView(request);
    return request.result;
}

void ConsentService::ShowNextView(Request request) {
    if (request.remainingViews.empty()) {
        // Stored before completing, so whoever waits for the result can already read the new
        // statuses from the service.
        Apply(request.gathered);
        return request.result.Complete({.Consents = request.gathered});
    }
    // A copy, because the erase below would invalidate a reference to the front element.
    const ConsentViewInfo info = request.remainingViews.front();
    request.remainingViews.erase(request.remainingViews.begin());
    Log::InfoFormat("{0} {1} for type {2} using view {3}.", NAME, ASK, info.consentType, info.consentViewType->name);

    const base::Shared<IConsentView> view = CreateView(*info.consentViewType);
    // The configuration may promise more than the class offers, so the two are compared before
    // anything is shown. A view set up for All that supports only Legal ends the request here,
    // along with the views still waiting.
    const ConsentType supported = view->SupportedConsentTypes();
    if (Without(info.consentType, supported) != ConsentType::None) {
        Log::ErrorFormat(
            "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. Fix "
            "configuration in '{5}'.",
            NAME, ASK, info.consentViewType->name, Without(request.consentType, supported), request.consentType,
            NODE_NAME);
        return Fail(request, "Configuration error. Invalid consent type for view.");
    }
    // Marked before the answer arrives and with everything the view supports, which can be more
    // than was requested.
    _askedConsentTypes = _askedConsentTypes | supported;
    // The local pointer goes away when this method returns, so the view has to keep itself alive
    // until it answers. The request and the view info are bound as copies to outlive this call
    // too.
    Ask(*view, &IConsentView::Show).Then(this, std::bind_front(&ConsentService::OnViewAnswered, this, request, info));
}

void ConsentService::OnViewAnswered(Request request, const ConsentViewInfo& view, const ConsentViewResult& answer) {
    Log::Info([&] {
        return base::Format("{0} {1} for type {2} using view {3}. Result is {4}", NAME, ASK, view.consentType,
                            view.consentViewType->name, Summary(answer));
    });
    if (!answer.Error.empty()) return Fail(request, answer.Error);
    std::ranges::copy(answer.Consents, std::back_inserter(request.gathered));
    ShowNextView(std::move(request));
}

void ConsentService::Fail(const Request& request, const std::string& error) {
    AskForConsentFailed.Raise(error);
    request.result.Complete({.Error = error});
}

Future<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
    Future<ConsentViewResult> result;
    const auto legal = std::ranges::find(_consentViewInfos, ConsentType::Legal, &ConsentViewInfo::consentType);
    if (legal == _consentViewInfos.end()) {
        result.Complete({.Error = "Unable to open consent management: legal consent view is not configured."});
        return result;
    }
    Ask(*CreateView(*legal->consentViewType), &IConsentView::ShowLegalConsentManagement)
        .Then(this, [this, result](const ConsentViewResult& answer) {
            if (answer.Error.empty()) Apply(answer.Consents);
            result.Complete(answer);
        });
    return result;
}

// ConsentChanged waits for a second loop so that its listeners find the whole answer stored. Three
// Legal consents raise ConsentStatusChanged three times and ConsentChanged once. A consent without
// a service identifier is announced but has no key to be stored under.
void ConsentService::Apply(const std::vector<Consent>& consents) {
    std::vector<ConsentType> types;
    for (const Consent& consent : consents) {
        if (std::ranges::find(types, consent.Type) == types.end()) types.push_back(consent.Type);
        if (!consent.ServiceIdentifier.empty()) _consents.Set(consent.ServiceIdentifier, consent);
        ConsentStatusChanged.Raise(consent.Type, consent.ServiceIdentifier, consent.Status);
    }
    for (const ConsentType type : types) ConsentChanged.Raise(type);
}

std::vector<Consent> ConsentService::GetConsents(ConsentType consentType) const {
    std::vector<Consent> found;
    if (consentType == ConsentType::Legal) {
        for (const auto& [identifier, consent] : _consents) {
            if (consent.Type == ConsentType::Legal) found.push_back(consent);
        }
    } else if (consentType == ConsentType::AdvertisingIdentifier) {
        const auto service = Core::GetService<IAdvertisingIdService>();
        found.push_back(
            {.Type = consentType, .Status = service ? service->GetCachedConsentStatus() : ConsentStatus::Unknown});
    } else {
        Log::WarningFormat("{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
                           NAME, "GetConsents", "consentType");
    }
    return found;
}

ConsentStatus ConsentService::GetConsentStatus(std::string_view serviceId) const {
    const Consent* consent = _consents.Find(serviceId);
    return consent ? consent->Status : ConsentStatus::Unknown;
}

// Takes away the types already asked and looks for a remainder. With only Legal asked, All (3)
// leaves 2 and gives false, while Legal leaves 0 and gives true. None is excluded first, as it
// would leave nothing and count as asked.
bool ConsentService::DidAskForConsent(ConsentType consentType) const {
    return consentType != ConsentType::None && !Intersects(Without(consentType, _askedConsentTypes), ConsentType::All);
}

}  // namespace Tessel::Privacy
