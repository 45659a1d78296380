#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// Cheats for developers. Its object switches itself off unless the game was started with `--debug`.
class UIDebugScreen : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIDebugScreen>& type);

    /// Wins as if everything had been swallowed. This and the next only end a round that is being played.
    void OnClickCompleteLevel();
    void OnClickFailLevel();
    void OnClickNextLevel();
    void OnClickPreviousLevel();
    void ResetUpgrades();
    void ZeroPlayerMoney();
    void Give1MilDollars();
    /// The cross-promotion that the game never calls, in a scene of its own.
    void OpenCrossPromoDemo();

    static inline bool isReachable = false;

    base::Ref<engine::Label> levelName;

private:
    void OnCreate() override { object().SetActive(isReachable); }
    void Tick() override;
};
