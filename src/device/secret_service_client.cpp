#include "device/secret_service_client.h"

#include <cstdlib>
#include <filesystem>
#include <future>

#include <libsecret/secret.h>

#include "base/log.h"

namespace device {
namespace {

constexpr const char* SCHEMA_NAME = "com.tilvane.Secret";

/// What one call to the service gave.
struct Answer {
    bool isAnswered = false;
    std::optional<std::string> value;
    std::string error;
};

/// The error's message, and frees it.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "no answer";
    if (error) g_error_free(error);
    return message;
}

/// Runs `call` on a thread of its own and, when it takes longer than `seconds`, cancels it. The thread has ended when
/// this returns: the calls of libsecret end soon once cancelled.
Answer Bounded(double seconds, const std::function<Answer(GCancellable*)>& call) {
    GCancellable* cancellable = g_cancellable_new();
    std::future<Answer> answer = std::async(std::launch::async, call, cancellable);
    if (answer.wait_for(std::chrono::duration<double>(seconds)) != std::future_status::ready) {
        g_cancellable_cancel(cancellable);
    }
    Answer result = answer.get();
    if (!result.isAnswered && g_cancellable_is_cancelled(cancellable)) {
        result.error = fmt::format("given no answer within {} s", seconds);
    }
    g_object_unref(cancellable);
    return result;
}

/// Without a bus to talk to, GLib would try to start one for the X display.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && *runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ignored);
}

Answer ProbeDefaultCollection(GCancellable* cancellable) {
    GError* error = nullptr;
    ::SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, cancellable, &error);
    if (!service) return {.error = "failed: " + TakeMessage(error)};
    SecretCollection* collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                    SECRET_COLLECTION_NONE, cancellable, &error);
    g_object_unref(service);
    if (!collection) return {.error = error ? "failed: " + TakeMessage(error) : "no default collection"};
    const bool isLocked = secret_collection_get_locked(collection);
    g_object_unref(collection);
    if (isLocked) return {.error = "its default collection locked"};
    return {.isAnswered = true};
}

}  // namespace

struct SecretServiceClient::Schema {
    ::SecretSchema schema{SCHEMA_NAME,
                          SECRET_SCHEMA_NONE,
                          {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                           {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                           {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
};

SecretServiceClient::SecretServiceClient(std::string application)
    : _application(std::move(application)), _schema(std::make_unique<Schema>()) {}

SecretServiceClient::~SecretServiceClient() { secret_service_disconnect(); }

std::unique_ptr<SecretServiceClient> SecretServiceClient::Connect(std::string application, std::string& whyNot) {
    if (!HasSessionBus()) {
        whyNot = "there is no session bus";
        return nullptr;
    }
    const Answer probe = Bounded(PROBE_SECONDS, &ProbeDefaultCollection);
    if (!probe.isAnswered) {
        whyNot = "the Secret Service has " + probe.error;
        secret_service_disconnect();
        return nullptr;
    }
    return std::unique_ptr<SecretServiceClient>(new SecretServiceClient(std::move(application)));
}

std::optional<std::string> SecretServiceClient::Get(std::string_view key) const {
    const std::string name(key);
    const Answer answer = Bounded(CALL_SECONDS, [&](GCancellable* cancellable) {
        GError* error = nullptr;
        gchar* value = secret_password_lookup_sync(&_schema->schema, cancellable, &error, "application",
                                                   _application.c_str(), "key", name.c_str(), nullptr);
        if (error) return Answer{.error = TakeMessage(error)};
        Answer found{.isAnswered = true};
        if (value) found.value = value;
        secret_password_free(value);
        return found;
    });
    if (!answer.isAnswered) throw std::runtime_error("The Secret Service gave no secret: " + answer.error);
    return answer.value;
}

bool SecretServiceClient::Set(std::string_view key, std::string_view value, std::string_view label) {
    const std::string name(key), text(value), title(label);
    const Answer answer = Bounded(CALL_SECONDS, [&](GCancellable* cancellable) {
        GError* error = nullptr;
        const bool isStored = secret_password_store_sync(&_schema->schema, SECRET_COLLECTION_DEFAULT, title.c_str(),
                                                         text.c_str(), cancellable, &error, "application",
                                                         _application.c_str(), "key", name.c_str(), nullptr);
        return isStored ? Answer{.isAnswered = true} : Answer{.error = TakeMessage(error)};
    });
    if (!answer.isAnswered) base::LogError("The Secret Service did not keep {}: {}", key, answer.error);
    return answer.isAnswered;
}

bool SecretServiceClient::Remove(std::string_view key) {
    const std::string name(key);
    const Answer answer = Bounded(CALL_SECONDS, [&](GCancellable* cancellable) {
        GError* error = nullptr;
        secret_password_clear_sync(&_schema->schema, cancellable, &error, "application", _application.c_str(), "key",
                                   name.c_str(), nullptr);
        return error ? Answer{.error = TakeMessage(error)} : Answer{.isAnswered = true};
    });
    if (!answer.isAnswered) base::LogError("The Secret Service did not forget {}: {}", key, answer.error);
    return answer.isAnswered;
}

}  // namespace device
