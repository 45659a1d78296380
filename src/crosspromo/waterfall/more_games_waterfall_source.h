#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crosspromo/waterfall/waterfall_protocol.h"

namespace Tessel::CrossPromo {

/// Asks the cross-promotion server for the More Games page, and hands it to the More Games controller once both are
/// there, in whichever order they come.
class MoreGamesWaterfallSource {
public:
    /// The configuration names the server and the platform whose store targets count.
    explicit MoreGamesWaterfallSource(base::Shared<CrossPromoWaterfallSourceConfigNode> config)
        : _config(std::move(config)) {}

    /// Passes the page at once when it is fetched already.
    void AttachController(IMoreGamesController* controller);

    /// Posts the query and reads the answer. Run by the owner, which stops it when it stops.
    base::Routine QueryForMoreGames(CrossPromoWaterfallQuery query);
    /// Reads an answer into `adInfos` and passes it on.
    void OnContentFetched(const std::string& body);

    bool contentFetched() const { return _contentFetched; }
    const std::optional<CrossPromoWaterfallQuery>& lastQuery() const { return _lastQuery; }

private:
    IMoreGamesController* _controller = nullptr;
    base::Shared<CrossPromoWaterfallSourceConfigNode> _config;
    bool _contentFetched = false;
    std::optional<MoreGamesClickInfos> _clickInfos;
    /// By promoted bundle id, in the order of the answer.
    std::vector<std::pair<std::string, DisplayedAdInfo>> _adInfos;
    std::optional<CrossPromoWaterfallQuery> _lastQuery;
};

}  // namespace Tessel::CrossPromo
