/*
 * Shows the health of one Damageable as a slider and two numbers. The mode decides where the
 * module comes from: the assigned field on creation, a parent in the first frame, or a later call
 * of SetHealth by other code. From then on the module's own events drive the display, so nothing
 * is polled.
 */
#include "gameplay/health/ui_health_bar.h"

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameplay/health/damageable.h"

namespace QAL {

using base::Ref;

void UIHealthBar::Describe(base::TypeBuilder<UIHealthBar>& type) {
    type.Field("mode", &UIHealthBar::mode).Field("hideWhenDead", &UIHealthBar::hideWhenDead);
    type.Field("health", &UIHealthBar::health).Field("slider", &UIHealthBar::slider);
    type.Field("healthNumber", &UIHealthBar::healthNumber).Field("maxHealthNumber", &UIHealthBar::maxHealthNumber);
}

void UIHealthBar::OnCreate() {
    if (mode == HealthMode::SET_MANUALLY && health) SetHealth(health);
}

void UIHealthBar::OnFirstFrame() {
    // Only this mode searches; SET_BY_CODE does nothing here or in OnCreate and waits for
    // SetHealth.
    if (mode != HealthMode::FIND_IN_PARENT) return;
    health = GetComponentInParent<Damageable>();
    if (health) SetHealth(health);
}

// `shown` must not be null, which both callers here check. Unsubscribing first also covers the
// same module being set twice, which would otherwise refresh the bar twice per change.
void UIHealthBar::SetHealth(Ref<Damageable> shown) {
    if (damageable) {
        damageable->onValueChanged.RemoveAll(this);
        damageable->onDeath.RemoveAll(this);
    }
    damageable = shown;
    shown->onValueChanged.Add(this, &UIHealthBar::Refresh);
    // hideWhenDead is read at the time of death, so it may still be changed after SetHealth.
    shown->onDeath.Add(this, [this] {
        if (hideWhenDead) object().SetActive(false);
    });
    Refresh();
}

// Needs a module, so SetHealth must have run before.
void UIHealthBar::Refresh() {
    const auto text = [](double value) { return base::GroupedText(value, 0, base::Culture::Current()); };
    if (healthNumber) healthNumber->text = text(damageable->health);
    if (maxHealthNumber) maxHealthNumber->text = text(damageable->maxHealth);
    if (slider) slider->setValue(base::Clamp01(damageable->dt()));
}

}  // namespace QAL
