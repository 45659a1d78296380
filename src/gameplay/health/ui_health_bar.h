#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace QAL {

class Damageable;

class UIHealthBar : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIHealthBar>& type);

    enum class HealthMode { FIND_IN_PARENT, SET_MANUALLY, SET_BY_CODE };

    /// Lets go of the module that it showed before.
    void SetHealth(base::Ref<Damageable> shown);
    void Refresh();

    HealthMode mode = HealthMode::FIND_IN_PARENT;
    bool hideWhenDead = false;
    base::Ref<Damageable> health;
    // Each may be absent.
    base::Ref<engine::Slider> slider;
    base::Ref<engine::Label> healthNumber;
    base::Ref<engine::Label> maxHealthNumber;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    base::Ref<Damageable> damageable;
};

}  // namespace QAL
