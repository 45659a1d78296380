#pragma once

#include "base/ordered_map.h"
#include "framework/ui/base_screen.h"
#include "holegame/flow/game_events.h"
#include "holegame/levels/generic_object_group.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

/// The button of one ingredient. It works once, and flies all swallowed objects of its type to the stall.
class EndScreenItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<EndScreenItem>& type);

    const std::string& typeName() const { return _typeName; }
    /// Objects that have not been sent yet.
    int quantity() const { return _quantity; }

    void SetUpEndScreenItem(std::string typeId, base::Shared<engine::Sprite> sprite, int count);
    void SetQuantity(int count);
    void OnClick();
    void OnFinished();

    base::Event<> onStackEmpty;  ///< The last object has arrived.
    base::Ref<engine::UiImage> icon;
    base::Ref<engine::Label> quantityTXT;
    base::Ref<engine::Button> button;
    base::Ref<engine::SceneObject> unavailableOverlay;  ///< Shown while there is nothing to send.
    base::Ref<engine::SceneObject> TAPMarker;           ///< Carries an image, which is authored disabled.

private:
    std::string _typeName;
    int _quantity = 0;
    bool finished = false;
};

/// A button for each ingredient of the level. The customers come when all have been delivered.
class UIEndScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIEndScreen>& type);

    // The serving scene calls these three in order, and fills `templateSceneObjectInstance` after the first.
    using UIBaseScreen::Show;
    void Show() override;
    void CheckForEmptyItems();
    void UpdateQuantity(GameEvents::FinishState finishState);

    void OnStackEmpty();
    void CheckMealReady();
    void DisableFTUE();
    void RecalculateListPositions();
    /// Takes the extra rows away.
    void ResetFoodLayoutGroups();

    static inline base::Ref<UIEndScreen> instance;

    base::Ref<EndScreenItem> endScreenItemTemplate;
    base::Ref<engine::SceneObject> horizontalListParent;  ///< The first row.
    base::Ref<engine::SceneObject> emptyListTemplate;     ///< Each further row.
    std::vector<base::Ref<engine::SceneObject>> FTUEPrompts;
    float YOffset = 200;  ///< From one row up to the next.
    int maxItemsPerList = 5;
    /// The swallowed objects, by type id.
    base::OrderedMap<std::string, GenericObjectGroup::Objects> templateSceneObjectInstance;

private:
    void OnCreate() override;
    void AddItem(const GenericObject& original, int number);
    void ShowPrompts(bool shown);

    std::vector<base::Ref<EndScreenItem>> activeListItems;
    std::vector<base::Ref<engine::SceneObject>> activeRows;
    size_t _doneTypes = 0;
    GameEvents::FinishState state = GameEvents::FinishState::WIN;
    base::Ref<engine::SceneObject> fingerObjectT;  ///< The first button's marker.
};
