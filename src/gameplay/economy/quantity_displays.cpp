/*
 * Draws an amount as text, colour and an optional stack of models. Setting the reference, the
 * amount or the stack size leads to Refresh, which calls hooks that the currency and resource
 * displays fill in. When colour depends on what the player holds, the display also listens to the
 * local player's inventory, and a change there renews only the colour.
 */
#include "gameplay/economy/quantity_displays.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/fx/object_stack.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/economy/currency_util.h"

namespace QAL {

template <class Asset>
void BaseQuantityDisplay<Asset>::Describe(base::TypeBuilder<BaseQuantityDisplay>& type) {
    using Self = BaseQuantityDisplay;
    type.Field("displayBaseObject", &Self::displayBaseObject);
    type.Field("colorBasedOnPlayersResources", &Self::colorBasedOnPlayersResources);
    type.Field("colorType", &Self::colorType).Field("affordableColor", &Self::affordableColor);
    type.Field("unaffordableColor", &Self::unaffordableColor);
    type.Field("doNotDisplayZeroResources", &Self::doNotDisplayZeroResources).Field("modelStack", &Self::modelStack);
    type.Field("defaultResourcesPerStack", &Self::defaultResourcesPerStack);
}

template <class Asset>
void BaseQuantityDisplay<Asset>::SetReference(const Reference& newReference, std::optional<double> newAmount) {
    reference = newReference;
    isReferenceSet = true;
    amount = newAmount.value_or(amount);
    if (modelStack) SetupModelStack();
    if (!colorBasedOnPlayersResources) return Refresh();

    // The inventory lookup and the refresh wait until there is a local player; WhileAlive ties the
    // callback to this display's lifetime.
    BasePlayerCharacter::DoWhenLocalPlayerExists(base::WhileAlive(this, [this] {
        // SetReference can run more than once, so the old subscription goes before a new one is
        // added; otherwise one change would call RefreshColor repeatedly.
        if (databaseOnLocalPlayer) databaseOnLocalPlayer->onContentsChanged.RemoveAll(this);
        databaseOnLocalPlayer =
            BasePlayerCharacter::localPlayer->GetComponent<BaseScriptableTypeInventoryEntityModule<Asset>>();
        if (databaseOnLocalPlayer)
            databaseOnLocalPlayer->onContentsChanged.Add(this, &BaseQuantityDisplay::RefreshColor);
        Refresh();
    }));
}

template <class Asset>
void BaseQuantityDisplay<Asset>::SetAmount(double newAmount) {
    amount = newAmount;
    Refresh();
}

template <class Asset>
void BaseQuantityDisplay<Asset>::SetAmountPerStack(double amountPerModel) {
    resourcesPerStack = std::max(amountPerModel, 1.0);
    Refresh();
}

template <class Asset>
void BaseQuantityDisplay<Asset>::SetVisible(bool on) {
    isVisible = on;
    RefreshVisibility();
}

template <class Asset>
void BaseQuantityDisplay<Asset>::Refresh() {
    if (modelStack) {
        // A size given through SetAmountPerStack wins over the default. Both are at least 1, which
        // keeps the division below from dividing by zero. A part-filled model counts as a whole
        // one: 11 at 5 per model shows 3.
        const double perModel = resourcesPerStack.value_or(std::max(defaultResourcesPerStack, 1));
        modelStack->SetCount(base::CeilToInt(amount / perModel));
    }
    // Hiding for zero leaves isVisible alone, so the next non-zero amount brings back whatever
    // SetVisible last chose. The stack has already been set to 0 above.
    if (doNotDisplayZeroResources && amount == 0) return displayBaseObject->SetActive(false);
    RefreshVisibility();
    SetDisplayAmount(amount);
    if (colorBasedOnPlayersResources) RefreshColor();
}

template <class Asset>
void BaseQuantityDisplay<Asset>::RefreshColor() {
    if (!isReferenceSet || !databaseOnLocalPlayer) return;
    const double held = databaseOnLocalPlayer->GetAmount(reference);
    // With 10 shown and 4 held, the full-value rule gives the unaffordable colour and the other
    // rule the affordable one.
    const bool isAffordable = colorType == ColorType::REQUIRE_FULL_VALUE ? held >= amount : held > 0;
    SetTextColor(isAffordable ? affordableColor : unaffordableColor);
}

template <class Asset>
void BaseQuantityDisplay<Asset>::StackModelsOf(base::Ref<engine::SceneObject> model) {
    // The model must carry a mesh renderer, on itself or below, as both the mesh and the materials
    // come from it.
    const auto renderer = model->GetComponentInChildren<engine::MeshRenderer>();
    modelStack->objectMesh = renderer->mesh;
    modelStack->objectMaterials = renderer->sharedMaterials();
}

// The member definitions live in this source file, so another asset type needs its own line here
// to link.
template class BaseQuantityDisplay<Currency>;
template class BaseQuantityDisplay<Resource>;

void CurrencyDisplay::Describe(base::TypeBuilder<CurrencyDisplay>& type) {
    type.Base<BaseQuantityDisplay>();
    type.Field("displayAmount", &CurrencyDisplay::displayAmount);
}

void CurrencyDisplay::SetDisplayAmount(double shown) {
    if (displayAmount && isReferenceSet) displayAmount->text = reference.Format(shown);
}

void CurrencyDisplay::SetTextColor(base::Color color) {
    if (displayAmount) displayAmount->color = color;
}

void CurrencyDisplay::SetupModelStack() { StackModelsOf(reference.data()->worldModel); }

void ResourceDisplay::Describe(base::TypeBuilder<ResourceDisplay>& type) {
    type.Base<BaseQuantityDisplay>();
    type.Field("displayIcon", &ResourceDisplay::displayIcon).Field("displayAmount", &ResourceDisplay::displayAmount);
}

void ResourceDisplay::Refresh() {
    BaseQuantityDisplay::Refresh();
    // Runs even when the base refresh has hidden the display for a zero amount, so the icon
    // already matches when it shows again.
    if (isReferenceSet && displayIcon) displayIcon->sprite = reference.data()->icon;
}

void ResourceDisplay::SetDisplayAmount(double shown) {
    if (displayAmount) displayAmount->text = CurrencyUtil::Format(shown, 2);
}

void ResourceDisplay::SetTextColor(base::Color color) {
    if (displayAmount) displayAmount->color = color;
}

void ResourceDisplay::SetupModelStack() { StackModelsOf(reference.data()->firstWorldModel()); }

}  // namespace QAL
