#pragma once

#include "engine/scene/component.h"

namespace QAL {

class UIBaseScreen;

/// Switches between parts of the loaded scene, each a tree of objects with a screen of its own.
class SimpleSceneManager : public engine::Component {
public:
    static void Describe(base::TypeBuilder<SimpleSceneManager>& type);

    struct Scene {
        static void Describe(base::TypeBuilder<Scene>& type);

        std::string id;
        base::Ref<engine::SceneObject> scene;
        base::Ref<UIBaseScreen> uiScreen;  ///< May be absent.
    };

    /// Throws, and changes nothing, when no scene has this id.
    void SetScene(const std::string& id, const base::Action<>& callback = nullptr);
    void HideAllScenes();

    bool useInitialScene = true;
    bool useCameraTransitions = true;
    std::string initialSceneID;
    std::vector<Scene> scenes;
    base::Event<const std::string&> onLoadScene;

private:
    void OnFirstFrame() override;

    std::optional<Scene> lastLoadedScene;
};

}  // namespace QAL
