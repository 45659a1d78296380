#pragma once

#include <string>
#include <vector>

#include "rewards/data/records/game_records.h"
#include "rewards/data/server_data.h"

// Catalogue content of the rewards server: offer-wall deals, help questions, the platform's games and the player's
// play records.

/// One offer-wall deal.
class EarnItem : public ServerGetListItem {
public:
    struct Country : ServerDataBaseClass {
        static void Describe(base::TypeBuilder<Country>& type);
        std::string id, code, name;
    };

    static void Describe(base::TypeBuilder<EarnItem>& type);
    void OnCreatedOrRefreshed() override {}

    std::string storeId, trackingType, currencyNameSingular, currencyNamePlural;
    double networkEpc = 0;  ///< Sort key of the offer wall, highest first.
    std::string icon;
    std::string name;         ///< Sent as the event's type when the player takes the deal.
    std::string trackingUrl;  ///< Opened when the player takes the deal.
    std::string instructions, disclaimer, description, shortDescription, category1, category2;
    double amount = 0;
    std::string startDateTime, endDateTime;
    bool isMultiReward = false;
    std::vector<Country> countries;
    std::vector<std::string> devices;
    bool cellular = false, wifi = false, android = false, ios = false, web = false;
    bool completed = false;
};

class FAQData : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<FAQData>& type);
    void OnCreatedOrRefreshed() override {}

    std::string Get_question() const { return question; }
    std::string Get_answer() const { return answer; }
    std::string Get_description() const { return description; }
    std::string Get_status() const { return status; }
    std::string Get_category() const { return category; }

    std::string question, answer, description, status, category;
};

/// A list answer kept in a field of another name than `list`.
template <class T>
class NamedList : public ServerGetListBase {
public:
    std::vector<ServerDataBaseClass*> GetObjectList() override {
        std::vector<ServerDataBaseClass*> objects;
        for (T& item : items()) objects.push_back(&item);
        return objects;
    }
    virtual std::vector<T>& items() = 0;
};

class FAQList : public NamedList<FAQData> {
public:
    static void Describe(base::TypeBuilder<FAQList>& type);
    std::string GetRequestURL() const override { return "faqs"; }
    std::vector<FAQData>& GetList() { return faqs; }
    std::vector<FAQData>& items() override { return faqs; }

    std::vector<FAQData> faqs;
    double totalFaqs = 0;
};

/// The default query of the game list.
class GamesListQuery : public GetQuery {
public:
    static void Describe(base::TypeBuilder<GamesListQuery>& type);
    std::string limit = "200";
};

class AllGamesList : public NamedList<TavraSDK::GameData> {
public:
    static void Describe(base::TypeBuilder<AllGamesList>& type);
    std::string GetRequestURL() const override { return "games"; }
    base::Shared<::GetQuery> GetQuery() const override { return base::MakeShared<GamesListQuery>(); }
    std::vector<TavraSDK::GameData>& GetList() { return games; }
    std::vector<TavraSDK::GameData>& items() override { return games; }

    /// The games of type "native", in answer order.
    std::vector<TavraSDK::GameData> NativeGames() const { return OfType("native"); }
    std::vector<TavraSDK::GameData> InstantGames() const { return OfType("instant"); }

    std::vector<TavraSDK::GameData> games;

private:
    std::vector<TavraSDK::GameData> OfType(std::string_view type) const;
};

class UserGameplayDataList : public ServerGetList<TavraSDK::GamePlayData> {
public:
    std::string GetRequestURL() const override { return "fetchUserGamePlayData"; }
    bool Get_HasID(std::string_view id) const;
};
