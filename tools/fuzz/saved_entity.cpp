// The saved object of an entity, as a damaged or edited save holds it: the player's currencies and inventories.
// Loading may reject a part of it, but never crash; the balances must stay numbers, and saving what was loaded and
// loading that again must give the same save.

#include <cmath>

#include "device/preferences.h"
#include "fuzz/running_game.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/economy/currency.h"

namespace {

std::string SaveEntry(const QAL::Entity& entity) { return entity.type + ".saveData"; }

std::string SaveAndRead(QAL::Entity& entity) {
    entity.Save();
    return device::Preferences::GetString(SaveEntry(entity));
}

void ExpectNumbers() {
    for (const auto& currency : {QAL::Currency::playerMoney(), QAL::Currency::playerGems()}) {
        if (currency && !std::isfinite(currency->amount())) fuzz::Fail("a balance is no number");
    }
}

}  // namespace

std::string_view fuzz::GameSandbox() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QAL::Entity& player = *QAL::BasePlayerCharacter::localPlayer;
    const std::string original = device::Preferences::GetString(SaveEntry(player));

    device::Preferences::SetString(SaveEntry(player), fuzz::Text(data, size));
    player.Load();
    ExpectNumbers();
    const std::string saved = SaveAndRead(player);
    player.Load();
    ExpectNumbers();
    if (SaveAndRead(player) != saved) fuzz::Fail("a loaded save, saved again, changes");

    device::Preferences::SetString(SaveEntry(player), original);
    player.Load();
    return 0;
}
