#pragma once

#include "engine/scene/component.h"

namespace QAL {

/// Shows one of its items, drawn anew at each activation.
class ActivateRandomItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ActivateRandomItem>& type);

    std::vector<base::Ref<engine::SceneObject>> items;

private:
    void OnActivate() override;
};

}  // namespace QAL
