/*
 * Tells the type system the field and method names of the game, play time, loot box, reward and
 * NFT records, and implements what a game record does on screen. Each Describe chains onto its
 * base class and binds a text name to a member. GameData picks a store link by platform, looks
 * itself up in the stored play records and hands its picture links to AssignTextureToRawImage. A
 * click on a subscribed button raises OnClickPlayGame, and with it the handlers added through
 * SubscribeEvent_PlayGame.
 */
#include "rewards/data/records/game_records.h"

#include "base/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "rewards/data/records/catalogue_records.h"
#include "rewards/data/user_data_manager.h"

namespace TavraSDK {

// The text and the member pointer are independent, so renaming a C++ member leaves the described
// name as it was. This record lists its own id, which GameData takes from its base class instead.
void GamesData::Describe(base::TypeBuilder<GamesData>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &GamesData::id)
        .Field("name", &GamesData::name)
        .Field("description", &GamesData::description)
        .Field("imageUrl", &GamesData::imageUrl)
        .Field("iconUrl", &GamesData::iconUrl)
        .Field("url", &GamesData::url)
        .Field("gifUrl", &GamesData::gifUrl)
        .Field("videoUrl", &GamesData::videoUrl)
        .Field("appleUrl", &GamesData::appleUrl)
        .Field("androidUrl", &GamesData::androidUrl)
        .Field("type", &GamesData::type)
        .Field("rewardMultiplier", &GamesData::rewardMultiplier)
        .Field("offerwallReward", &GamesData::offerwallReward)
        .Field("offerwallTime", &GamesData::offerwallTime);
}

// The two platform checks are static and so have no object parameter; the lambdas accept a
// GameData and ignore it, which gives them the same call shape as the member functions. GetLink is
// reachable by name through Get_Url, while OnClickPlayGame has no entry and is used from C++ only
// through the subscribe methods or the member itself.
void GameData::Describe(base::TypeBuilder<GameData>& type) {
    type.Base<ServerGetListItem>()
        .Field("name", &GameData::name)
        .Field("description", &GameData::description)
        .Field("url", &GameData::url)
        .Field("imageUrl", &GameData::imageUrl)
        .Field("iconUrl", &GameData::iconUrl)
        .Field("gifUrl", &GameData::gifUrl)
        .Field("videoUrl", &GameData::videoUrl)
        .Field("appleUrl", &GameData::appleUrl)
        .Field("androidUrl", &GameData::androidUrl)
        .Field("type", &GameData::type)
        .Field("iosId", &GameData::iosId)
        .Field("rewardMultiplier", &GameData::rewardMultiplier)
        .Field("offerwallReward", &GameData::offerwallReward)
        .Field("offerwallTime", &GameData::offerwallTime)
        .Method("Get_Url", &GameData::Get_Url)
        .Method("Get_IsAndroidDevice", [](GameData&) { return GameData::Get_IsAndroidDevice(); })
        .Method("Get_IsAppleDevice", [](GameData&) { return GameData::Get_IsAppleDevice(); })
        .Method("Get_IsInstalled", &GameData::Get_IsInstalled)
        .Method("Get_IsAndroidDevice_NotInstalled", &GameData::Get_IsAndroidDevice_NotInstalled)
        .Method("Get_IsAppleDevice_NotInstalled", &GameData::Get_IsAppleDevice_NotInstalled)
        .Method("Get_GameNameString", &GameData::Get_GameNameString)
        .Method("Get_GameDescriptionString", &GameData::Get_GameDescriptionString)
        .Method("Get_GIFOrImageURL", &GameData::Get_GIFOrImageURL)
        .Method("Get_AssignImageOrGIF", &GameData::Get_AssignImageOrGIF)
        .Method("Get_AssignImage", &GameData::Get_AssignImage)
        .Method("Get_AssignIcon", &GameData::Get_AssignIcon)
        .Method("SubscribeButton_PlayGame", &GameData::SubscribeButton_PlayGame);
}

// The editor counts as an Android device, so there GetLink returns androidUrl and
// Get_IsAndroidDevice_NotInstalled can be true.
bool GameData::Get_IsAndroidDevice() { return base::Platform::isAndroid() || base::Platform::isEditor(); }

bool GameData::Get_IsAppleDevice() { return base::Platform::isIPhone(); }

// Android is tested first, and with it the editor; appleUrl is reached only when that test fails.
// The plain url field is not used here, although Get_Url returns this result.
std::string GameData::GetLink() const {
    if (Get_IsAndroidDevice()) return androidUrl;
    if (Get_IsAppleDevice()) return appleUrl;
    return "";
}

// Installed here means that a play record with this game's id is stored; the device itself is not
// asked. The null test must come first, because GetCurrentData may give nothing and the lookup
// would then go through a null pointer.
bool GameData::Get_IsInstalled() const {
    const auto played = API::UserDataManager::GetCurrentData<UserGameplayDataList>();
    return played && played->Get_HasID(id);
}

// The animated picture wins when there is one: with gifUrl "a.gif" and imageUrl "b.png" the image
// gets "a.gif", and with an empty gifUrl it gets "b.png".
void GameData::Get_AssignImageOrGIF(engine::RawImage& image) const {
    AssignTextureToRawImage(Get_GIFOrImageURL(), image);
}

void GameData::Get_AssignImage(engine::RawImage& image) const { AssignTextureToRawImage(imageUrl, image); }

void GameData::Get_AssignIcon(engine::RawImage& image) const { AssignTextureToRawImage(iconUrl, image); }

// The copy is made at subscription, so later changes to this record's fields do not show in what
// the handlers receive. The lambda is mutable because Raise passes the copy on as a non-const
// reference.
void GameData::SubscribeButton_PlayGame(engine::Button& button) {
    // The button may outlive this record: it raises a copy's event list, which shares the handlers.
    SubscribeButtonToEvent(button, [game = *this]() mutable { game.OnClickPlayGame.Raise(game); });
}

// Handlers get a GameData reference; after a button click it refers to the copy held by the
// button, not to the record in the list, so changes made through it do not reach the list.
void GameData::SubscribeEvent_PlayGame(base::Action<GameData&> event) { OnClickPlayGame.Add(std::move(event)); }

// The record's GetID returns gameId, so it is identified by the game it belongs to and not by an
// id of its own.
void GamePlayData::Describe(base::TypeBuilder<GamePlayData>& type) {
    type.Base<ServerGetListItem>()
        .Field("gameId", &GamePlayData::gameId)
        .Field("totalPlayTime", &GamePlayData::totalPlayTime)
        .Field("verifiedPlayTime", &GamePlayData::verifiedPlayTime)
        .Field("unverfiedPlayTime", &GamePlayData::unverfiedPlayTime)
        .Field("dailyPlayTime", &GamePlayData::dailyPlayTime)
        .Field("lastClaim", &GamePlayData::lastClaim)
        .Field("claimed", &GamePlayData::claimed)
        .Field("userId", &GamePlayData::userId)
        .Field("createdAt", &GamePlayData::createdAt)
        .Field("updatedAt", &GamePlayData::updatedAt);
}

// BoxType and OpenCost start with a capital in the text as in the member, unlike the other names
// here.
void LootBoxData::Describe(base::TypeBuilder<LootBoxData>& type) {
    type.Base<ServerGetListItem>()
        .Field("BoxType", &LootBoxData::BoxType)
        .Field("amountAvailable", &LootBoxData::amountAvailable)
        .Field("OpenCost", &LootBoxData::OpenCost)
        .Field("createdAt", &LootBoxData::createdAt)
        .Field("updatedAt", &LootBoxData::updatedAt);
}

// The displayed and the actual probability are separate fields, and nothing here derives one from
// the other or keeps them equal.
void Reward::Describe(base::TypeBuilder<Reward>& type) {
    type.Base<ServerGetListItem>()
        .Field("name", &Reward::name)
        .Field("displayedProbability", &Reward::displayedProbability)
        .Field("probability", &Reward::probability)
        .Field("rewardAmount", &Reward::rewardAmount)
        .Field("lootBoxId", &Reward::lootBoxId)
        .Field("iconUrl", &Reward::iconUrl)
        .Field("createdAt", &Reward::createdAt)
        .Field("updatedAt", &Reward::updatedAt);
}

// The prize is held by value as a complete Reward, so this record stays valid without the list the
// prize came from.
void LootBoxReward::Describe(base::TypeBuilder<LootBoxReward>& type) {
    type.Base<ServerDataBaseClass>().Field("reward", &LootBoxReward::reward);
}

// dateReserved is a number, unlike the createdAt and updatedAt texts of the other records.
void NFTData::Describe(base::TypeBuilder<NFTData>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("name", &NFTData::name)
        .Field("mintkey", &NFTData::mintkey)
        .Field("dateReserved", &NFTData::dateReserved)
        .Field("blockchain", &NFTData::blockchain)
        .Field("tokenId", &NFTData::tokenId)
        .Field("displayName", &NFTData::displayName)
        .Field("description", &NFTData::description)
        .Field("claimed", &NFTData::claimed);
}

}  // namespace TavraSDK
