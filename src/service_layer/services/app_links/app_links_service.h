#pragma once

#include "service_layer/services/app_links/i_app_links_service.h"

namespace Tessel::AppLinks {

class AppLinksService : public CoreService, public IAppLinksService {
public:
    static void Describe(base::TypeBuilder<AppLinksService>& type);

    base::Shared<IAppLink> AppLink() const override { return _appLink; }

protected:
    /// Makes `text` the current link and announces it. What is empty or no link changes nothing.
    void Open(const std::string& text, AppOpenTrigger trigger);

private:
    base::Shared<IAppLink> _appLink;
};

/// Takes its links from the device: the one that launched the game, and those handed to it while it runs.
class AndroidAppLinksService : public AppLinksService {
private:
    void OnInitialize() override;
    void OnDeinitialize() override {}

    void OnNewIntentReceived(const std::string& link);
};

}  // namespace Tessel::AppLinks
