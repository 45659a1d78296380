#pragma once

#include "engine/scene/component.h"

namespace QAL::UI {

/// A plain panel that opens the legal links of the publisher's configuration.
class PrivacyPolicyViewer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PrivacyPolicyViewer>& type);

    void Show() { panel->SetActive(true); }
    void Hide() { panel->SetActive(false); }
    // A link that is not known yet is asked for again, and opens on the next click.
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

    base::Ref<engine::SceneObject> panel;

private:
    void OnFirstFrame() override;
    void ReadLinks();
    void Open(const std::string& link, std::string_view errorWhenUnknown);

    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};

}  // namespace QAL::UI
