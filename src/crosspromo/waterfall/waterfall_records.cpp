/*
 * Lists, for each record of the server protocol, the JSON keys and the members they stand for. A
 * query is written through these descriptions and an answer is read through them, nested records
 * through their own, so one list serves both directions. The keys are a contract with the server:
 * a member can be renamed freely in C++, but its string must stay. A new member needs a line here
 * as well as its declaration, at the same place in the order.
 */
#include "crosspromo/waterfall/waterfall_records.h"

#include "service_layer/json/json.h"

namespace Tessel::CrossPromo {

void CrossPromoScreenResolution::Describe(base::TypeBuilder<CrossPromoScreenResolution>& type) {
    type.Field("width", &CrossPromoScreenResolution::width).Field("height", &CrossPromoScreenResolution::height);
}

void CrossPromoWaterfallQuery::Describe(base::TypeBuilder<CrossPromoWaterfallQuery>& type) {
    using Query = CrossPromoWaterfallQuery;
    // `idfv`, `gaid` and `userAgent` are optional members, so they go out as null until someone
    // sets them; BuildQuery leaves all three unset.
    type.Field("productId", &Query::productId)
        .Field("idfa", &Query::idfa)
        .Field("idfv", &Query::idfv)
        .Field("gaid", &Query::gaid)
        .Field("userCountry", &Query::userCountry)
        .Field("userRegion", &Query::userRegion)
        .Field("resolution", &Query::resolution)
        .Field("osType", &Query::osType)
        .Field("osVersion", &Query::osVersion)
        .Field("deviceMemory", &Query::deviceMemory)
        .Field("userAgent", &Query::userAgent)
        .Field("supportedClickTargets", &Query::supportedClickTargets)
        .Field("adUnits", &Query::adUnits);
}

void QueueAsset::Describe(base::TypeBuilder<QueueAsset>& type) {
    // `adUnitFormat` belongs to the single asset, so one promoted game can carry assets of several
    // formats in the same list.
    type.Field("url", &QueueAsset::url)
        .Field("adUnitFormat", &QueueAsset::adUnitFormat)
        .Field("assetId", &QueueAsset::assetId)
        .Field("originalName", &QueueAsset::originalName);
}

void CrossPromoAndroidTarget::Describe(base::TypeBuilder<CrossPromoAndroidTarget>& type) {
    // One shape serves Google Play, Amazon and Samsung. Nothing in the record tells which store it
    // is; that follows only from the key it stands under in the click targets.
    type.Field("url", &CrossPromoAndroidTarget::url)
        .Field("useDefaultPage", &CrossPromoAndroidTarget::useDefaultPage)
        .Field("bundleId", &CrossPromoAndroidTarget::bundleId)
        .Field("utmSource", &CrossPromoAndroidTarget::utmSource);
}

void CrossPromoClickTarget::AppStore::Describe(base::TypeBuilder<AppStore>& type) {
    // Unlike the Android stores, this one is identified by `appleId` and `productPageId` and has
    // no bundle id or UTM source.
    type.Field("url", &AppStore::url)
        .Field("useDefaultPage", &AppStore::useDefaultPage)
        .Field("appleId", &AppStore::appleId)
        .Field("productPageId", &AppStore::productPageId);
}

void CrossPromoClickTarget::Web::Describe(base::TypeBuilder<Web>& type) { type.Field("url", &Web::url); }

void CrossPromoClickTarget::Describe(base::TypeBuilder<CrossPromoClickTarget>& type) {
    // `appStore` and `web` are plain members, so leaving them out of an answer gives empty texts.
    // The three Android stores are optional, and ChooseStoreTarget depends on telling an absent
    // store from an empty one.
    type.Field("appStore", &CrossPromoClickTarget::appStore)
        .Field("web", &CrossPromoClickTarget::web)
        .Field("googlePlay", &CrossPromoClickTarget::googlePlay)
        .Field("amazonStore", &CrossPromoClickTarget::amazonStore)
        .Field("samsungStore", &CrossPromoClickTarget::samsungStore);
}

void CrossPromoAnalytics::Tracker::Describe(base::TypeBuilder<Tracker>& type) {
    type.Field("uri", &Tracker::uri).Field("method", &Tracker::method);
}

void CrossPromoAnalytics::Describe(base::TypeBuilder<CrossPromoAnalytics>& type) {
    // Both lists hold the same kind of tracker; the key alone says which event it belongs to.
    type.Field("onClick", &CrossPromoAnalytics::onClick).Field("onImpression", &CrossPromoAnalytics::onImpression);
}

void QueueItem::Describe(base::TypeBuilder<QueueItem>& type) {
    // `clickTargets` and `clickTarget` are separate keys one letter apart: the first is an object
    // of stores, the second a plain text.
    type.Field("productName", &QueueItem::productName)
        .Field("productId", &QueueItem::productId)
        .Field("assets", &QueueItem::assets)
        .Field("clickTargets", &QueueItem::clickTargets)
        .Field("analytics", &QueueItem::analytics)
        .Field("clickTarget", &QueueItem::clickTarget);
}

void CrossPromoQueue::Describe(base::TypeBuilder<CrossPromoQueue>& type) {
    // `adUnit` is matched as text, so it has to agree with the names from GetAdUnitTypeString.
    type.Field("adUnit", &CrossPromoQueue::adUnit).Field("queue", &CrossPromoQueue::queue);
}

void CrossPromoWaterfallResponse::Describe(base::TypeBuilder<CrossPromoWaterfallResponse>& type) {
    type.Field("productId", &CrossPromoWaterfallResponse::productId)
        .Field("queues", &CrossPromoWaterfallResponse::queues);
}

void MoreGamesClickInfos::Describe(base::TypeBuilder<MoreGamesClickInfos>& type) {
    // The two maps are independent. A bundle id may have click targets but no analytics, or the
    // reverse, so finding it in one doesn't promise an entry in the other.
    type.Field("htmlUrl", &MoreGamesClickInfos::htmlUrl)
        .Field("clickTargets", &MoreGamesClickInfos::clickTargets)
        .Field("analytics", &MoreGamesClickInfos::analytics);
}

void SignRequest::Describe(base::TypeBuilder<SignRequest>& type) {
    // `fidelityType` is a 16-bit unsigned number and is written as a number, while `apiVersion` is
    // text.
    type.Field("promotedAppId", &SignRequest::promotedAppId)
        .Field("sourceAppId", &SignRequest::sourceAppId)
        .Field("adUnit", &SignRequest::adUnit)
        .Field("apiVersion", &SignRequest::apiVersion)
        .Field("fidelityType", &SignRequest::fidelityType);
}

// Goes through the description above, so the text has exactly the keys listed there.
std::string SignRequest::ToString() const { return Json::SerializeToString(*this); }

void SignResponse::Describe(base::TypeBuilder<SignResponse>& type) {
    // `sourceAppId` is the key for what the interface calls PromotingAppId.
    // `adNetworkSourceIdentifier` has no accessor in the class and is reached only as a member.
    type.Field("promotedAppId", &SignResponse::promotedAppId)
        .Field("sourceAppId", &SignResponse::sourceAppId)
        .Field("nonce", &SignResponse::nonce)
        .Field("signature", &SignResponse::signature)
        .Field("campaignId", &SignResponse::campaignId)
        .Field("timestamp", &SignResponse::timestamp)
        .Field("adNetworkSourceIdentifier", &SignResponse::adNetworkSourceIdentifier);
}

void PayloadBase::Describe(base::TypeBuilder<PayloadBase>& type) {
    // `idfv` is a plain text here, so an unset one is empty rather than null as in the query.
    type.Field("idfa", &PayloadBase::idfa).Field("idfv", &PayloadBase::idfv).Field("appId", &PayloadBase::appId);
}

void EventPayload::Describe(base::TypeBuilder<EventPayload>& type) {
    // Takes in the identifying fields of the base first, so a report stays one flat object instead
    // of nesting them.
    type.Base<PayloadBase>()
        .Field("eventType", &EventPayload::eventType)
        .Field("adUnitType", &EventPayload::adUnitType)
        .Field("promotedAppName", &EventPayload::promotedAppName)
        .Field("promotedAppId", &EventPayload::promotedAppId)
        .Field("promotedAppType", &EventPayload::promotedAppType)
        .Field("clickTrackingUrl", &EventPayload::clickTrackingUrl)
        .Field("assetUrl", &EventPayload::assetUrl);
}

}  // namespace Tessel::CrossPromo
