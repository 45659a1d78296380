#pragma once

#include <optional>

#include "gameplay/economy/resource.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class GameCharacter;

/// One row: an icon and "x 12".
class UIResourceInventoryDisplayItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIResourceInventoryDisplayItem>& type);

    /// `target` is null in a list without targets.
    virtual void Refresh(const ResourceQuantity& content, const ResourceQuantity* target);

    base::Ref<engine::UiImage> icon;
    base::Ref<engine::Label> amount;
};

/// A row that shows an amount against its target, and needs one.
class UIResourceInventoryDisplayCountdownItem : public UIResourceInventoryDisplayItem {
public:
    static void Describe(base::TypeBuilder<UIResourceInventoryDisplayCountdownItem>& type);

    void Refresh(const ResourceQuantity& content, const ResourceQuantity* target) override;

    base::Ref<engine::UiImage> background;  ///< May be absent.
    base::Color backgroundColorIncomplete;
    base::Color backgroundColorComplete;
    base::Ref<engine::Label> targetAmount;
};

/// A row for each resource that an inventory shows, and a label for its limit.
class UIResourceInventoryDisplay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIResourceInventoryDisplay>& type);

    enum class MaxItemsDisplayMode { NONE, PREFIX_MAX_SUFFIX, CURRENT_AND_MAX };

    using Targets = std::optional<std::vector<ResourceQuantity>>;

    /// With targets, only resources that have one get a row.
    virtual void SetInventory(base::Ref<EntityResourceInventory> shown, Targets targets = std::nullopt);
    virtual void RebuildList();

    static inline base::Ref<UIResourceInventoryDisplay> instance;

    base::Ref<UIResourceInventoryDisplayItem> listItem;  ///< The template row.
    MaxItemsDisplayMode maxItemsDisplayMode = MaxItemsDisplayMode::CURRENT_AND_MAX;
    std::string maxItemsPrefix;
    std::string maxItemsSuffix = " MAX";
    std::string maxItemsSeparator = "/";
    // Either may be absent.
    base::Ref<engine::Label> maxItemsDisplay;
    base::Ref<GameCharacter> connectedCharacter;

protected:
    virtual void MakeListItem(const base::Shared<ResourceQuantity>& content, const ResourceQuantity* target);
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    struct Row {
        base::Shared<ResourceQuantity> content;
        base::Ref<UIResourceInventoryDisplayItem> item;
    };

    const ResourceQuantity* TargetOf(const ResourceQuantity& content) const;
    void ShowLimit() const;

    base::Ref<EntityResourceInventory> inventory;
    std::vector<Row> list;
    Targets targetAmounts;
};

}  // namespace QAL
