/*
 * Ties the game's own code to the type registry and to the QAL frameworks at start-up. One method
 * names the game's types as template arguments for the registry; the other stores a factory, a
 * function and the addresses of two events in static slots of the frameworks. Through those slots
 * framework code can make a reward, enter gameplay and reach the game's own events while knowing
 * only its own types. Neither method keeps any state in this class.
 */
#include "holegame/hole_game.h"

#include "framework/core/host_game.h"
#include "holegame/boosters/ui_auto_click_offer.h"
#include "holegame/boosters/ui_boost_offer_screen.h"
#include "holegame/boosters/ui_booster_screen.h"
#include "holegame/camera/camera_manager.h"
#include "holegame/camera/copy_camera_fov.h"
#include "holegame/camera/idle_camera.h"
#include "holegame/camera/level_selection_cam_scroll.h"
#include "holegame/camera/orthographic_camera_width.h"
#include "holegame/camera/simple_camera_follow.h"
#include "holegame/components/imposter_template_baker.h"
#include "holegame/components/marker_components.h"
#include "holegame/components/object_mount_spawner.h"
#include "holegame/components/ping_pong_rotation.h"
#include "holegame/components/ping_pong_scale.h"
#include "holegame/components/plate_frame.h"
#include "holegame/components/treasure_spot_placer.h"
#include "holegame/components/ui_world_element_follow.h"
#include "holegame/effects/fx_manager.h"
#include "holegame/effects/sound_manager.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/reward.h"
#include "holegame/flow/ui_hud_timer.h"
#include "holegame/flow/ui_revive_screen.h"
#include "holegame/hole/arrow_searcher.h"
#include "holegame/hole/generic_object_consumer.h"
#include "holegame/hole/player_character.h"
#include "holegame/hole/ui_hole_size_progress.h"
#include "holegame/levels/generic_object.h"
#include "holegame/levels/generic_object_placer.h"
#include "holegame/levels/level.h"
#include "holegame/levels/level_database.h"
#include "holegame/map/screen_level_progress.h"
#include "holegame/map/screen_map_graph.h"
#include "holegame/map/ui_progress_screen.h"
#include "holegame/map/ui_segmented_progress.h"
#include "holegame/services/ab_test_manager.h"
#include "holegame/services/notification_manager.h"
#include "holegame/services/remote_parameter_manager.h"
#include "holegame/serving/end_game_scene.h"
#include "holegame/serving/level_complete_tallly.h"
#include "holegame/serving/ui_end_screen.h"
#include "holegame/serving/ui_level_complete_screen.h"
#include "holegame/serving/ui_money_slider.h"
#include "holegame/serving/ui_screen_new_stall.h"
#include "holegame/skins/hole_skin.h"
#include "holegame/skins/ui_skin_shop.h"
#include "holegame/skins/ui_skin_unlock_screen.h"
#include "holegame/tutorials/screen_ftue.h"
#include "holegame/tutorials/spotlight_tutorials.h"
#include "holegame/ui/plain_screens.h"
#include "holegame/ui/ui_android_ad_icon.h"
#include "holegame/ui/ui_cross_promo_demo.h"
#include "holegame/ui/ui_debug_screen.h"
#include "holegame/ui/ui_hud_screen.h"
#include "holegame/ui/ui_level_progress_bar.h"
#include "holegame/ui/ui_main_screen.h"
#include "holegame/ui/ui_upgrade_title.h"
#include "holegame/wheel/ui_daily_wheel_spin.h"
#include "holegame/wheel/wheel_unlockable.h"

// Registers just the types that are named here, so a newly written component has to be added to
// one of the lists by hand, with its header included above. A type that is renamed or removed
// stops the build at its entry, which makes a stale name easy to find.
void HoleGame::RegisterTypes() {
    using base::Register;
    Register<GameManager, UIHudTimer, UIReviveScreen, Reward>();
    Register<PlayerCharacter, GenericObjectConsumer, UIHoleSizeProgress, ArrowSearcher>();
    // `GenericObjectGroup` and `Level::ObjectSpawn` have a `Describe` too but are not named here:
    // they are plain values that sit inside a level's fields, not components.
    Register<Level, LevelDatabase, GenericObject, GenericObjectData, GenericObjectDatabase, GenericObjectPlacer>();
    Register<SimpleCameraFollow, CameraManager, CopyCameraFOV, OrthographicCameraWidth, IdleCamera,
             LevelSelectionCamScroll>();
    Register<FXManager, OutlineRemover, SoundManager>();
    Register<ABTestManager, RemoteParameterManager, RemoteParameterManager::RemoteParamterConfig,
             NotificationManager>();
    Register<UIMainScreen, UIHudScreen, UILevelProgressBar, UIUpgradeTitle, UIStartScreen, UISettingsScreen,
             UIPreGameTip>();
    Register<UIDebugScreen, UIAndroidAdIcon>();
    Register<UICrossPromoDemo>();
    Register<EndGameScene, LevelCompleteTallly, UIEndScreen, EndScreenItem, UIScreenNewStall>();
    Register<UILevelCompleteScreen, UIMoneySlider, WinScreenCoins>();
    Register<HoleSkin, HoleSkinDatabase, UISkinShopScreen, UISkinShopList, UISkinShopListItem, UISkinUnlockScreen>();
    Register<UIBoosterScreen, UIBoostOfferScreen, UIAutoClickOffer>();
    Register<UIUpgradeFTUE, UIBoosterFTUE, ScreenFTUE>();
    Register<ScreenMapGraph, MapLevelNode, ScreenLevelProgress, UISegmentedProgress, UIProgressScreen>();
    Register<UIDailyWheelSpin, WheelUnlockable>();
    Register<PingPongRotation, PingPongScale, UIWorldElementFollow, ObjectMountSpawner, TreasureSpotPlacer>();
    Register<PlateFrame, ImposterTemplateBaker, ShelfDisplay, ShopDisplay, ShopImposterBaker, ImageMetaData, NewFlag>();
}

// Only assigns the slots; no reward is made, no event is raised and gameplay is not entered until
// framework code uses them.
void HoleGame::ConnectToFrameworks() {
    // The frameworks see only the base type. Each call makes a new `Reward`, so two callers do not
    // share one.
    QAL::BaseReward::create = [] { return base::MakeShared<Reward>(); };
    // Stores the function itself, to be called later through the slot.
    QAL::HostGame::enterGameplay = GameEvents::EnterGameplay;
    // The slot holds the event's address and not a copy. A listener added through the slot
    // therefore joins the same list as those added through `GameEvents`, such as
    // `UIHoleSizeProgress::OnReset`, and raising the event once reaches them all. The same holds
    // for the next slot.
    QAL::HostGame::onReset = &GameEvents::onReset;
    QAL::HostGame::onEnterGameplay = &GameEvents::onEnterGameplay;
}
