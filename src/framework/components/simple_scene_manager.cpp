/*
 * Switches between scene trees in a list. `SetScene` activates the wanted tree and deactivates the
 * rest, records it, swaps the screens, and then raises the event and runs the callback. Screens
 * and events can run outside code, so the record is up to date before either is reached.
 */
#include "framework/components/simple_scene_manager.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "framework/tween/simple_animation.h"
#include "framework/ui/base_screen.h"

namespace QAL {
namespace {

using base::Ref;
using engine::SceneObject;

Ref<SceneObject> ActiveCameraIn(const SceneObject& root) {
    const auto camera = root.activeInHierarchy() ? root.GetComponentInChildren<engine::Camera>() : nullptr;
    return camera ? &camera->object() : nullptr;
}

/// Brings the new camera from the old one's view to its own.
void Glide(Ref<SceneObject> from, Ref<SceneObject> camera) {
    constexpr float SECONDS = 0.5f;
    if (!from || !camera) return;
    // The camera's own placement is captured before the first step moves it. Read during the
    // animation, it would be a target that shifts with the camera.
    SimpleAnimation::AnimateLinear(SECONDS, [=, position = camera->position(), rotation = camera->rotation()](float t) {
        if (!from || !camera) return;
        camera->SetPositionAndRotation(base::Lerp(from->position(), position, t),
                                       base::Slerp(from->rotation(), rotation, t));
    });
}

}  // namespace

void SimpleSceneManager::Describe(base::TypeBuilder<SimpleSceneManager>& type) {
    type.Field("useInitialScene", &SimpleSceneManager::useInitialScene);
    type.Field("useCameraTransitions", &SimpleSceneManager::useCameraTransitions);
    type.Field("initialSceneID", &SimpleSceneManager::initialSceneID).Field("scenes", &SimpleSceneManager::scenes);
    // Wrapped because a method pointer does not carry the default for `callback`.
    type.Method("SetScene", [](SimpleSceneManager& manager, const std::string& id) { manager.SetScene(id); });
    type.Method("HideAllScenes", &SimpleSceneManager::HideAllScenes);
}

void SimpleSceneManager::Scene::Describe(base::TypeBuilder<Scene>& type) {
    type.Field("id", &Scene::id).Field("scene", &Scene::scene).Field("uiScreen", &Scene::uiScreen);
}

void SimpleSceneManager::OnFirstFrame() {
    // The initial scene must be in the list, since `SetScene` throws for an unknown id.
    if (useInitialScene) SetScene(initialSceneID);
}

void SimpleSceneManager::SetScene(const std::string& id, const base::Action<>& callback) {
    const auto found = std::ranges::find(scenes, id, &Scene::id);
    if (found == scenes.end()) throw base::Error("There is no scene '{}'", id);
    // A copy, because it is still used after outside code has run, which could change `scenes`.
    const Scene next = *found;

    for (const Scene& entry : scenes) entry.scene->SetActive(entry.id == id);
    // Remembered before anyone is told, so that a listener can switch on to another scene.
    if (const std::optional<Scene> previous = std::exchange(lastLoadedScene, next)) {
        if (useCameraTransitions) Glide(ActiveCameraIn(*previous->scene), ActiveCameraIn(*next.scene));
        // Setting the current scene again hides its screen here and shows it again below.
        if (previous->uiScreen) previous->uiScreen->Hide();
    }
    if (next.uiScreen) next.uiScreen->Show();
    // If a listener calls `SetScene`, that switch completes first, and this call's callback then
    // runs with the other scene active.
    onLoadScene.Raise(next.id);
    if (callback) callback();
}

void SimpleSceneManager::HideAllScenes() {
    // Screens and `lastLoadedScene` stay untouched, so the next `SetScene` still hides the last
    // scene's screen.
    for (const Scene& entry : scenes) entry.scene->SetActive(false);
}

}  // namespace QAL
