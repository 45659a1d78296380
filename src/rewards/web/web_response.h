#pragma once

#include "base/future.h"
#include "base/json.h"

namespace TavraSDK::WebRequests {

/// The outcome of one request to the rewards server.
struct WebResponse {
    /// True only for the success status of the verb: 200, or 204 for DELETE.
    bool success = false;
    /// The answer's body; an empty object on any failure, never null.
    base::Json response = base::Json::object();
    /// Refused on the device, by a gate or the rate limit, before anything was sent.
    bool refused = false;

    static WebResponse Failure() { return {}; }
    static WebResponse Refusal() { return {.refused = true}; }
};

/// A request under way. Refusals are ready at once; answers arrive in a later frame, on the main thread.
using WebCall = base::Future<WebResponse>;

}  // namespace TavraSDK::WebRequests
