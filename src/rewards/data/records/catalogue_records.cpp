/*
 * Describes the catalogue records for reflection and implements the two searches over their lists.
 * The described names decide which JSON keys fill which members, and nested records such as the
 * countries of a deal are read through their own Describe. The searches work on whatever the last
 * read left in the vectors and request nothing themselves.
 */
#include "rewards/data/records/catalogue_records.h"

#include <algorithm>

void EarnItem::Country::Describe(base::TypeBuilder<Country>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &Country::id)
        .Field("code", &Country::code)
        .Field("name", &Country::name);
}

// A key that is absent from a deal leaves its member at the default from the header, such as 0 for
// `networkEpc` or false for `completed`. A new member needs a line here before an answer can fill
// it.
void EarnItem::Describe(base::TypeBuilder<EarnItem>& type) {
    type.Base<ServerGetListItem>()
        .Field("storeId", &EarnItem::storeId)
        .Field("trackingType", &EarnItem::trackingType)
        .Field("currencyNameSingular", &EarnItem::currencyNameSingular)
        .Field("currencyNamePlural", &EarnItem::currencyNamePlural)
        .Field("networkEpc", &EarnItem::networkEpc)
        .Field("icon", &EarnItem::icon)
        .Field("name", &EarnItem::name)
        .Field("trackingUrl", &EarnItem::trackingUrl)
        .Field("instructions", &EarnItem::instructions)
        .Field("disclaimer", &EarnItem::disclaimer)
        .Field("description", &EarnItem::description)
        .Field("shortDescription", &EarnItem::shortDescription)
        .Field("category1", &EarnItem::category1)
        .Field("category2", &EarnItem::category2)
        .Field("amount", &EarnItem::amount)
        .Field("startDateTime", &EarnItem::startDateTime)
        .Field("endDateTime", &EarnItem::endDateTime)
        .Field("isMultiReward", &EarnItem::isMultiReward)
        .Field("countries", &EarnItem::countries)
        .Field("devices", &EarnItem::devices)
        .Field("cellular", &EarnItem::cellular)
        .Field("wifi", &EarnItem::wifi)
        .Field("android", &EarnItem::android)
        .Field("ios", &EarnItem::ios)
        .Field("web", &EarnItem::web)
        .Field("completed", &EarnItem::completed);
}

// Reading an answer touches the fields only; the getters registered beside them play no part in
// it.
void FAQData::Describe(base::TypeBuilder<FAQData>& type) {
    type.Base<ServerGetListItem>()
        .Field("question", &FAQData::question)
        .Field("answer", &FAQData::answer)
        .Field("description", &FAQData::description)
        .Field("status", &FAQData::status)
        .Field("category", &FAQData::category)
        .Method("Get_question", &FAQData::Get_question)
        .Method("Get_answer", &FAQData::Get_answer)
        .Method("Get_description", &FAQData::Get_description)
        .Method("Get_status", &FAQData::Get_status)
        .Method("Get_category", &FAQData::Get_category);
}

// The entries are expected under "faqs", so the answer has to be an object. A bare array would be
// wrapped under "list", which is not a key described here.
void FAQList::Describe(base::TypeBuilder<FAQList>& type) {
    type.Base<ServerGetListBase>().Field("faqs", &FAQList::faqs).Field("totalFaqs", &FAQList::totalFaqs);
}

void GamesListQuery::Describe(base::TypeBuilder<GamesListQuery>& type) {
    type.Base<GetQuery>().Field("limit", &GamesListQuery::limit);
}

void AllGamesList::Describe(base::TypeBuilder<AllGamesList>& type) {
    type.Base<ServerGetListBase>().Field("games", &AllGamesList::games);
}

// Returns copies in their original order, so changing the result does not alter `games`. The type
// must match exactly: for native, instant, native, NativeGames gives the first and third. No match
// gives an empty vector.
std::vector<TavraSDK::GameData> AllGamesList::OfType(std::string_view type) const {
    std::vector<TavraSDK::GameData> chosen;
    std::ranges::copy_if(games, std::back_inserter(chosen), [&](const auto& game) { return game.type == type; });
    return chosen;
}

// Scans from the front and stops at the first match, so duplicates do no harm and an empty list
// gives false.
bool UserGameplayDataList::Get_HasID(std::string_view id) const {
    return std::ranges::any_of(list, [&](const auto& item) { return item.GetID() == id; });
}
