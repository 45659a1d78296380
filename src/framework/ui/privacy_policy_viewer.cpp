/*
 * Shows a panel whose buttons open two links taken from the application metadata service. The
 * links are read on the first frame and kept as strings, where empty means not known yet.
 */
#include "framework/ui/privacy_policy_viewer.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "device/links.h"
#include "service_layer/core/core.h"
#include "service_layer/services/metadata/i_application_metadata_service.h"

namespace QAL::UI {

void PrivacyPolicyViewer::Describe(base::TypeBuilder<PrivacyPolicyViewer>& type) {
    type.Field("panel", &PrivacyPolicyViewer::panel);
    type.Method("Show", &PrivacyPolicyViewer::Show).Method("Hide", &PrivacyPolicyViewer::Hide);
    type.Method("OpenPrivacyPolicy", &PrivacyPolicyViewer::OpenPrivacyPolicy);
    type.Method("OpenTermsOfService", &PrivacyPolicyViewer::OpenTermsOfService);
}

void PrivacyPolicyViewer::OpenPrivacyPolicy() { Open(privacyPolicyUrl, "Was not able to get Privacy Policy URL"); }

void PrivacyPolicyViewer::OpenTermsOfService() { Open(termsOfServiceUrl, "Was not able to get ToS URL"); }

void PrivacyPolicyViewer::OnFirstFrame() {
    Hide();
    ReadLinks();
}

void PrivacyPolicyViewer::ReadLinks() {
    const auto metadata = Tessel::Core::GetService<Tessel::IApplicationMetadataService>();
    // Without the service both links keep their values, so a later click can try again.
    if (!metadata) return;
    privacyPolicyUrl = metadata->GetPrivacyPolicyUrl();
    termsOfServiceUrl = metadata->GetTermsOfServiceUrl();
}

void PrivacyPolicyViewer::Open(const std::string& link, std::string_view errorWhenUnknown) {
    if (!link.empty()) return device::Links::Open(link);
    // `link` refers to the member that this call may fill. The error is logged even if the link is
    // found now, because this click opens nothing.
    ReadLinks();
    base::Log(base::LogLevel::Error, errorWhenUnknown);
}

}  // namespace QAL::UI
