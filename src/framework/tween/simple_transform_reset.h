#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace QAL {

/// Remembers an object's parent and local pose, but not its scale, and puts it back.
class SimpleTransformReset : public engine::Component {
public:
    static void Describe(base::TypeBuilder<SimpleTransformReset>& type);

    struct SavedTransform {
        void Restore() const;
        /// Flies the object home on an arc.
        void AnimatedRestore(base::Action<> callback = nullptr, float time = 1, float height = 12) const;

        base::Ref<engine::SceneObject> parent;
        base::Vec3 position;
        base::Quat rotation;
        base::Ref<engine::SceneObject> transform;
    };

    static void ResetAllTransforms();

    void SaveTransform();
    // Both do nothing before a pose has been saved.
    void ResetTransform();
    void ResetTransformAnimated(base::Action<> callback = nullptr);

    /// All that exist, in order of creation.
    static inline std::vector<base::Ref<SimpleTransformReset>> objects;

    std::optional<SavedTransform> save;
    bool autoSave = true;  ///< Saves the pose of the first frame.

private:
    void OnCreate() override { objects.emplace_back(this); }
    void OnFirstFrame() override;
    void OnDispose() override { std::erase(objects, this); }
};

}  // namespace QAL
