/*
 * Hands the framework's types to `base::Register`, in groups that roughly follow its folders.
 * Nothing here discovers types, so a new one has to be added by hand, together with the header
 * that declares it. One header can supply several names, as `ad_variant.h` does for a variant and
 * its database.
 */
#include "framework/register_types.h"

#include "base/reflection/type_builder.h"
#include "framework/animation/automatic_animation.h"
#include "framework/animation/character_animation.h"
#include "framework/components/activate_random_item.h"
#include "framework/components/anim_callbacks.h"
#include "framework/components/billboard.h"
#include "framework/components/hover_above.h"
#include "framework/components/ik_hands.h"
#include "framework/components/simple_scene_manager.h"
#include "framework/core/game_settings.h"
#include "framework/fx/base_fx_manager.h"
#include "framework/fx/icon_renderer.h"
#include "framework/fx/object_stack.h"
#include "framework/fx/pool_manager.h"
#include "framework/fx/visualiser_test.h"
#include "framework/guidance/help_arrow.h"
#include "framework/guidance/ui_location_markers.h"
#include "framework/input/simple_raycast_dragger.h"
#include "framework/input/simple_ui_joystick.h"
#include "framework/input/swipe_managers.h"
#include "framework/services/ad_variant.h"
#include "framework/services/sdk_manager.h"
#include "framework/services/ui_countdown.h"
#include "framework/tween/simple_transform_reset.h"
#include "framework/tween/simple_vector_path.h"
#include "framework/ui/base_screen.h"
#include "framework/ui/privacy_policy_viewer.h"

namespace QAL {

void RegisterTypes() {
    base::Register<GameSettings, BaseScriptableType, BaseBehaviourType>();
    base::Register<AnimationPreset, GenericAnimation, CharacterAnimation, AutomaticAnimation>();
    base::Register<SimpleVectorPath, SimpleTransformReset>();
    base::Register<Core::FXEvent, PoolManager, ParticlePoolRelease, VisualiserTest, ObjectStackRenderer,
                   IconRenderer>();
    base::Register<UIBaseScreen, UIBaseScreenEx, UI::PrivacyPolicyViewer>();
    // `BaseSwipeManager` is not listed: its `OnDrag` is pure virtual, so no object of that exact
    // class can exist. Its two concrete subclasses are.
    base::Register<SimpleUIJoystick, DeltaSwipeManager, SimpleSwipeManager, SimpleRaycastDragger>();
    base::Register<HelpArrow, UILocationMarker, UILocationMarkers>();
    base::Register<Billboard, HoverAbove, IKHandPositions, IKHands, ActivateRandomItem, AnimCallbacks,
                   SimpleSceneManager>();
    // `AdManager` has static members alone and no instance to register, so `SDKManager` stands
    // here for the start-up code that drives it.
    base::Register<Core::SDKManager, Ads::UICountdown, AdVariant, AdVariantDatabase>();
}

}  // namespace QAL
