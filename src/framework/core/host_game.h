#pragma once

#include "base/event.h"

namespace engine {
class SceneObject;
}

namespace QAL {

/// What the framework needs of the game above it, which fills these slots.
struct HostGame {
    /// Asks to start play. The game may refuse.
    static inline base::Action<> enterGameplay;
    /// The game's events for "back in the menu" and "play has started". They are static, so the pointers stay good.
    static inline base::Event<>* onReset = nullptr;
    static inline base::Event<>* onEnterGameplay = nullptr;
    /// The object of the player's character, once that has been created.
    static inline base::Ref<engine::SceneObject> localPlayer;
};

}  // namespace QAL
