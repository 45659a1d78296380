/*
 * Keeps the saved mark of a used free booster and switches boosters on. Two of them set a flag on
 * GameManager and show an effect on the local player, who must exist by then; the third sets its
 * flag and triggers a level-up event.
 */
#include "holegame/boosters/boost.h"

#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/saved_values.h"
#include "holegame/hole/player_character.h"

// Any stored number but 1 counts as not received.
bool HasReceivedFreeBoost(std::string_view boostId) { return ReadSaved<int>("free.boost", boostId) == 1; }

void SetHasReceivedFreeBoost(std::string_view boostId, bool received) {
    QAL::Database::Write("free.boost", boostId, received ? 1 : 0);
}

void StartHoleBoost(std::string_view boostId) {
    if (boostId == "magnet") {
        GameManager::isMagnetBoostActive = true;
        PlayerCharacter::localPlayer->boostMagnetEffect->SetActive(true);
    } else if (boostId == "income") {
        GameManager::isIncomeBoostActive = true;
        PlayerCharacter::localPlayer->boostIncomeEffect->SetActive(true);
    } else if (boostId == "hole") {
        GameManager::isHoleSizeBoostActive = true;
        GameEvents::EnterHoleLevelUp();
    }
}
