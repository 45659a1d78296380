/*
 * Sorts the server's entries into one queue for each placement, starts their downloads, and
 * answers questions about a placement from its queue. Until a first set of entries has been taken
 * in, no placement has an ad.
 */
#include "crosspromo/ad_unit_controller_base.h"

#include "crosspromo/cross_promo_service.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"

namespace Tessel::CrossPromo {

void AdUnitControllerBase::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
    const base::Ref<CrossPromoService> service = Core::GetService<CrossPromoService>();
    // Without the service the earlier queues and the availability stay as they were.
    if (!service) return;
    // A new set replaces the old one; nothing is merged.
    placementQueues.clear();
    for (const WaterfallEntry& entry : entries) {
        auto& queue = placementQueues[entry.targetPlacement];
        if (!queue) queue = service->MakeQueue(entry.targetPlacement);
        queue->Add(AdData::FromWaterfallEntry(entry));
    }
    const int inAdvance = service->GetAdUnitConfiguration(SupportedAdUnit()).adsDownloadedInAdvance;
    // Started only after the loop, when each queue holds all its entries.
    for (const auto& [placement, queue] : placementQueues) queue->StartDownloadingAssets(inAdvance);
    _isAvailable = true;
}

bool AdUnitControllerBase::IsAdAvailableForPlacement(const std::string& placement) {
    const auto queue = QueueOf(placement);
    return _isAvailable && queue && queue->IsNextAdAvailable(false, true);
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
    if (placement.empty()) return Exceptions::Throw(ArgumentError("Value cannot be empty. (Parameter 'placement')"));
    // A placement without a queue is passed over in silence; only an empty name is an error.
    if (const auto queue = QueueOf(placement)) queue->Advance();
}

std::shared_ptr<AdQueue> AdUnitControllerBase::QueueOf(const std::string& placement) const {
    const auto found = placementQueues.find(placement);
    return found == placementQueues.end() ? nullptr : found->second;
}

}  // namespace Tessel::CrossPromo
