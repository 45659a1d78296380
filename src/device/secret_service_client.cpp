/*
 * Stores, looks up and removes secrets through libsecret, which is opened at run time instead of
 * being linked. `Connect` checks for a bus, then for the library, then probes the default
 * collection, and makes a client once all three have passed. Each request is a blocking libsecret
 * call that `Bounded` runs on its own thread with a cancellable; its outcome comes back as an
 * `Answer`. The functions are reached through one shared table of pointers, so its `failure` must
 * be known to be empty before they are called.
 */
#include "device/secret_service_client.h"

#include <cstdlib>
#include <filesystem>
#include <future>

#include <libsecret/secret.h>

#include "base/library_loader.h"
#include "base/log.h"

namespace device {
namespace {

// libsecret matches items by this name as well as by their attributes, so changing it would hide
// what was stored before.
constexpr const char* SCHEMA_NAME = "com.tilvane.Secret";

/// libsecret's functions, and those of GLib that go with them, found as `Connect` first finds a session bus. Most runs
/// have none, and linked into the game libsecret, GLib and the libraries that they need would load at every start.
struct Library {
    // `decltype` takes the type from the header without using the function, so no link dependency
    // arises. Each pointer stays null until it is found.
    decltype(&::secret_service_get_sync) secret_service_get_sync = nullptr;
    decltype(&::secret_service_disconnect) secret_service_disconnect = nullptr;
    decltype(&::secret_collection_for_alias_sync) secret_collection_for_alias_sync = nullptr;
    decltype(&::secret_collection_get_locked) secret_collection_get_locked = nullptr;
    decltype(&::secret_password_lookup_sync) secret_password_lookup_sync = nullptr;
    decltype(&::secret_password_store_sync) secret_password_store_sync = nullptr;
    decltype(&::secret_password_clear_sync) secret_password_clear_sync = nullptr;
    decltype(&::secret_password_free) secret_password_free = nullptr;
    decltype(&::g_error_free) g_error_free = nullptr;
    decltype(&::g_cancellable_new) g_cancellable_new = nullptr;
    decltype(&::g_cancellable_cancel) g_cancellable_cancel = nullptr;
    decltype(&::g_cancellable_is_cancelled) g_cancellable_is_cancelled = nullptr;
    decltype(&::g_object_unref) g_object_unref = nullptr;
    std::string failure;  ///< Why the functions cannot be used; empty when all were found.

    /// The library stays loaded for the process, as GLib's types and threads cannot be taken back. GLib, GObject and
    /// GIO come in as its own dependencies, so their functions are found through it.
    static Library Load() {
        Library library;
        base::LibraryLoader loader("libsecret");
        void* const secret = loader.Open("libsecret-1.so.0");
        loader.Find(secret, "secret_service_get_sync", library.secret_service_get_sync);
        loader.Find(secret, "secret_service_disconnect", library.secret_service_disconnect);
        loader.Find(secret, "secret_collection_for_alias_sync", library.secret_collection_for_alias_sync);
        loader.Find(secret, "secret_collection_get_locked", library.secret_collection_get_locked);
        loader.Find(secret, "secret_password_lookup_sync", library.secret_password_lookup_sync);
        loader.Find(secret, "secret_password_store_sync", library.secret_password_store_sync);
        loader.Find(secret, "secret_password_clear_sync", library.secret_password_clear_sync);
        loader.Find(secret, "secret_password_free", library.secret_password_free);
        loader.Find(secret, "g_error_free", library.g_error_free);
        loader.Find(secret, "g_cancellable_new", library.g_cancellable_new);
        loader.Find(secret, "g_cancellable_cancel", library.g_cancellable_cancel);
        loader.Find(secret, "g_cancellable_is_cancelled", library.g_cancellable_is_cancelled);
        loader.Find(secret, "g_object_unref", library.g_object_unref);
        // Taken after the last lookup, so that it speaks for all of them.
        library.failure = loader.failure();
        return library;
    }
};

/// Loaded on the first call, by whichever thread makes it; `failure` says whether it could be.
const Library& Libsecret() {
    // A function's static is initialised once even when threads meet here; the others wait until
    // the table is filled.
    static const Library library = Library::Load();
    return library;
}

/// What one call to the service gave.
struct Answer {
    // True also when the service answered that it has no such item; `value` is then absent. False
    // goes with a text in `error`.
    bool isAnswered = false;
    std::optional<std::string> value;
    std::string error;
};

/// The error's message, and frees it.
std::string TakeMessage(GError* error) {
    // The text is copied before the error that owns it is freed. A call can also fail without
    // setting an error, which gives "no answer".
    std::string message = error ? error->message : "no answer";
    if (error) Libsecret().g_error_free(error);
    return message;
}

/// Runs `call` on a thread of its own and, when it takes longer than `seconds`, cancels it. The thread has ended when
/// this returns: the calls of libsecret end soon once cancelled.
Answer Bounded(double seconds, const std::function<Answer(GCancellable*)>& call) {
    // Needs a loaded library, as the functions below are called through its pointers. `Connect`
    // makes sure of that before its probe, and later calls need a client that `Connect` made.
    const Library& libsecret = Libsecret();
    GCancellable* cancellable = libsecret.g_cancellable_new();
    std::future<Answer> answer = std::async(std::launch::async, call, cancellable);
    if (answer.wait_for(std::chrono::duration<double>(seconds)) != std::future_status::ready) {
        // Cancelling only asks the call to stop; the thread still has to return by itself.
        libsecret.g_cancellable_cancel(cancellable);
    }
    // Waits for the thread's end. The callers' lambdas capture their local strings by reference,
    // so returning earlier would leave the thread with dangling references.
    Answer result = answer.get();
    // A call that succeeds just as it is cancelled still counts as answered. One that fails by
    // itself in time keeps its own error, as nothing was cancelled.
    if (!result.isAnswered && libsecret.g_cancellable_is_cancelled(cancellable)) {
        result.error = fmt::format("given no answer within {} s", seconds);
    }
    libsecret.g_object_unref(cancellable);
    return result;
}

/// Without a bus to talk to, GLib would try to start one for the X display.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An address that is set is taken at its word; whether something listens there shows in the
    // probe.
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // The usual place of a user's bus, such as `/run/user/1000/bus`. With the error code, a path
    // that cannot be examined gives false instead of throwing.
    return runtime && *runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ignored);
}

// Each error text here continues the words "the Secret Service has" in `Connect`, as in "the
// Secret Service has its default collection locked".
Answer ProbeDefaultCollection(GCancellable* cancellable) {
    const Library& libsecret = Libsecret();
    GError* error = nullptr;
    ::SecretService* service = libsecret.secret_service_get_sync(SECRET_SERVICE_NONE, cancellable, &error);
    if (!service) return {.error = "failed: " + TakeMessage(error)};
    SecretCollection* collection = libsecret.secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancellable, &error);
    // The reference from `secret_service_get_sync` belongs to the caller, and is given back before
    // the result is looked at so that each way out below has released it.
    libsecret.g_object_unref(service);
    // Null without an error means that the service works but its default alias names no
    // collection.
    if (!collection) return {.error = error ? "failed: " + TakeMessage(error) : "no default collection"};
    const bool isLocked = libsecret.secret_collection_get_locked(collection);
    libsecret.g_object_unref(collection);
    // Using a locked collection may bring up a prompt to unlock it, and a call of limited length
    // cannot wait for the user.
    if (isLocked) return {.error = "its default collection locked"};
    return {.isAnswered = true};
}

}  // namespace

// Defined here so that the header needs no libsecret types. The attribute names must match those
// that `Get`, `Set` and `Remove` pass, and the entry with the null name ends the list.
struct SecretServiceClient::Schema {
    ::SecretSchema schema{SCHEMA_NAME,
                          SECRET_SCHEMA_NONE,
                          {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                           {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                           {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
};

SecretServiceClient::SecretServiceClient(std::string application)
    : _application(std::move(application)), _schema(std::make_unique<Schema>()) {}

SecretServiceClient::~SecretServiceClient() {
    // Drops the connection that libsecret shares within the process, not one of this object alone.
    if (const Library& libsecret = Libsecret(); libsecret.failure.empty()) libsecret.secret_service_disconnect();
}

std::unique_ptr<SecretServiceClient> SecretServiceClient::Connect(std::string application, std::string& whyNot) {
    // Comes before `Libsecret()`, whose first call loads the library; without a bus that cost is
    // spared.
    if (!HasSessionBus()) {
        whyNot = "there is no session bus";
        return nullptr;
    }
    const Library& libsecret = Libsecret();
    if (!libsecret.failure.empty()) {
        whyNot = "libsecret cannot be loaded: " + libsecret.failure;
        return nullptr;
    }
    const Answer probe = Bounded(PROBE_SECONDS, &ProbeDefaultCollection);
    if (!probe.isAnswered) {
        whyNot = "the Secret Service has " + probe.error;
        // The probe may have connected before it failed, and there is no client whose destructor
        // would disconnect.
        libsecret.secret_service_disconnect();
        return nullptr;
    }
    // `std::make_unique` cannot reach the private constructor.
    return std::unique_ptr<SecretServiceClient>(new SecretServiceClient(std::move(application)));
}

std::optional<std::string> SecretServiceClient::Get(std::string_view key) const {
    // A `string_view` need not end in a zero byte, which the C functions rely on, so the key is
    // copied.
    const std::string name(key);
    const Answer answer = Bounded(CALL_SECONDS, [&](GCancellable* cancellable) {
        GError* error = nullptr;
        // The attributes are a variable list of names and values, and the closing null ends it.
        gchar* value = Libsecret().secret_password_lookup_sync(&_schema->schema, cancellable, &error, "application",
                                                               _application.c_str(), "key", name.c_str(), nullptr);
        // Null is returned both for a failure and for an item that does not exist; `error` tells
        // the two apart.
        if (error) return Answer{.error = TakeMessage(error)};
        Answer found{.isAnswered = true};
        if (value) found.value = value;
        // The value came from libsecret's own allocator and goes back to it, after the copy above.
        Libsecret().secret_password_free(value);
        return found;
    });
    if (!answer.isAnswered) throw std::runtime_error("The Secret Service gave no secret: " + answer.error);
    return answer.value;
}

bool SecretServiceClient::Set(std::string_view key, std::string_view value, std::string_view label) {
    // `text` is passed as a C string and would end at its first zero byte; `SecretStore::Set`
    // refuses such values beforehand.
    const std::string name(key), text(value), title(label);
    const Answer answer = Bounded(CALL_SECONDS, [&](GCancellable* cancellable) {
        GError* error = nullptr;
        // An item with the same attributes is replaced, so a key keeps one value. The label is for
        // people who browse the keyring and plays no part in the lookup.
        const bool isStored = Libsecret().secret_password_store_sync(
            &_schema->schema, SECRET_COLLECTION_DEFAULT, title.c_str(), text.c_str(), cancellable, &error,
            "application", _application.c_str(), "key", name.c_str(), nullptr);
        return isStored ? Answer{.isAnswered = true} : Answer{.error = TakeMessage(error)};
    });
    if (!answer.isAnswered) base::LogError("The Secret Service did not keep {}: {}", key, answer.error);
    return answer.isAnswered;
}

bool SecretServiceClient::Remove(std::string_view key) {
    const std::string name(key);
    const Answer answer = Bounded(CALL_SECONDS, [&](GCancellable* cancellable) {
        GError* error = nullptr;
        Libsecret().secret_password_clear_sync(&_schema->schema, cancellable, &error, "application",
                                               _application.c_str(), "key", name.c_str(), nullptr);
        // The call's own result is false also when nothing matched, so `error` decides; removing
        // an absent key therefore succeeds.
        return error ? Answer{.error = TakeMessage(error)} : Answer{.isAnswered = true};
    });
    if (!answer.isAnswered) base::LogError("The Secret Service did not forget {}: {}", key, answer.error);
    return answer.isAnswered;
}

}  // namespace device
