/*
 * Starts the social client once the advertising identifier's status is settled, and passes the
 * game's calls on to it. OnInitialize subscribes to the consent and client events, then starts the
 * client or waits for a status; several paths may end in InitializeSdk, where _initStarted lets
 * one through. OnInitComplete applies the consents, activates the app and sends the events held in
 * _eventsQueue. Answers return to callers through AsRecord as typed records.
 */
#include "service_layer/services/social/facebook_service.h"

#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"
#include "service_layer/services/host/engine_host_service.h"

namespace Tessel::Facebook {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

constexpr const char* NAME = "FacebookService";

sdk::ISocialSdk& Sdk() { return sdk::Get<sdk::ISocialSdk>(); }

// Adapts a callback that wants a typed record to the client's raw answer. An empty callback is
// allowed, and then no record is built and no body is parsed. The record is a temporary that ends
// when the callback returns, so the callee must copy what it keeps.
template <class Record>
sdk::ISocialSdk::Answered AsRecord(base::Action<const Record&> callback) {
    return [callback = std::move(callback)](const sdk::SocialAnswer& answer) {
        if (callback) callback(Record(answer));
    };
}

}  // namespace

void IFacebookService::Describe(base::TypeBuilder<IFacebookService>& type) { DescribeIdentifying(type); }

// Each string pairs a member with its name in the type description, so a new setting has to be
// added here as well as to the class.
void FacebookConfigNode::Describe(base::TypeBuilder<FacebookConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("appId", &FacebookConfigNode::appId)
        .Field("displayName", &FacebookConfigNode::displayName)
        .Field("clientToken", &FacebookConfigNode::clientToken)
        .Field("initializeAutomatically", &FacebookConfigNode::initializeAutomatically)
        .Field("cookie", &FacebookConfigNode::cookie)
        .Field("status", &FacebookConfigNode::status)
        .Field("xfbml", &FacebookConfigNode::xfbml)
        .Field("enableContentProvider", &FacebookConfigNode::enableContentProvider);
}

void FacebookService::Describe(base::TypeBuilder<FacebookService>& type) {
    // OnInitialize takes two of these services from Core and may schedule a call on the engine
    // host, so all three have to start first.
    type.Base<CoreService, IFacebookService>().Attribute(
        StartsAfter<Privacy::IConsentService, IAdvertisingIdService, Engine::EngineHostService>());
}

void FacebookService::OnInitialize() {
    _configNode = Core::Config()->GetOwnNode<FacebookConfigNode>();
    _consent = Core::GetService<Privacy::IConsentService>();
    _advertisingId = Core::GetService<IAdvertisingIdService>();
    _consent->ConsentChanged.Add(this, &FacebookService::OnConsentChanged);
    // A failed request for consent may leave the advertising status unknown. Fetching the
    // identifier still leads to a start.
    _consent->AskForConsentFailed.Add(this, [this](const std::string& error) {
        Log::InfoFormat("{0} :: {1} :: {2}", NAME, "ConsentFailed", error);
        FetchAdvertisingId();
    });

    // The game may start the client itself, before or after us. The queue and the consents are ours either way.
    Sdk().onGameHiddenChanged.Add(this, &FacebookService::OnHideGame);
    // A client that already runs may have raised onInitialized before we could listen, so its
    // completion is handled directly. SdkInitialized is then raised during OnInitialize, and
    // whoever subscribes later must ask IsSdkInitialized instead.
    if (IsSdkInitialized()) return OnInitComplete();
    // Subscribed before any start below, and also when the start is left to the game, so that the
    // completion is heard in both cases.
    Sdk().onInitialized.Add(this, &FacebookService::OnInitComplete);

    if (!_configNode->initializeAutomatically) return;
    if (IsAdvertisingIdStatusKnown()) return InitializeSdk();
    // The check is handed to the engine host with no delay instead of running inside OnInitialize,
    // and WhileAlive ties it to this object's lifetime.
    Core::EngineHost()->InvokeAfter(base::WhileAlive(this, [this] { FetchAdvertisingIdUnlessAsked(); }), 0);
}

// Removes the handlers bound to this object, which would otherwise be called after it is gone.
// OnInitialize must have run, since it sets the two services used here.
void FacebookService::OnDeinitialize() {
    _consent->ConsentChanged.RemoveAll(this);
    _consent->AskForConsentFailed.RemoveAll(this);
    _advertisingId->ConsentStatusChanged.RemoveAll(this);
    // The client is looked up and tested, because it may already be gone at shutdown.
    if (const auto client = sdk::Find<sdk::ISocialSdk>()) {
        client->onInitialized.RemoveAll(this);
        client->onGameHiddenChanged.RemoveAll(this);
    }
}

bool FacebookService::IsSdkInitialized() const { return Sdk().IsInitialized(); }

bool FacebookService::IsLoggedIn() const { return Sdk().IsLoggedIn(); }

bool FacebookService::IsAdvertisingIdStatusKnown() const {
    return _advertisingId->GetCachedConsentStatus() != ConsentStatus::Unknown;
}

void FacebookService::InitializeSdk() {
    // The exchange reads the flag and sets it in one step, so a second call made before the client
    // has finished starting returns here.
    if (IsSdkInitialized() || std::exchange(_initStarted, true)) return;
    Sdk().Initialize({.appId = _configNode->appId,
                      .clientToken = _configNode->clientToken,
                      .cookie = _configNode->cookie,
                      .logging = Log::CanDisplayLog(Log::Severity::Info),
                      .status = _configNode->status,
                      .xfbml = _configNode->xfbml});
}

void FacebookService::InitializeSdkIfAutomatic() {
    if (_configNode->initializeAutomatically) InitializeSdk();
}

void FacebookService::OnInitComplete() {
    Log::InfoFormat("{0} :: {1}", NAME, "OnInitComplete");
    // One completion is enough: a second would activate the app and raise SdkInitialized again.
    Sdk().onInitialized.RemoveAll(this);
    _initStarted = false;
    // Consents come first, so that the activation and the queued events below go out under the
    // player's choices.
    SetLegalConsent();
    SetAdvertisingIdConsent();
    Sdk().ActivateApp();
    // Taking the queue out leaves the member empty, so no event is sent twice. Events go out in
    // the order they were logged.
    for (const FbEvent& event : std::exchange(_eventsQueue, {})) {
        Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
    }
    // Raised last, so that events logged by its listeners follow the queued ones.
    SdkInitialized.Raise();
}

// The client hides the game while its own view is on top, so hidden means a view is about to show
// and visible again means it has closed.
void FacebookService::OnHideGame(bool isHidden) {
    Log::InfoFormat("{0} :: {1} :: {2}", NAME, "OnHideGame", isHidden);
    (isHidden ? ViewWillShow : ViewClosed).Raise();
}

// Any status but Granted, Unknown included, turns automatic event logging off. The processing
// options are set to an empty list on a grant and left alone otherwise.
void FacebookService::SetLegalConsent() const {
    const ConsentStatus status = _consent->GetConsentStatus(USERCENTRICS_SERVICE_ID);
    Log::InfoFormat("{0} :: {1} :: {2}", NAME, "SetLegalConsent", status);
    if (status == ConsentStatus::Granted) Sdk().SetDataProcessingOptions({});
    Sdk().SetAutoLogAppEventsEnabled(status == ConsentStatus::Granted);
}

void FacebookService::SetAdvertisingIdConsent() const {
    const ConsentStatus status = _advertisingId->GetCachedConsentStatus();
    Log::InfoFormat("{0} :: {1} :: {2}", NAME, "SetAdvertisingIdConsent", status);
    // Unknown leaves the client's setting as it is, since the player has not yet decided either
    // way.
    if (status != ConsentStatus::Unknown) Sdk().SetAdvertiserTrackingEnabled(status == ConsentStatus::Granted);
}

// With the client running, a change is applied at once. Before that, a known advertising status
// starts it, while a legal change alone does nothing here: OnInitComplete reads the legal status
// afresh.
void FacebookService::OnConsentChanged(ConsentType type) {
    if (IsSdkInitialized()) {
        if (type == ConsentType::Legal) SetLegalConsent();
        if (type == ConsentType::AdvertisingIdentifier) SetAdvertisingIdConsent();
    } else if (type == ConsentType::AdvertisingIdentifier && IsAdvertisingIdStatusKnown()) {
        InitializeSdkIfAutomatic();
    }
}

void FacebookService::FetchAdvertisingIdUnlessAsked() {
    // Fetches when the legal question was asked but the advertising one was not. If neither was
    // asked, nothing happens yet, and a later consent event or failure moves the start along.
    if (_consent->DidAskForConsent(ConsentType::Legal) &&
        !_consent->DidAskForConsent(ConsentType::AdvertisingIdentifier)) {
        FetchAdvertisingId();
    }
}

void FacebookService::FetchAdvertisingId() {
    const auto onEnded = [this](bool success) {
        Log::InfoFormat("{0} :: {1} :: After GetAdvertisingIdInfoAsync", NAME, "FetchAdvertisingId");
        if (!success)
            Log::ErrorFormat("{0} :: {1} :: Fail to async ask for Advertising Id", NAME, "FetchAdvertisingId");
        // Success or failure, the client is started; a missing identifier does not hold it back.
        InitializeSdkIfAutomatic();
    };
    // Removing first keeps a single subscription when this method runs more than once.
    _advertisingId->ConsentStatusChanged.RemoveAll(this);
    _advertisingId->ConsentStatusChanged.Add(this, &FacebookService::OnAdvertisingIdStatusChanged);
    try {
        _advertisingId->GetAdvertisingIdInfoAsync().Then(this, [onEnded](const AdvertisingIdInfo&) { onEnded(true); });
    } catch (const std::exception&) {
        onEnded(false);
    }
}

// Handles one change and then stops listening. A running client gets the new status now; otherwise
// the start is made here and OnInitComplete passes the status on.
void FacebookService::OnAdvertisingIdStatusChanged() {
    _advertisingId->ConsentStatusChanged.RemoveAll(this);
    if (IsSdkInitialized()) return SetAdvertisingIdConsent();
    InitializeSdkIfAutomatic();
}

bool FacebookService::CheckReady(const char* operation) const {
    if (!IsSdkInitialized()) Log::WarningFormat("{0} :: {1} :: {2}", NAME, operation, FACEBOOK_NOT_INITIALIZED_MESSAGE);
    return IsSdkInitialized();
}

// A queued event also logs CheckReady's warning, so that warning does not mean the event was lost.
void FacebookService::SendOrQueue(const char* operation, FbEvent event) {
    if (!CheckReady(operation)) return _eventsQueue.push_back(std::move(event));
    Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
}

void FacebookService::LogEvent(std::string_view name, std::optional<float> valueToSum,
                               const sdk::EventParameters& parameters) {
    // The name is copied into a string because the event may wait in the queue longer than the
    // caller's text lives.
    SendOrQueue("LogEvent", {std::string(name), parameters, valueToSum});
}

void FacebookService::LogLevelEvent(std::string_view level) {
    // No value is given, so eventValue stays empty; this is different from sending zero.
    SendOrQueue("LogLevelEvent", {"fb_mobile_level_achieved", {{"fb_level", std::string(level)}}});
}

void FacebookService::LogCompletedTutorial(std::string_view contentId, bool success) {
    SendOrQueue("LogCompletedTutorial", {"fb_mobile_tutorial_completion",
                                         {{"fb_content_id", std::string(contentId)}, {"fb_success", success}}});
}

void FacebookService::LogSpentCreditsEvent(std::string_view contentId, std::string_view contentType, float totalValue) {
    const sdk::EventParameters parameters{{"fb_content_id", std::string(contentId)},
                                          {"fb_content_type", std::string(contentType)}};
    // The total travels as the event's value to sum, not among its parameters.
    SendOrQueue("LogSpentCreditsEvent", {"fb_mobile_spent_credits", parameters, totalValue});
}

// Goes straight to the client and is not queued, as FbEvent has no place for a currency. Call it
// after SdkInitialized.
void FacebookService::LogPurchase(float value, std::string_view currency, const sdk::EventParameters& parameters) {
    if (CheckReady("LogPurchase")) Sdk().LogPurchase(value, currency, parameters);
}

void FacebookService::FacebookLogin(const Permissions& permissions, bool readPermission,
                                    base::Action<const LoginResult&> callback) {
    const auto kind = readPermission ? sdk::PermissionKind::Read : sdk::PermissionKind::Publish;
    if (CheckReady("FacebookLogin")) Sdk().LogIn(permissions, kind, AsRecord(std::move(callback)));
}

void FacebookService::FacebookLogout() {
    if (CheckReady("FacebookLogout")) Sdk().LogOut();
}

void FacebookService::GraphApiCall(std::string_view query, HttpMethod method,
                                   base::Action<const GraphApiResult&> callback,
                                   const sdk::ISocialSdk::FormData& formData) {
    if (CheckReady("GraphApiCall")) Sdk().CallGraphApi(query, method, formData, AsRecord(std::move(callback)));
}

void FacebookService::ShareLink(std::string_view link, base::Action<const ShareResult&> callback) {
    if (CheckReady("ShareLink")) Sdk().ShareLink(link, "", "", AsRecord(std::move(callback)));
}

void FacebookService::Invite(std::string_view message, base::Action<const InviteResult&> callback) {
    if (CheckReady("Invite")) Sdk().AppRequest(message, AsRecord(std::move(callback)));
}

}  // namespace Tessel::Facebook
