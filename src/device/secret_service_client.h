#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace device {

/// The desktop's Secret Service, reached over the session bus. Each call gives up after a bounded wait, so that a
/// slow or silent bus holds up the main thread only briefly.
class SecretServiceClient {
public:
    /// Seconds that finding the service, and each later call, may take.
    static constexpr double PROBE_SECONDS = 2;
    static constexpr double CALL_SECONDS = 2;

    /// The service, when one answers on the session bus with an unlocked default collection; else nothing, with the
    /// reason in `whyNot`. Items are told apart by `application`. libsecret is loaded here, once there is a bus.
    static std::unique_ptr<SecretServiceClient> Connect(std::string application, std::string& whyNot);
    SecretServiceClient(const SecretServiceClient&) = delete;
    SecretServiceClient& operator=(const SecretServiceClient&) = delete;
    ~SecretServiceClient();

    /// The value, or nothing when there is none. Throws `std::runtime_error` when the service does not answer.
    std::optional<std::string> Get(std::string_view key) const;
    /// False, with the reason logged, when the service refuses or does not answer.
    bool Set(std::string_view key, std::string_view value, std::string_view label);
    bool Remove(std::string_view key);

private:
    struct Schema;
    explicit SecretServiceClient(std::string application);

    std::string _application;
    std::unique_ptr<Schema> _schema;
};

}  // namespace device
