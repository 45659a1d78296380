#pragma once

#include <string>

#include "base/event.h"
#include "rewards/data/server_data.h"

namespace engine {
class RawImage;
}

// The shapes of the platform's games, play records and loot boxes, which other records list.

namespace TavraSDK {

/// A game of the platform as the player's own list gives it.
struct GamesData : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<GamesData>& type);

    std::string id, name, description, imageUrl, iconUrl, url, gifUrl, videoUrl, appleUrl, androidUrl, type;
    float rewardMultiplier = 0;
    float offerwallReward = 0;
    float offerwallTime = 0;
};

/// A game of the platform's catalogue.
class GameData : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<GameData>& type);

    /// The store link of the running platform; empty where there is none.
    std::string GetLink() const override;
    std::string Get_Url() const { return GetLink(); }
    static bool Get_IsAndroidDevice();
    static bool Get_IsAppleDevice();
    /// Whether the stored play records hold this game; false when none are stored.
    bool Get_IsInstalled() const;
    bool Get_IsAndroidDevice_NotInstalled() const { return Get_IsAndroidDevice() && !Get_IsInstalled(); }
    bool Get_IsAppleDevice_NotInstalled() const { return Get_IsAppleDevice() && !Get_IsInstalled(); }
    std::string Get_GameNameString() const { return name; }
    std::string Get_GameDescriptionString() const { return description; }
    std::string Get_GIFOrImageURL() const { return gifUrl.empty() ? imageUrl : gifUrl; }
    void Get_AssignImageOrGIF(engine::RawImage& image) const;
    void Get_AssignImage(engine::RawImage& image) const;
    void Get_AssignIcon(engine::RawImage& image) const;
    void SubscribeButton_PlayGame(engine::Button& button);
    void SubscribeEvent_PlayGame(base::Action<GameData&> event);
    void OnCreatedOrRefreshed() override {}

    std::string name, description, url, imageUrl, iconUrl, gifUrl, videoUrl, appleUrl, androidUrl, type, iosId;
    float rewardMultiplier = 0;
    float offerwallReward = 0;
    float offerwallTime = 0;
    base::Event<GameData&> OnClickPlayGame;
};

/// The player's play record of one game.
class GamePlayData : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<GamePlayData>& type);

    std::string GetID() const override { return gameId; }
    void OnCreatedOrRefreshed() override {}

    std::string gameId;
    float totalPlayTime = 0;
    float verifiedPlayTime = 0;
    float unverfiedPlayTime = 0;
    float dailyPlayTime = 0;
    std::string lastClaim;
    bool claimed = false;
    std::string userId, createdAt, updatedAt;
};

class LootBoxData : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<LootBoxData>& type);
    void OnCreatedOrRefreshed() override {}

    std::string BoxType;
    int amountAvailable = 0;
    float OpenCost = 0;
    std::string createdAt, updatedAt;
};

/// One prize a loot box can hold.
class Reward : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<Reward>& type);
    void OnCreatedOrRefreshed() override {}

    std::string name;
    float displayedProbability = 0;
    float probability = 0;
    float rewardAmount = 0;
    std::string lootBoxId, iconUrl, createdAt, updatedAt;
};

struct LootBoxReward : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<LootBoxReward>& type);
    Reward reward;
};

struct NFTData : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<NFTData>& type);

    std::string name, mintkey;
    double dateReserved = 0;
    std::string blockchain, tokenId, displayName, description;
    bool claimed = false;
};

}  // namespace TavraSDK
