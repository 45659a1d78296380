/*
 * Shows skills as text panels, as icons with live timers, and as a list of the local player's
 * skills. The list makes a panel from a template for each held skill and starts over whenever the
 * collection changes. An icon learns of casts through the skill's events, but reads its fills and
 * timer afresh on each Tick. Many of the widgets are optional, and the small helpers skip those
 * that are absent.
 */
#include "gameplay/skills/skill_displays.h"

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/util/game_util.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/skills/entity_skill_collection.h"

namespace QAL {

using base::Ref;
using base::Shared;
using engine::SceneObject;

namespace {

void SetText(Ref<engine::Label> label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetShown(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

// The decimal mark follows the current culture, as in "2.5s" or "2,5s".
std::string SecondsText(float seconds) { return base::GeneralText(seconds, base::Culture::Current()) + "s"; }

}  // namespace

void UISkillDisplay::Describe(base::TypeBuilder<UISkillDisplay>& type) {
    type.Field("icon", &UISkillDisplay::icon).Field("name", &UISkillDisplay::nameLabel);
    type.Field("description", &UISkillDisplay::description).Field("cooldown", &UISkillDisplay::cooldown);
    type.Field("duration", &UISkillDisplay::duration).Field("effects", &UISkillDisplay::effects);
}

void UISkillDisplay::Refresh(Shared<Skill> shown) {
    SetText(nameLabel, shown->displayName);
    SetText(description, shown->description);
    // Includes the player's cooldown reduction as it stands now. The text stays the same until the
    // next Refresh.
    SetText(cooldown, SecondsText(shown->cooldownTime()) + " Cooldown");
    SetText(duration, shown->duration() > 0 ? SecondsText(shown->duration()) + " Duration" : "Instant");
    SetText(effects, shown->stats.GetCompleteAffectString());
    if (icon) icon->sprite = shown->icon;
}

void UISkillIcon::Describe(base::TypeBuilder<UISkillIcon>& type) {
    type.Field("durationFill", &UISkillIcon::durationFill).Field("cooldownFill", &UISkillIcon::cooldownFill);
    type.Field("icon", &UISkillIcon::icon).Field("timer", &UISkillIcon::timer);
    type.Field("levelLock", &UISkillIcon::levelLock).Field("lockedOverlay", &UISkillIcon::lockedOverlay);
    type.Field("activateDuringSkillDuration", &UISkillIcon::activateDuringSkillDuration);
    type.Field("activateDuringSkillCooldown", &UISkillIcon::activateDuringSkillCooldown);
    type.Method("Cast", &UISkillIcon::Cast).Method("Select", &UISkillIcon::Select);
}

void UISkillIcon::Refresh(Shared<Skill> shown) {
    if (skill) {
        // Without this the old skill would go on switching the objects of an icon that now shows
        // another.
        for (base::Event<>* event : {&skill->onCast, &skill->onFinish, &skill->onReady}) event->RemoveAll(this);
    }
    skill = std::move(shown);
    cooldownFill->fillAmount = 0;
    // An icon without a skill keeps a full duration fill, since Tick leaves early for it.
    if (durationFill) durationFill->fillAmount = skill ? 0 : 1;
    SetText(timer, "");
    SetShown(activateDuringSkillDuration, false);
    SetShown(activateDuringSkillCooldown, false);
    icon->setEnabled(static_cast<bool>(skill));
    if (!skill) return;

    icon->sprite = skill->icon;
    // The lock is read only here, so a skill that unlocks later shows it at the next Refresh.
    SetShown(lockedOverlay, skill->isLocked());
    SetText(levelLock, std::to_string(skill->levelLock));
    skill->onCast.Add(this, [this] {
        SetShown(activateDuringSkillCooldown, true);
        SetShown(activateDuringSkillDuration, true);
    });
    skill->onFinish.Add(this, [this] { SetShown(activateDuringSkillDuration, false); });
    skill->onReady.Add(this, [this] { SetShown(activateDuringSkillCooldown, false); });
}

void UISkillIcon::Tick() {
    if (!skill) return;
    // The share passed is turned round so that the fill drains: 4 seconds into a 10 second
    // cooldown it is 1 - 0.4 = 0.6.
    cooldownFill->fillAmount = skill->isReady ? 0 : 1 - skill->cooldownDt();
    SetText(timer, GetTimeLeftString());
    if (durationFill) durationFill->fillAmount = skill->isActive ? 1 - skill->durationDt() : 0;
}

void UISkillIcon::Cast() {
    // The lock is taken from the overlay as Refresh left it, not asked of the skill again.
    if (skill && !(lockedOverlay && lockedOverlay->activeSelf())) skill->Cast();
}

std::string UISkillIcon::GetTimeLeftString() const {
    if (!skill || skill->isReady) return "";
    // Part seconds are dropped: 75.9 becomes 75 and reads "1:15", and 9.4 reads "0:09". The last
    // second shows "0:00" until the skill is ready.
    const int seconds = base::TruncateToInt(skill->cooldownSecondsLeft());
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void UISkillList::Describe(base::TypeBuilder<UISkillList>& type) {
    type.Field("templateItemDisplay", &UISkillList::templateItemDisplay).Field("listParent", &UISkillList::listParent);
}

void UISkillList::OnFirstFrame() {
    // The local player and its skills must exist by the first frame. The Refresh that follows
    // picks up skills added before this subscription.
    BasePlayerCharacter::localPlayer->skills->onCollectionChanged.Add(this, &UISkillList::Refresh);
    Refresh();
}

void UISkillList::Refresh() {
    Clear();
    // A copy, so sorting for display leaves the collection's own order alone, which is also the
    // order it saves. The stable sort keeps skills that share a slot in the order they were added.
    auto held = BasePlayerCharacter::localPlayer->skills->list;
    std::ranges::stable_sort(held, {}, &EntitySkillCollection::SavedSkill::slotID);
    for (const auto& [skill, slotID] : held) {
        const Ref<SceneObject> panel = panels.emplace_back(Instantiate(templateItemDisplay, listParent));
        // A copy of a template that is kept switched off would otherwise stay hidden.
        panel->SetActive(true);
        panel->GetComponent<ISkillDisplay>()->Refresh(skill);
    }
}

void UISkillList::Clear() {
    // The member is emptied before the panels are destroyed, so it never holds one that is already
    // gone.
    for (const Ref<SceneObject>& panel : std::exchange(panels, {})) GameUtil::SafeDestroy(panel);
}

}  // namespace QAL
