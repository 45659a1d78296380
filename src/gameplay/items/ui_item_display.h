#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class GameItem;

class UIItemDisplay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIItemDisplay>& type);

    /// Only a weapon has its stats listed.
    void Refresh(const GameItem& item);

    base::Ref<engine::Label> itemName;
    base::Ref<engine::Label> itemType;
    base::Ref<engine::Label> itemStats;
    base::Ref<engine::UiImage> itemIcon;
};

}  // namespace QAL
