/*
 * Names the fields of a queue entry and of a shown ad for the type builder, makes the record of a
 * shown ad out of queue data, and writes that record as one line of text. The store fields that
 * both records inherit are listed by hand in each description and again in the text, so a field
 * added to `StoreTarget` appears in none of them until it is added there.
 */
#include "crosspromo/ad_records.h"

#include "base/text/strings.h"
#include "crosspromo/downloads/ad_data.h"

namespace Tessel::CrossPromo {
namespace {

// Each piece brings its own ", ", so a finished text ends with one after its last field.
void AddText(std::string& out, std::string_view name, const std::string& value) {
    out += fmt::format("{}: {}, ", name, value);
}

// Unlike a text, a list has no colon after its name: two values a and b under the name urls give
// "urls [ a, b], ".
void AddList(std::string& out, std::string_view name, const std::vector<std::string>& values) {
    out += fmt::format("{} [ {}], ", name, base::Join(values, ", "));
}

}  // namespace

// The two records list the fields they share in their own order, which is that of their JSON.

void WaterfallEntry::Describe(base::TypeBuilder<WaterfallEntry>& type) {
    // The store fields stand flat among the entry's own. `&WaterfallEntry::storeUrl` and its like
    // are, by the rules of C++, pointers to members of `StoreTarget`, so `Field` has to take a
    // pointer to a base's member as well.
    type.Field("internalId", &WaterfallEntry::internalId)
        .Field("targetPlacement", &WaterfallEntry::targetPlacement)
        .Field("hostAssetUrl", &WaterfallEntry::hostAssetUrl)
        .Field("contentAssetsUrl", &WaterfallEntry::contentAssetsUrl)
        .Field("displayName", &WaterfallEntry::displayName)
        .Field("creationId", &WaterfallEntry::creationId)
        .Field("mediaType", &WaterfallEntry::mediaType)
        .Field("appStoreProductPageId", &WaterfallEntry::appStoreProductPageId)
        .Field("appStoreId", &WaterfallEntry::appStoreId)
        .Field("alternativeClickUrl", &WaterfallEntry::alternativeClickUrl)
        .Field("bundleId", &WaterfallEntry::bundleId)
        .Field("vendorBundleId", &WaterfallEntry::vendorBundleId)
        .Field("useDefaultPage", &WaterfallEntry::useDefaultPage)
        .Field("storeUrl", &WaterfallEntry::storeUrl)
        .Field("webUrl", &WaterfallEntry::webUrl)
        .Field("utmSource", &WaterfallEntry::utmSource)
        .Field("impressionUrls", &WaterfallEntry::impressionUrls)
        .Field("clickUrls", &WaterfallEntry::clickUrls);
}

// Several names differ from those of a queue entry for the same matter, such as
// "clickTrackingUrls" here and "clickUrls" there, so the two descriptions can't stand in for each
// other. The two "already" flags are described as well and travel with the record.
void DisplayedAdInfo::Describe(base::TypeBuilder<DisplayedAdInfo>& type) {
    type.Field("placementIdentifier", &DisplayedAdInfo::placementIdentifier)
        .Field("creationId", &DisplayedAdInfo::creationId)
        .Field("promotedAppId", &DisplayedAdInfo::promotedAppId)
        .Field("promotedAppName", &DisplayedAdInfo::promotedAppName)
        .Field("clickTrackingUrls", &DisplayedAdInfo::clickTrackingUrls)
        .Field("impressionTrackingUrls", &DisplayedAdInfo::impressionTrackingUrls)
        .Field("promotedMediaType", &DisplayedAdInfo::promotedMediaType)
        .Field("appStoreProductPageId", &DisplayedAdInfo::appStoreProductPageId)
        .Field("alternativeClickUrl", &DisplayedAdInfo::alternativeClickUrl)
        .Field("bundleId", &DisplayedAdInfo::bundleId)
        .Field("vendorBundleId", &DisplayedAdInfo::vendorBundleId)
        .Field("appStoreId", &DisplayedAdInfo::appStoreId)
        .Field("useDefaultPage", &DisplayedAdInfo::useDefaultPage)
        .Field("storeUrl", &DisplayedAdInfo::storeUrl)
        .Field("webUrl", &DisplayedAdInfo::webUrl)
        .Field("utmSource", &DisplayedAdInfo::utmSource)
        .Field("alreadyClicked", &DisplayedAdInfo::alreadyClicked)
        .Field("alreadyImpressed", &DisplayedAdInfo::alreadyImpressed);
}

// Texts and lists are copied, so the record doesn't depend on `adData` afterwards. The placement
// comes from the caller, and both "already" flags keep their default of false: a new record counts
// as neither clicked nor impressed.
DisplayedAdInfo DisplayedAdInfo::FromAdData(const AdData& adData, const std::string& placement) {
    DisplayedAdInfo info;
    info.placementIdentifier = placement;
    info.creationId = adData.creationId;
    info.promotedAppId = adData.internalIdentifier;
    info.promotedAppName = adData.name;
    info.clickTrackingUrls = adData.clickUrls;
    info.impressionTrackingUrls = adData.impressionUrls;
    info.promotedMediaType = adData.mediaType;
    // The cast picks the assignment of the base part alone, which copies the nine store fields at
    // once and leaves those set above as they are. A field added to `StoreTarget` is carried over
    // here without a change.
    static_cast<StoreTarget&>(info) = adData;
    return info;
}

// Keeps the order of `Describe`, though nothing but care ties the two lists together.
std::string DisplayedAdInfo::ToString() const {
    std::string out;
    AddText(out, "placementIdentifier", placementIdentifier);
    AddText(out, "creationId", creationId);
    AddText(out, "promotedAppId", promotedAppId);
    AddText(out, "promotedAppName", promotedAppName);
    AddList(out, "clickTrackingUrls", clickTrackingUrls);
    AddList(out, "impressionTrackingUrls", impressionTrackingUrls);
    AddText(out, "promotedMediaType", promotedMediaType);
    AddText(out, "appStoreProductPageId", appStoreProductPageId);
    AddText(out, "alternativeClickUrl", alternativeClickUrl);
    AddText(out, "bundleId", bundleId);
    AddText(out, "vendorBundleId", vendorBundleId);
    AddText(out, "appStoreId", appStoreId);
    AddText(out, "useDefaultPage", useDefaultPage ? "True" : "False");
    AddText(out, "storeUrl", storeUrl);
    AddText(out, "webUrl", webUrl);
    AddText(out, "utmSource", utmSource);
    AddText(out, "alreadyClicked", alreadyClicked ? "True" : "False");
    AddText(out, "alreadyImpressed", alreadyImpressed ? "True" : "False");
    return out;
}

}  // namespace Tessel::CrossPromo
