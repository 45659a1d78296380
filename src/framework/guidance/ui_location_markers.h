#pragma once

#include <optional>

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Label;
class Sprite;
class UiImage;
}  // namespace engine

namespace QAL {

/// Follows an object of the world on the screen, staying inside its border, and tells how far the player is from it.
class UILocationMarker : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UILocationMarker>& type);

    /// What is not given stays as it is.
    void Refresh(base::Ref<engine::SceneObject> newTarget, std::string text,
                 base::Shared<engine::Sprite> sprite = nullptr,
                 std::optional<base::Color> backgroundColor = std::nullopt);

    base::Ref<engine::SceneObject> target;
    // All but `icon` may be absent.
    base::Ref<engine::SceneObject> baseIcon;         ///< Shown while the marker is held at the border.
    base::Ref<engine::SceneObject> distanceMessage;  ///< Shown while the target is far.
    base::Ref<engine::Label> message;
    base::Ref<engine::Label> distance;
    base::Ref<engine::UiImage> icon;
    base::Ref<engine::UiImage> background;
    float heightOffset = 2.4f;  ///< Above the target, in the world.
    float borderSize = 32;      ///< Pixels.

private:
    void OnFirstFrame() override;
    void Tick() override;

    base::Ref<engine::Camera> cam;
};

class UILocationMarkers : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UILocationMarkers>& type);

    /// The caller destroys the marker's object when it has served.
    base::Ref<UILocationMarker> AddMarker(base::Ref<engine::SceneObject> target, std::string message,
                                          base::Shared<engine::Sprite> icon = nullptr,
                                          std::optional<base::Color> backgroundColor = std::nullopt);

    static inline base::Ref<UILocationMarkers> instance;

    base::Ref<UILocationMarker> templateMarker;

private:
    void OnCreate() override;
};

}  // namespace QAL
