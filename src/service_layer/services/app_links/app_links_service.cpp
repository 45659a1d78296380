/*
 * Receives links from the platform, parses them and announces them through AppOpenedWithAppLink.
 * The launch link is handled during the start and later ones as the platform reports them; both
 * paths end in Open, which keeps the last link that could be parsed.
 */
#include "service_layer/services/app_links/app_links_service.h"

#include "device/journal.h"
#include "device/links.h"
#include "service_layer/core/core.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"

namespace Tessel::AppLinks {

void IAppLinksService::Describe(base::TypeBuilder<IAppLinksService>& type) { DescribeIdentifying(type); }

void AppLinksService::Describe(base::TypeBuilder<AppLinksService>& type) { type.Base<CoreService, IAppLinksService>(); }

void AppLinksService::Open(const std::string& text, AppOpenTrigger trigger) {
    // Empty text stands for no link, so it leaves no trace in the log and raises nothing.
    if (text.empty()) return;
    // The query and the fragment of a sign-in link carry tokens.
    const std::string shown = text.substr(0, text.find_first_of("?#"));
    Log::InfoFormat("AndroidAppleLinksService :: GetAppIntent :: appLinkData={0}", shown);
    device::Journal::Record("links", "receive", {{"url", shown}, {"trigger", base::EnumName(trigger)}});
    try {
        _appLink = base::MakeShared<AppLinks::AppLink>(text);
    } catch (const base::FormatError& error) {
        // The earlier link stays in _appLink, since the constructor threw before the assignment.
        return Log::WarningFormat("Ignoring the link '{0}'. {1}", shown, error.what());
    }
    // This second owner keeps the link alive for the listeners, even if one of them causes another
    // Open that replaces _appLink.
    const base::Shared<IAppLink> link = _appLink;
    AppOpenedWithAppLink.Raise(*link, trigger);
}

void AndroidAppLinksService::OnInitialize() {
    device::Links::onReceived.Add(this, &AndroidAppLinksService::OnNewIntentReceived);
    // The event for the launch link is raised within the start, so a listener must have subscribed
    // before then to hear it.
    Open(device::Links::launchLink(), AppOpenTrigger::Launch);
}

void AndroidAppLinksService::OnNewIntentReceived(const std::string& link) {
    if (IsInitialized()) {
        Log::Info("AndroidLinksService :: AppHasNewIntent");
        Open(link, AppOpenTrigger::BackFromBackground);
    } else if (!Core::GetService<IAppLinksService>()) {
        Log::Error("Application has new Intent, but App Links Service is not initialized.");
    }
}

}  // namespace Tessel::AppLinks
