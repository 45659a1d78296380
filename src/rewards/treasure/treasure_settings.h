#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/future.h"
#include "base/reflection/type_builder.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "rewards/settings/base_container.h"

namespace TavraSDK {

class BaseTreasureSpawner;
class BaseTreasureCollect;

/// One prize of a claimed chest.
struct TreasureReward {
    static void Describe(base::TypeBuilder<TreasureReward>& type);

    std::string id;
    std::string name;
    std::string displayName;
    double amount = 0;
    std::string prizeUrl;
    std::string prizeCode;  ///< A gift card's code. Never logged.
    std::string imageUrl;
};

/// The server's answer to a claim.
struct TreasureRewardsList {
    static void Describe(base::TypeBuilder<TreasureRewardsList>& type);

    std::string msg;
    std::vector<TreasureReward> prizes;
};

/// Developer actions on the treasure loop, run by hand while testing.
class TreasureDevButtons {
public:
    static void Describe(base::TypeBuilder<TreasureDevButtons>& /*type*/) {}

    /// Rolls once against the server now.
    static void TestTreasureGet();
    /// Places a chest now, without asking the server.
    static void TestTreasureSpawn();
};

/// How the host game places treasure chests and how the player collects them: one asset,
/// "TavraSDK/TreasureSettings". The roll loop runs only once the host calls `Init`.
class TreasureSettings : public engine::Asset {
public:
    static void Describe(base::TypeBuilder<TreasureSettings>& type);

    static constexpr std::string_view RESOURCE_PATH = "TavraSDK/TreasureSettings";
    /// The id of the roll loop's pending call; cancelling it ends the loop.
    static constexpr std::string_view LOOP_ID = "TavraTreasure";
    static constexpr std::string_view NO_PRIZES = "No prizes won";
    static constexpr std::string_view ALLOW_NO_TREASURE_KEY = "ALLOW_NO_TREASURE";
    static constexpr int ROLL_RATE_LIMIT = 60;
    static constexpr int CLAIM_RATE_LIMIT = 1;
    /// The roll interval taken when the server gives none.
    static constexpr float FALLBACK_ROLL_SECONDS = 500;

    /// Looked up on every access; null, with an error in the log, when the game ships none.
    static base::Shared<TreasureSettings> instance();

    /// Starts the roll loop: the first roll after `timeUntilFirstRequest` seconds, then one every roll time.
    static void Init();
    /// Rolls once and schedules the next roll.
    static void StartLoop();
    /// Asks the server whether a chest may appear, and places one when it may. Not awaited.
    static void CheckCanGetTreasure();
    /// Places one chest now with the settings' spawner and collect behaviour.
    static void TestTreasureSpawn();
    /// Claims the prizes of the chest that the server holds; null when the claim failed.
    static base::Future<base::Shared<TreasureRewardsList>> ClaimTreasureChest();

    base::Ref<engine::SceneObject> treasureTemplate;
    float timeUntilFirstRequest = 60;  ///< Real seconds before the first roll.
    BaseContainer<BaseTreasureSpawner> treasureSpawner;
    BaseContainer<BaseTreasureCollect> treasureCollectType;
    TreasureDevButtons devButton;  ///< Editor aid; not read at run time.
    bool test = false;             ///< Editor aid; not read at run time.

    static inline base::Shared<TreasureSettings> storedRef;  ///< The asset that was loaded last.
    static inline uint64_t savedID = 0;                      ///< Its instance id.

    // The timings that the server's public settings carry, in seconds; the connection check overwrites them.
    static inline float treasurePendingTime = 900;  ///< Lifetime of a chest that nobody collects.
    static inline float treasreRollTime = 300;      ///< Interval between rolls.
};

/// Starts the treasure roll loop at the first frame of the scene that holds it.
class TreasureStarter : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TreasureStarter>& type);

private:
    void OnFirstFrame() override { TreasureSettings::Init(); }
};

}  // namespace TavraSDK
