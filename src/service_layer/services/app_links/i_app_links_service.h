#pragma once

#include "service_layer/core/core_service.h"
#include "service_layer/services/app_links/app_link.h"

namespace Tessel::AppLinks {

enum class AppOpenTrigger { Launch, BackFromBackground };

class IAppLinksService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IAppLinksService>& type);

    /// The latest link, or nothing. Whoever subscribes after the start finds the launch link here.
    virtual base::Shared<IAppLink> AppLink() const = 0;

    base::Event<const IAppLink&, AppOpenTrigger> AppOpenedWithAppLink;
};

}  // namespace Tessel::AppLinks
