#pragma once

#include "engine/assets/scene_loader.h"
#include "holegame/hole_game.h"
#include "support/services_test.h"

namespace test {

/// The real main scene, at its first launch.
class GameTest : public ServicesTest {
protected:
    GameTest() {
        HoleGame::ConnectToFrameworks();
        StartServices();
        Enter();
    }

    void Enter() {
        engine::SceneLoader::Load("scenes/main");
        RunFor(2);
    }
};

}  // namespace test
