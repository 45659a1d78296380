#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"
#include "sdk/slot.h"

namespace sdk {

/// How a device-integrity token request ended.
enum class IntegrityOutcome {
    Success,
    Error,    ///< The request was sent, and the service answered with an error.
    Failure,  ///< The request could not be built or sent.
};

struct IntegrityAnswer {
    IntegrityOutcome outcome = IntegrityOutcome::Error;
    std::string token;    ///< Only with Success. A secret: never log it.
    std::string message;  ///< Why it did not succeed.
};

/// The platform's device attestation. Answers come on the main thread, in a later frame.
class IIntegrity {
public:
    virtual ~IIntegrity() = default;

    /// A token that vouches for this device and app, bound to `nonce`, for the cloud project `cloudProjectNumber`.
    virtual void RequestToken(const std::string& nonce, int64_t cloudProjectNumber,
                              base::Action<IntegrityAnswer> answered) = 0;
};

}  // namespace sdk
