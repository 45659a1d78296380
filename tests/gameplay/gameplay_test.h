/*
 * Gives gameplay tests a running world and short access to its player. The services start before
 * the world is built, and Reenter builds the world again after a relaunch.
 */
#pragma once

#include "gameplay/character/base_player_character.h"
#include "gameplay/economy/currency.h"
#include "gameplay/economy/resource.h"
#include "support/services_test.h"

namespace test {

/// The services, and gameplay/world with its player.
class GameplayTest : public ServicesTest {
protected:
    GameplayTest() {
        StartServices();
        Enter();
    }
    // A reported exception fails the test even when its own expectations held.
    ~GameplayTest() override { EXPECT_EQ(base::ReportedExceptionCount(), 0); }

    void Reenter() {
        Relaunch();
        Enter();
    }

    // Looked up on each call, so the accessors follow the new player after Reenter.
    static QAL::BasePlayerCharacter& player() { return *QAL::BasePlayerCharacter::localPlayer; }
    static QAL::CurrencyQuantity& money() { return *QAL::Currency::playerMoney(); }
    static QAL::EntityResourceInventory& backpack() { return *player().resourceInventory; }

    const QAL::ResourceReference wood{"wood"};
    const QAL::ResourceReference stone{"stone"};

private:
    void Enter() {
        AddObjects("World: {template: gameplay/world}");
        Step(3);
    }
};

}  // namespace test
