#include "service_layer/services/metadata/application_metadata_service.h"

#include "base/text/strings.h"
#include "device/system_info.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/services/metadata/system_locale_provider.h"

namespace Tessel {

void IApplicationMetadataService::Describe(base::TypeBuilder<IApplicationMetadataService>& type) {
    DescribeIdentifying(type);
}

void LocalizedPrivacyPolicyUrls::Describe(base::TypeBuilder<LocalizedPrivacyPolicyUrls>& type) {
    type.Field("isoLanguageCode", &LocalizedPrivacyPolicyUrls::isoLanguageCode)
        .Field("privacyPolicyUrl", &LocalizedPrivacyPolicyUrls::privacyPolicyUrl)
        .Field("termsOfServiceUrl", &LocalizedPrivacyPolicyUrls::termsOfServiceUrl);
}

void ApplicationMetadataConfigNode::Describe(base::TypeBuilder<ApplicationMetadataConfigNode>& type) {
    using Node = ApplicationMetadataConfigNode;
    type.Base<ConfigNode>()
        .Field("companyIndex", &Node::companyIndex)
        .Field("termsOfServiceUrl", &Node::termsOfServiceUrl)
        .Field("privacyPolicyUrl", &Node::privacyPolicyUrl)
        .Field("localizedUrls", &Node::localizedUrls)
        .Field("advertisingAttributionReportEndpoint", &Node::advertisingAttributionReportEndpoint)
        .Field("appStoreId", &Node::appStoreId);
}

bool ApplicationMetadataConfigNode::UpgradeVersion() {
    if (advertisingAttributionReportEndpoint != FORMER_DEFAULT_ENDPOINT) return false;
    advertisingAttributionReportEndpoint = DEFAULT_ENDPOINT;
    return true;
}

void ApplicationMetadataService::Describe(base::TypeBuilder<ApplicationMetadataService>& type) {
    type.Base<CoreService, IApplicationMetadataService>().Attribute(Requires<>());
}

void ApplicationMetadataService::OnInitialize() {
    _engineApplicationIdentifier = device::Application::identifier();
    _configNode = Core::Config()->GetOwnNode<ApplicationMetadataConfigNode>();
}

std::string ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const {
    return UrlsForDeviceLanguage().privacyPolicyUrl + (shouldGetMobileView ? MOBILE_VIEW_URL_SUFFIX : "");
}

std::string ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const {
    return UrlsForDeviceLanguage().termsOfServiceUrl + (shouldGetMobileView ? MOBILE_VIEW_URL_SUFFIX : "");
}

LocalizedPrivacyPolicyUrls ApplicationMetadataService::UrlsForDeviceLanguage() const {
    const std::string& language = SystemLocaleProvider::CultureInfo().language;
    for (const LocalizedPrivacyPolicyUrls& urls : _configNode->localizedUrls) {
        if (!urls.isoLanguageCode.empty() && base::EqualsIgnoreCase(urls.isoLanguageCode, language)) return urls;
    }
    return {.privacyPolicyUrl = _configNode->privacyPolicyUrl, .termsOfServiceUrl = _configNode->termsOfServiceUrl};
}

}  // namespace Tessel
