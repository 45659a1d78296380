/*
 * Declares the consent view built on the consent platform and the configuration node that holds
 * its settings. A view object handles one request at a time, tracked by _pending, and answers for
 * legal consent alone.
 */
#pragma once

#include <memory>
#include <optional>

#include "service_layer/config/config_node.h"
#include "service_layer/services/consent/i_consent_view.h"

namespace Tessel::Privacy {

// Sent to the platform as a number, from Default as 0 to Fullscreen as 4, so the order of the
// names matters.
enum class UsercentricsPopupLayout { Default, Sheet, BottomPopup, CenterPopup, Fullscreen };
enum class UsercentricsLoggerLevel { None, Error, Warning, Debug };

class UsercentricsConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "usercentrics";

    static void Describe(base::TypeBuilder<UsercentricsConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }

    std::string settingsId;
    std::string ruleSetId;
    UsercentricsPopupLayout popupLayout = UsercentricsPopupLayout::Default;
    bool shouldPauseEngine = true;
    UsercentricsLoggerLevel loggerLevel = UsercentricsLoggerLevel::None;
    bool forcePopupDisplay = false;  ///< Asks also when the player has answered before.
};

/// Asks for legal consent through the consent platform, one request at a time. It must be owned by a `Shared`.
class UsercentricsConsentView : public IConsentView, public std::enable_shared_from_this<UsercentricsConsentView> {
public:
    // ConsentService compares this with the types configured for the view and fails the request if
    // more were configured.
    ConsentType SupportedConsentTypes() const override { return ConsentType::Legal; }
    base::Future<ConsentViewResult> Show() override;
    base::Future<ConsentViewResult> ShowLegalConsentManagement() override;

private:
    enum class Layer { First, Second };

    base::Future<ConsentViewResult> ShowLayer(Layer layer);
    void OnResponseReceived(const std::string& json);
    void OnResponseFailed(const std::string& error);
    void Complete(ConsentViewResult result);

    // Holds a value while an answer is awaited; Complete clears it.
    std::optional<base::Future<ConsentViewResult>> _pending;
};

}  // namespace Tessel::Privacy
