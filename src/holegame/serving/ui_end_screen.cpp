/*
 * Lets the player send the swallowed ingredients to the stall, one button per type. Show builds
 * the buttons with an empty entry for each type, the serving scene files the pieces into those
 * entries, and UpdateQuantity puts their numbers on the buttons. A click flies the pieces of one
 * type and passes the progress on to the scene. `_doneTypes` counts finished types, and when it
 * reaches the number of entries, the customers are called.
 */
#include "holegame/serving/ui_end_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/timing/invoker.h"
#include "framework/util/haptic_util.h"
#include "holegame/levels/level_database.h"
#include "holegame/serving/end_game_scene.h"

using base::Ref;

void EndScreenItem::Describe(base::TypeBuilder<EndScreenItem>& type) {
    type.Field("icon", &EndScreenItem::icon).Field("quantityTXT", &EndScreenItem::quantityTXT);
    type.Field("button", &EndScreenItem::button).Field("unavailableOverlay", &EndScreenItem::unavailableOverlay);
    type.Field("TAPMarker", &EndScreenItem::TAPMarker);
}

void EndScreenItem::SetUpEndScreenItem(std::string typeId, base::Shared<engine::Sprite> sprite, int count) {
    _typeName = std::move(typeId);
    icon->sprite = std::move(sprite);
    SetQuantity(count);
}

void EndScreenItem::SetQuantity(int count) {
    _quantity = count;
    quantityTXT->text = std::to_string(count);
    unavailableOverlay->SetActive(count == 0);
}

void EndScreenItem::OnClick() {
    // The order matters: a click on an empty button returns before `finished` is set, so it does
    // not use the button up. A second click after a real one stops at `finished`.
    if (_quantity == 0 || std::exchange(finished, true)) return;
    const ObjectFlight flight{
        .target = EndGameScene::instance()->targetPoint->position(),
        .time = 0.5f,
        .delayBetweenObjects = 0.05f,
        .height = 2.5f,
        .onLaunch = base::WhileAlive(this,
                                     [this] {
                                         // Counts down at launch, not on arrival, so the overlay
                                         // appears as soon as the last piece has left.
                                         SetQuantity(_quantity - 1);
                                         QAL::HapticUtil::Haptic(device::HapticType::LightImpact);
                                     }),
        .onProgress =
            base::WhileAlive(this, [this](float dt) { EndGameScene::instance()->OnIngredientDT(dt, _typeName); }),
        .onDone = base::WhileAlive(this, [this] { OnFinished(); }),
    };
    // The entry must exist, since at() throws otherwise. AddItem makes it together with the
    // button.
    flight.Start(UIEndScreen::instance->templateSceneObjectInstance.at(_typeName));
}

void EndScreenItem::OnFinished() {
    base::LogInfo("on finished");
    onStackEmpty.Raise();
}

void UIEndScreen::Describe(base::TypeBuilder<UIEndScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("endScreenItemTemplate", &UIEndScreen::endScreenItemTemplate);
    type.Field("horizontalListParent", &UIEndScreen::horizontalListParent);
    type.Field("emptyListTemplate", &UIEndScreen::emptyListTemplate).Field("FTUEPrompts", &UIEndScreen::FTUEPrompts);
    type.Field("YOffset", &UIEndScreen::YOffset).Field("maxItemsPerList", &UIEndScreen::maxItemsPerList);
}

void UIEndScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    GameEvents::onEnterGameplay.Add(this, &UIEndScreen::ResetFoodLayoutGroups);
    // A reset in the middle of serving (a level changed from the debug screen) takes away the food on the screen.
    GameEvents::onReset.Add(this, [this] { HideInstant(); });
}

void UIEndScreen::Show() {
    UIBaseScreen::Show();
    _doneTypes = 0;
    templateSceneObjectInstance.clear();
    for (const Ref<EndScreenItem>& item : std::exchange(activeListItems, {})) {
        if (item) item->object().Destroy();
    }
    // Has to run before the first AddItem, which places its buttons in the last of the active
    // rows.
    ResetFoodLayoutGroups();

    for (const Level::ObjectSpawn& entry : LevelDatabase::currentLevel()->objects) {
        // A type that a level has in two sizes is one ingredient.
        if (!templateSceneObjectInstance.contains(entry.obj.type)) AddItem(*entry.obj.data(), entry.number);
    }
    // Without ingredients there is no marker, and ShowPrompts then does nothing.
    fingerObjectT = activeListItems.empty() ? nullptr : activeListItems[0]->TAPMarker;
    ShowPrompts(false);
    RecalculateListPositions();
}

void UIEndScreen::AddItem(const GenericObject& original, int number) {
    // Adds a row when all present ones are full: with 5 per row, the sixth button finds 5 == 1 * 5
    // and opens the second.
    if (std::ssize(activeListItems) == std::ssize(activeRows) * maxItemsPerList) {
        activeRows.push_back(Instantiate(emptyListTemplate, panel));
    }
    const Ref<EndScreenItem> item =
        activeListItems.emplace_back(engine::Instantiate(endScreenItemTemplate, activeRows.back()));
    // The empty entry is what lets the serving scene file pieces of this type; it skips types that
    // it does not find here.
    templateSceneObjectInstance.Set(original.type, {});
    item->SetUpEndScreenItem(original.type, original.sprite, number);
    item->button->onClick.Add(item.get(), &EndScreenItem::OnClick);
    item->button->onClick.Add(this, &UIEndScreen::DisableFTUE);
    item->onStackEmpty.Add(this, &UIEndScreen::OnStackEmpty);
}

// Types with nothing swallowed count as done at once, because their buttons never raise
// onStackEmpty. It adds to the count, so it may run only once per Show, after the pieces are
// filed.
void UIEndScreen::CheckForEmptyItems() {
    for (const auto& [typeId, pieces] : templateSceneObjectInstance) _doneTypes += pieces.empty() ? 1 : 0;
}

void UIEndScreen::UpdateQuantity(GameEvents::FinishState finishState) {
    state = finishState;
    for (const Ref<EndScreenItem>& item : activeListItems) {
        item->SetQuantity(static_cast<int>(templateSceneObjectInstance.at(item->typeName()).size()));
    }
    const bool hasAnything =
        std::ranges::any_of(activeListItems, [](const auto& item) { return item->quantity() > 0; });
    ShowPrompts(hasAnything);
    // With nothing swallowed, no button can trigger the check, so it is started here. The delay
    // lets the serving scene finish first: it works out the earned stacks only after this call
    // returns.
    if (!hasAnything) QAL::CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { CheckMealReady(); }));
}

void UIEndScreen::OnStackEmpty() {
    ++_doneTypes;
    CheckMealReady();
}

void UIEndScreen::CheckMealReady() {
    // With three ingredients of which one is empty, the count starts at 1 and the second delivery
    // brings the customers.
    if (_doneTypes >= templateSceneObjectInstance.size()) EndGameScene::instance()->AnimateCustomerWalking(state);
}

void UIEndScreen::DisableFTUE() {
    ShowPrompts(false);
    // ShowPrompts only disables the marker's image; this switches off the whole object. The next
    // Show makes new buttons with their own markers.
    if (fingerObjectT) fingerObjectT->SetActive(false);
}

void UIEndScreen::ShowPrompts(bool shown) {
    if (!fingerObjectT) return;
    fingerObjectT->GetComponent<engine::UiImage>()->setEnabled(shown);
    for (const Ref<engine::SceneObject>& prompt : FTUEPrompts) prompt->SetActive(shown);
}

void UIEndScreen::RecalculateListPositions() {
    // The first row stays where its anchors put it, whatever shape the window has.
    const base::Vec3 startingLocalPos = horizontalListParent->localPosition();
    for (int row = 0; const auto& list : activeRows)
        list->setLocalPosition(startingLocalPos + base::UP * (YOffset * row++));
}

void UIEndScreen::ResetFoodLayoutGroups() {
    // The list restarts with the first row alone. That row belongs to the screen and is used
    // again, so only the instantiated ones are destroyed.
    for (const auto& row : std::exchange(activeRows, {horizontalListParent})) {
        if (row != horizontalListParent) row->Destroy();
    }
}
