/*
 * Hands the stored amount of one asset to a visitor and keeps a display in step with the
 * inventory. On a tick, control runs from Tick through TransferTo to OnCollect, which raises the
 * event for listeners. Separately, both inventory events lead to OnChanged, which updates the
 * zone, the display and then the point's own listeners. The currency variant hooks into OnCollect
 * to add floating text.
 */
#include "gameplay/points/collection_point.h"

#include "base/reflection/type_builder.h"
#include "framework/fx/base_fx_manager.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

template <class Asset>
void BaseCollectionPoint<Asset>::Describe(base::TypeBuilder<BaseCollectionPoint>& type) {
    type.template Base<BasePoint<Asset>>();
    type.Field("reference", &BaseCollectionPoint::reference).Field("display", &BaseCollectionPoint::display);
}

template <class Asset>
void BaseCollectionPoint<Asset>::OnCreate() {
    // Passes the configured reference on to the display, so that it is in place before the first
    // amount arrives from OnChanged below.
    SetReference(reference);
    BasePoint<Asset>::OnCreate();
    this->inventory->onContentsChanged.Add(this, &BaseCollectionPoint::OnChanged);
    this->inventory->onDisplayedContentsChanged.Add(this, &BaseCollectionPoint::OnChanged);
    // The events report only later changes, so the starting state has to be applied by hand.
    OnChanged();
}

template <class Asset>
void BaseCollectionPoint<Asset>::Tick() {
    const std::vector<Character> inside = this->visitors();
    // Only the first visitor is served in a tick; the others wait until they head the list.
    if (inside.empty() || !hasResources()) return;
    // A visitor without a resource inventory counts as having room.
    if (const auto carried = inside[0]->resourceInventory; !carried || !carried->isFull()) TransferTo(inside[0]);
}

template <class Asset>
double BaseCollectionPoint<Asset>::TransferTo(Character character) {
    const double moved = this->inventory->Transfer(this->PurseOf(*character), reference);
    OnCollect(character, moved);
    return moved;
}

template <class Asset>
void BaseCollectionPoint<Asset>::TransferFrom(Character character) {
    this->PurseOf(*character).Transfer(*this->inventory, reference);
    // Refreshes directly, so the zone and the display are current on return whether or not the
    // transfer raised an inventory event.
    OnChanged();
}

template <class Asset>
void BaseCollectionPoint<Asset>::AddAmount(double amount, Ref<SceneObject> sourcePosition, bool playHaptics,
                                           base::Action<> onAnimationFinished) {
    this->inventory->AddAmount(reference, amount, sourcePosition, {playHaptics, std::move(onAnimationFinished)});
}

template <class Asset>
void BaseCollectionPoint<Asset>::SetReference(Reference held) {
    // Only the display's reference changes with it; the amount and the visibility follow at the
    // next OnChanged.
    reference = std::move(held);
    if (display) display->SetReference(reference);
}

template <class Asset>
void BaseCollectionPoint<Asset>::SetVisible(bool on) {
    if (this->interactionPoint) this->interactionPoint->SetInteractible(on);
    if (display) display->SetVisible(on);
}

template <class Asset>
void BaseCollectionPoint<Asset>::OnChanged() {
    // Visibility follows the displayed amount, while Tick pays by the stored one. With 50 stored
    // but 0 displayed, the zone stays closed until the display catches up.
    SetVisible(hasDisplayedResources());
    if (display) display->SetAmount(storedDisplayAmount());
    onChanged.Raise();
}

// The member bodies live in this file, so another Asset needs its own line here or its use fails
// to link.
template class BaseCollectionPoint<Currency>;
template class BaseCollectionPoint<Resource>;

void CurrencyCollectionPoint::Describe(base::TypeBuilder<CurrencyCollectionPoint>& type) {
    type.Base<BaseCollectionPoint>();
    type.Field("showAmountFloatingText", &CurrencyCollectionPoint::showAmountFloatingText);
}

void CurrencyCollectionPoint::OnCollect(Character character, double amount) {
    // Comes before the check, so onCollect is raised even with the floating text switched off.
    BaseCollectionPoint::OnCollect(character, amount);
    if (!showAmountFloatingText) return;
    Core::BaseFXManager::MakeFloatingText(character->transferAnimationTransform()->position() + base::UP * 0.5f,
                                          *reference.data(), amount);
}

}  // namespace QAL
