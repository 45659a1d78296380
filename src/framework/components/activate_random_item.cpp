/*
 * Switches every listed item off before it switches a random one on, so an item left on earlier
 * does not stay beside it.
 */
#include "framework/components/activate_random_item.h"

#include "base/reflection/type_builder.h"
#include "framework/util/list_extensions.h"

namespace QAL {

void ActivateRandomItem::Describe(base::TypeBuilder<ActivateRandomItem>& type) {
    type.Field("items", &ActivateRandomItem::items);
}

void ActivateRandomItem::OnActivate() {
    for (const auto& item : items) item->SetActive(false);
    IListExtensions::RandomItem(items)->SetActive(true);
}

}  // namespace QAL
