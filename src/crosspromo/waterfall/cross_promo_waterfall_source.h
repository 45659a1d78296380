#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crosspromo/waterfall/more_games_waterfall_source.h"
#include "crosspromo/waterfall/waterfall_protocol.h"
#include "service_layer/services/consent/consent.h"

namespace Tessel::CrossPromo {

/// Asks the cross-promotion server for its queues once per consent decision, and fills the controllers.
class CrossPromoWaterfallSource : public base::Object, public IWaterfallsSource, public IMoreGamesWaterfallSource {
public:
    static void Describe(base::TypeBuilder<CrossPromoWaterfallSource>& type);

    void Initialize(AdControllerLookup getAdController) override;
    void Deinitialize() override;
    base::Future<base::Shared<IAdSignature>> GetSkAdNetworkSignatureAsync(const std::string& promotedAppId,
                                                                          AdUnit adUnit,
                                                                          uint16_t fidelityType) override;
    void AttachMoreGamesController(IMoreGamesController* controller) override;

    const std::string& appId() const { return _appId; }
    const std::optional<MoreGamesWaterfallSource>& moreGamesSource() const { return _moreGamesSource; }
    /// The last answer that could be read.
    const std::optional<CrossPromoWaterfallResponse>& lastResponse() const { return _lastResponse; }

    /// Reads a queue answer and hands each unit's entries to its controller. An answer that cannot be read changes
    /// nothing.
    void ProcessQueueResponse(const std::string& body);
    /// The entry of a queue item for the unit; null for an item without a creative or a store target.
    static std::optional<WaterfallEntry> ConvertToWaterfallEntry(const QueueItem& item, AdUnit unit,
                                                                 const CrossPromoWaterfallSourceConfigNode& config,
                                                                 bool isLandscape);

private:
    void ProcessConsentStatus(Privacy::ConsentStatus status);
    void ReadConsent();
    void FetchAdvertisingIdAndQuery();
    base::Routine FetchThenQuery();
    void QueryServiceForAds();
    base::Routine QueryForAdUnitsQueue(CrossPromoWaterfallQuery query);
    void Run(base::Routine routine);
    void StopRoutines();

    AdControllerLookup _getAdController;
    base::Shared<CrossPromoWaterfallSourceConfigNode> _config;
    std::string _idfa = CrossPromoWaterfallSourceUtils::ZERO_ID;
    std::optional<std::string> _idfv;
    std::string _appId;
    Privacy::ConsentStatus _lastConsentStatus = Privacy::ConsentStatus::Unknown;
    bool _isFirstConsentCallback = true;
    std::vector<base::RoutineHandle> _routines;
    std::optional<MoreGamesWaterfallSource> _moreGamesSource;
    std::optional<CrossPromoWaterfallResponse> _lastResponse;
};

}  // namespace Tessel::CrossPromo
