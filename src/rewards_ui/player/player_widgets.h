#pragma once

#include <string>

#include "base/math/color.h"
#include "rewards/data/data_listener.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Animator;
class Button;
class Camera;
class InputField;
class Label;
class RenderTexture;
}  // namespace engine

namespace TavraSDK::UI {

/// The player's display name, which the player may edit.
class TavraUIPlayerUI : public API::ServerDataListener<User> {
public:
    static void Describe(base::TypeBuilder<TavraUIPlayerUI>& type);

    void StartNameEdit();
    void OnEditedName(const std::string& name);

    static constexpr int RENAME_RATE_LIMIT = 20;

    base::Ref<engine::InputField> playerName;
    base::Ref<engine::Button> editNameButton;

protected:
    void OnFirstFrame() override;
    void OnRefresh(const base::Shared<User>& user) override;

private:
    base::Routine Rename(std::string name);
};

/// The platform balance, counting up from the last shown value.
class TavraUIBalance : public API::ServerDataListener<User> {
public:
    static void Describe(base::TypeBuilder<TavraUIBalance>& type);

    base::Routine countBalance(double old, double newBalance);
    void OnFailedLogin();

    static constexpr float COUNT_SECONDS = 1.5f;

    base::Ref<engine::Label> balanceText;
    double lastBalance = 0;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnRefresh(const base::Shared<User>& user) override;
};

/// The mascot: a model that a camera renders into the picture beside it.
class TavraUIAvatar : public API::ServerDataListener<User> {
public:
    static void Describe(base::TypeBuilder<TavraUIAvatar>& type);

    enum class CharacterAnimationStates { CHEER, IDLE, CRY, DANCE };

    static void PlayAnim(CharacterAnimationStates state);
    void SetTavvyActive(bool active);
    void ShowRenderTexture(base::Shared<engine::RenderTexture> texture);
    void TestUpsetState();
    void TestCheerState();
    void TestDanceSate();

    static inline base::Ref<TavraUIAvatar> instance;
    static inline base::Event<base::Ref<engine::Animator>> onAvatarLoaded;

    base::Ref<engine::SceneObject> loadingOverlay;
    base::Ref<engine::SceneObject> disconnectedOverlay;
    base::Ref<engine::Animator> incentiveAnimator;
    base::Ref<engine::Animator> avatarAnimator;
    base::Ref<engine::SceneObject> tavvyAvatar;
    base::Ref<engine::SceneObject> tavvyRenderPic;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnRefresh(const base::Shared<User>& user) override;
};

/// Plays the mascot's entrance once, and an incentive every `incentiveTime` seconds while the dashboard stays closed.
class TavraUIDashboardAvatarController : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIDashboardAvatarController>& type);

    void OnAvatarLoaded(base::Ref<engine::Animator> animator);
    base::Routine PollDashboardState();

    static inline base::Event<> onPlayingIncentive;

    float incentiveTime = 60;
    base::Ref<TavraUIAvatar> avatar;
    base::Ref<BaseUIScreen> dashboard;
    base::Ref<engine::Animator> aviAnimator;
    bool firstShow = false;

protected:
    void OnCreate() override;

private:
    base::RoutineHandle poll;
};

struct ColorUtil {
    /// White on a dark colour, black on a light one.
    static base::Color GetBestTextContrast(base::Color colour);
};

/// Renders its camera into a texture of the screen's size, made anew whenever that changes.
class PigRenderCanera : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PigRenderCanera>& type);

    void refresh();

    /// The camera that draws into the texture; the one on this object when none is set.
    base::Ref<engine::Camera> cameraTarget;
    /// What shows the picture: the camera draws only while it is in sight, as each picture is read back from the GPU.
    base::Ref<engine::SceneObject> shownBy;
    /// The one live texture; empty before the first frame.
    base::Shared<engine::RenderTexture> currentTexture;
    /// The screen size that `currentTexture` was made for.
    base::Vec2i cachedResolution{0, 0};
    /// Raised with each new texture, while the one before it still exists.
    engine::WiredEvent<base::Shared<engine::RenderTexture>> OnResolutionChanged;

protected:
    void OnFirstFrame() override { refresh(); }
    void Tick() override;
};

}  // namespace TavraSDK::UI
