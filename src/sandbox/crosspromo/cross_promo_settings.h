#pragma once

#include <string>
#include <vector>

#include "sandbox/stand_in.h"

namespace sandbox {

/// How the cross-promotion server answers a queue request.
enum class QueueServerState {
    Up,
    Empty,      ///< Status 204: nothing to promote.
    Rejecting,  ///< Status 400.
    Failing,    ///< Status 503.
    Down,       ///< Hangs up.
    Hanging,    ///< Answers only after `hangSeconds`.
    Garbled,    ///< Status 200, with a body that is no JSON.
};

struct CrossPromoSettings {
    static void Describe(base::TypeBuilder<CrossPromoSettings>& type);

    QueueServerState queue = QueueServerState::Up;
    QueueServerState moreGames = QueueServerState::Up;
    float hangSeconds = 30;  ///< Real seconds.
    /// Paths of creatives and pages that answer 404.
    std::vector<std::string> missingFiles;
    /// The Content-Type that video creatives are answered with.
    std::string videoContentType = "video/mp4";
    Behaviour show;      ///< How the native layer answers a show.
    float duration = 3;  ///< Real seconds that a native rewarded ad counts down before it closes.
};

}  // namespace sandbox
