#pragma once

#include <optional>

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace QAL {

/// Arrows at this object, usually the player's, that point at places to go.
class HelpArrow : public engine::Component {
public:
    static void Describe(base::TypeBuilder<HelpArrow>& type);

    /// Adds an arrow unless one with this id is active. It goes, with `callback`, once `complete` holds, which by
    /// default is when the player has reached the target; and it goes silently with the target.
    static void Show(std::string id, base::Ref<engine::SceneObject> target, std::function<bool()> complete = nullptr,
                     std::optional<base::Color> color = std::nullopt, base::Action<> callback = nullptr);

    static inline base::Ref<HelpArrow> instance;

    base::Ref<engine::SceneObject> helperArrow;  ///< The template.
    float disappearRadius = 3;                   ///< An arrow hides while its target is closer than this.

private:
    struct ArrowTarget {
        std::string id;
        base::Ref<engine::SceneObject> target;
        std::function<bool()> isComplete;
        base::Action<> onComplete;
        base::Ref<engine::SceneObject> arrow;
    };

    void OnCreate() override;
    void LateTick() override;
    /// Gives true when the entry is done with.
    bool Finish(ArrowTarget& entry);

    std::vector<ArrowTarget> targets;
    std::vector<ArrowTarget> toAdd;
};

}  // namespace QAL
