/*
 * Declares the consent service, the configuration it reads and the records it works with. Each
 * configuration entry pairs consent types with the class name of a view. The service resolves
 * these entries into ConsentViewInfo records, and a Request carries the views still to be shown
 * together with the answers gathered so far.
 */
#pragma once

#include "base/ordered_map.h"
#include "service_layer/config/config_node.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/consent/i_consent_view.h"

namespace Tessel::Privacy {

struct ConsentTypeViewConfiguration {
    static void Describe(base::TypeBuilder<ConsentTypeViewConfiguration>& type);

    ConsentType consentType = ConsentType::None;
    // An entry with an empty name is skipped.
    std::string consentViewTypeName;
    bool askForConsentAutomatically = false;
};

class ConsentConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "consent";

    static void Describe(base::TypeBuilder<ConsentConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }

    std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;
};

/// Asks through the configured views, at start and on request, and keeps the answers for this run.
class ConsentService : public CoreService, public IConsentService {
public:
    static void Describe(base::TypeBuilder<ConsentService>& type);

    std::vector<Consent> GetConsents(ConsentType consentType) const override;
    ConsentStatus GetConsentStatus(std::string_view serviceId) const override;
    bool DidAskForConsent(ConsentType consentType) const override;
    base::Future<ConsentViewResult> AskForConsentAsync(ConsentType consentType) override;
    base::Future<ConsentViewResult> OpenConsentManagementAsync() override;

private:
    struct ConsentViewInfo {
        // Identifies the view: entries that resolve to the same type are merged into one record.
        const base::TypeInfo* consentViewType = nullptr;
        ConsentType consentType = ConsentType::None;
    };

    /// One request on its way through the views.
    struct Request {
        ConsentType consentType = ConsentType::None;
        std::vector<ConsentViewInfo> remainingViews;
        // Applied only when remainingViews has run empty without an error.
        std::vector<Consent> gathered;
        base::Future<ConsentViewResult> result;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;

    void BuildViewList();
    void AskForConsentAutomatically();
    void ShowNextView(Request request);
    void OnViewAnswered(Request request, const ConsentViewInfo& view, const ConsentViewResult& answer);
    void Fail(const Request& request, const std::string& error);
    void Apply(const std::vector<Consent>& consents);

    base::Shared<ConsentConfigNode> _configNode;
    // Keyed by service identifier, so consents without one are not kept here.
    base::OrderedMap<std::string, Consent> _consents;
    std::vector<ConsentViewInfo> _consentViewInfos;  ///< Those for legal consent first.
    // Union of the types in _consentViewInfos. A request that goes beyond it is rejected before a
    // view is shown.
    ConsentType _supportedConsentTypes = ConsentType::None;
    // Grows when a view is about to be shown, not when it answers.
    ConsentType _askedConsentTypes = ConsentType::None;
};

}  // namespace Tessel::Privacy
