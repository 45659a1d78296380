#pragma once

#include "service_layer/config/config_node.h"
#include "service_layer/services/metadata/i_application_metadata_service.h"

namespace Tessel {

struct LocalizedPrivacyPolicyUrls {
    static void Describe(base::TypeBuilder<LocalizedPrivacyPolicyUrls>& type);

    std::string isoLanguageCode;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};

class ApplicationMetadataConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "core_applicationMetadata";
    static constexpr const char* DEFAULT_ENDPOINT = "https://attribution.example.com";
    static constexpr const char* FORMER_DEFAULT_ENDPOINT = "https://reports.example.com";

    static void Describe(base::TypeBuilder<ApplicationMetadataConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }
    /// Replaces the former default endpoint by the current one; true when it did.
    bool UpgradeVersion();

    int companyIndex = 0;
    // For a language without an entry of its own.
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;
    std::string advertisingAttributionReportEndpoint = DEFAULT_ENDPOINT;
    std::string appStoreId;
};

class ApplicationMetadataService : public CoreService, public IApplicationMetadataService {
public:
    static constexpr const char* MOBILE_VIEW_URL_SUFFIX = "?layout=mobile";

    static void Describe(base::TypeBuilder<ApplicationMetadataService>& type);

    std::string StoreApplicationIdentifier() const override { return _engineApplicationIdentifier; }
    std::string GetPrivacyPolicyUrl(bool shouldGetMobileView) const override;
    std::string GetTermsOfServiceUrl(bool shouldGetMobileView) const override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}

    LocalizedPrivacyPolicyUrls UrlsForDeviceLanguage() const;

    base::Shared<ApplicationMetadataConfigNode> _configNode;
    std::string _engineApplicationIdentifier;
};

}  // namespace Tessel
