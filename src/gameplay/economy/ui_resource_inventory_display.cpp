/*
 * Keeps a list of rows in step with what an inventory displays, with optional targets per
 * resource. SetInventory subscribes RebuildList and runs it once; RebuildList either refreshes the
 * present rows or replaces them with copies of the template. The rows write their own icon and
 * texts in Refresh, and the countdown kind can only be used where its row has a target.
 */
#include "gameplay/economy/ui_resource_inventory_display.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "gameplay/character/base_character.h"
#include "gameplay/economy/currency_util.h"

namespace QAL {

using base::Ref;
using base::Shared;
using base::Vec3;

namespace {

std::string AmountText(double amount) { return CurrencyUtil::Format(amount, 2); }

}  // namespace

void UIResourceInventoryDisplayItem::Describe(base::TypeBuilder<UIResourceInventoryDisplayItem>& type) {
    type.Field("icon", &UIResourceInventoryDisplayItem::icon).Field("amount", &UIResourceInventoryDisplayItem::amount);
}

void UIResourceInventoryDisplayItem::Refresh(const ResourceQuantity& content, const ResourceQuantity* /*target*/) {
    icon->sprite = content.data()->icon;
    amount->text = "x " + AmountText(content.amount());
}

void UIResourceInventoryDisplayCountdownItem::Describe(
    base::TypeBuilder<UIResourceInventoryDisplayCountdownItem>& type) {
    using Self = UIResourceInventoryDisplayCountdownItem;
    type.Base<UIResourceInventoryDisplayItem>();
    type.Field("background", &Self::background).Field("backgroundColorIncomplete", &Self::backgroundColorIncomplete);
    type.Field("backgroundColorComplete", &Self::backgroundColorComplete).Field("targetAmount", &Self::targetAmount);
}

void UIResourceInventoryDisplayCountdownItem::Refresh(const ResourceQuantity& content, const ResourceQuantity* target) {
    // Lists without targets pass null, which this row cannot show.
    if (!target) throw base::Error("{} needs a target amount", DebugName());
    if (background)
        background->color = content.amount() >= target->amount() ? backgroundColorComplete : backgroundColorIncomplete;
    icon->sprite = content.data()->icon;
    // Caps the shown amount: 15 against a target of 10 is written as 10.
    amount->text = AmountText(std::min(target->amount(), content.amount()));
    targetAmount->text = AmountText(target->amount());
}

void UIResourceInventoryDisplay::Describe(base::TypeBuilder<UIResourceInventoryDisplay>& type) {
    using Self = UIResourceInventoryDisplay;
    type.Field("listItem", &Self::listItem).Field("maxItemsDisplayMode", &Self::maxItemsDisplayMode);
    type.Field("maxItemsPrefix", &Self::maxItemsPrefix).Field("maxItemsSuffix", &Self::maxItemsSuffix);
    type.Field("maxItemsSeparator", &Self::maxItemsSeparator).Field("maxItemsDisplay", &Self::maxItemsDisplay);
    type.Field("connectedCharacter", &Self::connectedCharacter);
}

void UIResourceInventoryDisplay::OnCreate() {
    instance = this;
    // The template itself is hidden and only its copies are shown; MakeListItem switches each copy
    // on.
    listItem->object().SetActive(false);
}

void UIResourceInventoryDisplay::OnFirstFrame() {
    if (connectedCharacter) SetInventory(connectedCharacter->resourceInventory);
}

void UIResourceInventoryDisplay::SetInventory(Ref<EntityResourceInventory> shown, Targets targets) {
    if (inventory) inventory->onDisplayedContentsChanged.RemoveAll(this);
    inventory = shown;
    // Has to be in place before RebuildList, which picks the rows by it.
    targetAmounts = std::move(targets);
    inventory->onDisplayedContentsChanged.Add(this, &UIResourceInventoryDisplay::RebuildList);
    RebuildList();
}

void UIResourceInventoryDisplay::RebuildList() {
    // Comes before the early return, as the totals can change even when the rows stay the same.
    if (maxItemsDisplay) ShowLimit();
    // The same contents in the same order keep their rows and are only refreshed, so a row whose
    // amount drops to 0 stays as long as the two lists match. A content that was given no row
    // makes them differ, so it is looked at again on the next change and gets a row once it
    // qualifies.
    if (std::ranges::equal(list, inventory->displayedContents, {}, &Row::content)) {
        for (const auto& [content, item] : list) item->Refresh(*content, TargetOf(*content));
        return;
    }
    for (const Row& row : std::exchange(list, {})) row.item->object().Destroy();
    for (const Shared<ResourceQuantity>& content : inventory->displayedContents) {
        const ResourceQuantity* target = TargetOf(*content);
        // With targets, a resource at 0 still gets its row; without them it does not.
        if (targetAmounts ? target != nullptr : content->amount() > 0) MakeListItem(content, target);
    }
}

void UIResourceInventoryDisplay::MakeListItem(const Shared<ResourceQuantity>& content, const ResourceQuantity* target) {
    const auto item = engine::Instantiate(listItem, listItem->object().parent());
    item->object().SetActive(true);
    item->object().setLocalScale(Vec3(1));
    list.push_back({content, item});
    item->Refresh(*content, target);
}

const ResourceQuantity* UIResourceInventoryDisplay::TargetOf(const ResourceQuantity& content) const {
    if (!targetAmounts) return nullptr;
    // The result points into targetAmounts, so it holds only until SetInventory replaces the
    // targets.
    const auto found = std::ranges::find(*targetAmounts, content.reference, &ResourceQuantity::reference);
    return found == targetAmounts->end() ? nullptr : &*found;
}

void UIResourceInventoryDisplay::ShowLimit() const {
    const std::string limit = AmountText(inventory->totalItemsMax);
    maxItemsDisplay->text = maxItemsDisplayMode == MaxItemsDisplayMode::PREFIX_MAX_SUFFIX
                                ? maxItemsPrefix + limit + maxItemsSuffix
                                : AmountText(inventory->totalDisplayedItems()) + maxItemsSeparator + limit;
}

}  // namespace QAL
