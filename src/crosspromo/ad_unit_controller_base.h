#pragma once

#include <map>
#include <memory>

#include "crosspromo/downloads/ad_queue.h"
#include "crosspromo/interfaces.h"

namespace Tessel::CrossPromo {

/// One queue a placement, filled from the ad source. Base of every controller but the More Games one.
class AdUnitControllerBase : public base::Object, public IAdUnitController {
public:
    bool IsAvailable() const override { return _isAvailable; }
    void Initialize() override {}
    void Deinitialize() override {}
    virtual AdUnit SupportedAdUnit() const = 0;
    base::Shared<IAd> GetAdForPlacement(const std::string& /*placement*/) override { return nullptr; }
    void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;
    bool IsAdAvailableForPlacement(const std::string& placement) final;
    void AdvanceQueue(const std::string& placement) final;

protected:
    /// The placement's queue, or null.
    std::shared_ptr<AdQueue> QueueOf(const std::string& placement) const;

    std::map<std::string, std::shared_ptr<AdQueue>> placementQueues;

private:
    bool _isAvailable = false;
};

}  // namespace Tessel::CrossPromo
