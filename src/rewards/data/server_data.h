#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/future.h"
#include "base/json.h"
#include "base/reflection/record_json.h"
#include "base/reflection/type_builder.h"
#include "sdk/event_parameters.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

// Every exchange with the rewards server is a record: it names its path, its rate limit and its query or body, and a
// GET record is also what its answer is read into. A record lists its data fields once, in `Describe`, in their
// order; reading, the default body and the query text follow from that list.

/// Root of every record and list item.
class ServerDataBaseClass : public base::Object {
public:
    /// What a record action that screens bind returns in place of nothing.
    struct Void {
        static Void ReturnValue() { return {}; }
    };

    /// The display operations that every record has, for screens that bind them by name.
    static void Describe(base::TypeBuilder<ServerDataBaseClass>& type) {
        type.Method("Get_State", &ServerDataBaseClass::Get_State)
            .Method("Get_State_Descriptor", &ServerDataBaseClass::Get_State_Descriptor);
    }

    /// Raised just before a record's kind is requested, with a record of that kind.
    static inline base::Event<ServerDataBaseClass&> OnBuffer;

    /// A link that a bound screen opens.
    virtual std::string GetLink() const { return ""; }
    virtual std::string GetID() const { return "NO_ID"; }
    /// Display state for bound screens.
    virtual int Get_State() const { return -1; }
    virtual std::string Get_State_Descriptor() const { return ""; }

    ServerDataBaseClass& GetObject() { return *this; }

    /// Announces a request for `type`, with a record made without arguments. Other types do nothing.
    static void Buffer(const base::TypeInfo& type);
    template <class T>
    static void Buffer() {
        Buffer(base::TypeOf<T>());
    }
    /// Announces a request with this record.
    void Buffer() { OnBuffer.Raise(*this); }

    /// Downloads the picture at `url` through the image cache and shows it on the raw image, while that lives.
    static void AssignTextureToRawImage(const std::string& url, engine::RawImage& rawImage);

    /// Takes the listeners added at run time off the button, keeping those wired in data, and adds `action`.
    static void SubscribeButtonToEvent(engine::Button& button, base::Action<> action,
                                       bool removeAllOtherListeners = true);
};

/// Anything that is requested from the server.
class ServerData : public ServerDataBaseClass {
public:
    static void Describe(base::TypeBuilder<ServerData>& type) { type.Base<ServerDataBaseClass>(); }

    static constexpr int DEFAULT_RATE_LIMIT = 30;

    /// The analytics event echoed after an answer; empty for none.
    virtual std::string GetServerResponseEventName() const { return ""; }
    /// Its parameters. Nothing sends no echo; an empty map sends one without parameters.
    virtual std::optional<sdk::EventParameters> GetServerResponseEventData(bool /*success*/,
                                                                           const base::Json& /*answer*/) const {
        return std::nullopt;
    }
    /// The path, relative to the base address.
    virtual std::string GetRequestURL() const = 0;
    /// Runs after an answer was read into a new record for a reader.
    virtual void OnCreated() {}
    /// Whole seconds during which the same path and verb are refused again.
    virtual int GetRateLimit() const { return DEFAULT_RATE_LIMIT; }

    /// The analytics echo, lower-cased, through the settings' analytics handler. True when an event was sent.
    bool TrackServerResponseEvent(bool success, const base::Json& answer) const;
};

/// A query whose described fields, in order, become the text after the "?".
class GetQuery : public base::Object {
public:
    static void Describe(base::TypeBuilder<GetQuery>& /*type*/) {}

    /// "name=value" for each field, joined by "&". Values are escaped only where they would change the address.
    virtual std::string GetAsUrl() const;
};

/// A GET resource and its answer.
class ServerGet : public ServerData {
public:
    static void Describe(base::TypeBuilder<ServerGet>& type) { type.Base<ServerData>(); }

    /// The query sent when the caller gives none; null for none.
    virtual base::Shared<::GetQuery> GetQuery() const { return nullptr; }
    /// Arrives once `GetRequestURL` holds all that it needs. The data manager takes a resource's path once, at its
    /// first fetch, and waits for this before it; most paths are ready at once.
    virtual base::Future<bool> PathReady() const {
        base::Future<bool> ready;
        ready.Complete(true);
        return ready;
    }
    /// Whether the record is a list, for views that show one.
    virtual const std::vector<ServerDataBaseClass*>* GetObjectArray() const { return nullptr; }
};

class ServerGetParamsBase : public ServerGet {
public:
    static void Describe(base::TypeBuilder<ServerGetParamsBase>& type) { type.Base<ServerGet>(); }
};

/// One element of a list answer.
class ServerGetListItem : public ServerDataBaseClass {
public:
    static void Describe(base::TypeBuilder<ServerGetListItem>& type) {
        type.Base<ServerDataBaseClass>().Field("id", &ServerGetListItem::id);
    }

    std::string GetID() const override { return id; }
    virtual void OnCreatedOrRefreshed() = 0;

    std::string id;
};

class IGetList {
public:
    virtual ~IGetList() = default;
    virtual std::vector<ServerDataBaseClass*> GetObjectList() = 0;
    virtual std::string GetID() const = 0;
};

/// A resource whose answer is a list; a bare array answer is read as {"list": array}.
class ServerGetListBase : public ServerGet, public IGetList {
public:
    static void Describe(base::TypeBuilder<ServerGetListBase>& type) { type.Base<ServerGet>(); }

    std::string GetID() const override { return ServerDataBaseClass::GetID(); }
};

template <class T>
    requires std::derived_from<T, ServerGetListItem> && std::default_initializable<T>
class ServerGetList : public ServerGetListBase {
public:
    static void Describe(base::TypeBuilder<ServerGetList>& type) {
        type.template Base<ServerGetListBase>().Field("list", &ServerGetList::list);
    }

    virtual std::vector<T>& GetList() { return list; }
    std::vector<ServerDataBaseClass*> GetObjectList() override {
        std::vector<ServerDataBaseClass*> objects;
        for (T& item : GetList()) objects.push_back(&item);
        return objects;
    }

    std::vector<T> list;
};

/// A POST request. Its default body holds every described field as text, in order.
class ServerPost : public ServerData {
public:
    static void Describe(base::TypeBuilder<ServerPost>& type) { type.Base<ServerData>(); }

    virtual base::Json GetRequestBody();

    bool IncludeGameId() const { return _useGameID; }
    /// Keeps the sender from adding "gameId" to the body.
    void DontUseGameID() { _useGameID = false; }
    /// {"gameId": the settings' game id}.
    static base::Json GameId();

private:
    bool _useGameID = true;
};

/// A post that is sent with a one-time signature, fetched first from its path followed by "/request".
class ServerPostSigned : public ServerPost {
public:
    static void Describe(base::TypeBuilder<ServerPostSigned>& type) { type.Base<ServerPost>(); }
};

/// A PUT request: a path and no body.
class ServerPut : public ServerData {
public:
    static void Describe(base::TypeBuilder<ServerPut>& type) { type.Base<ServerData>(); }
};

/// The answer to a signed post's key request.
class ServerGetSignerBase : public ServerGet {
public:
    static void Describe(base::TypeBuilder<ServerGetSignerBase>& type) {
        type.Base<ServerGet>().Field("key", &ServerGetSignerBase::key);
    }

    /// Sets "signature" to the key (null when the answer held none), and "gameId" when it is missing or empty.
    base::Json Sign(base::Json body) const;

    std::optional<std::string> key;  ///< The one-time signature; a secret, never logged.
};

template <class T>
    requires std::derived_from<T, ServerPost>
class ServerGetSigner : public ServerGetSignerBase {
public:
    static void Describe(base::TypeBuilder<ServerGetSigner>& type) { type.template Base<ServerGetSignerBase>(); }

    std::string GetRequestURL() const override { return T().GetRequestURL() + "/request"; }
};
