/*
 * Slides a camera along z past a row of worlds and shows the state of the one it rests at. While
 * the pointer is down the drag sets z; on release the nearest marker becomes targetMarker, and the
 * following ticks ease towards it. SetShaded reads targetMarker, so it has to run after each
 * change of it. Activation refreshes the stalls each time but places the camera just once, so a
 * later visit resumes where the player left off.
 */
#include "holegame/camera/level_selection_cam_scroll.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/window/screen.h"
#include "holegame/levels/level_database.h"

namespace {

using engine::Input;

/// Where the camera's rail runs.
constexpr float RAIL_X = 101.48f;
constexpr float RAIL_Y = -33.76f;
// Also the lowest z that SetCameraZ lets through, so a minScrollZ below it has no effect.
constexpr float RAIL_START_Z = -31;

}  // namespace

void LevelSelectionCamScroll::Describe(base::TypeBuilder<LevelSelectionCamScroll>& type) {
    using Self = LevelSelectionCamScroll;
    type.Field("scrollSpeed", &Self::scrollSpeed).Field("snapSpeed", &Self::snapSpeed);
    type.Field("worldNameCanvasTag", &Self::worldNameCanvasTag).Field("iconParent", &Self::iconParent);
    type.Field("lockedUI", &Self::lockedUI).Field("unlockedUI", &Self::unlockedUI);
    type.Field("unlockAtText", &Self::unlockAtText).Field("lockedColour", &Self::lockedColour);
    type.Field("cameraMakers", &Self::cameraMakers).Field("minScrollZ", &Self::minScrollZ);
    type.Field("maxScrollZ", &Self::maxScrollZ);
}

void LevelSelectionCamScroll::LockedStallSetup::Describe(base::TypeBuilder<LockedStallSetup>& type) {
    type.Field("unlockedStall", &LockedStallSetup::unlockedStall).Field("lockedStall", &LockedStallSetup::lockedStall);
}

void LevelSelectionCamScroll::WorldMarker::Describe(base::TypeBuilder<WorldMarker>& type) {
    type.Field("WorldName", &WorldMarker::WorldName).Field("primaryIcon", &WorldMarker::primaryIcon);
    type.Field("foodType", &WorldMarker::foodType).Field("zPos", &WorldMarker::zPos);
    type.Field("startLevelIndex", &WorldMarker::startLevelIndex).Field("stall", &WorldMarker::stall);
}

void LevelSelectionCamScroll::OnActivate() {
    const base::Ref<Level> level = LevelDatabase::currentLevel();
    for (const WorldMarker& marker : cameraMakers) {
        // A world opens when the current level reaches its first: with startLevelIndex 5, level 4
        // shows the locked stall and level 5 the unlocked one.
        const bool isLocked = level->levelIndex() < marker.startLevelIndex;
        marker.stall.lockedStall->SetActive(isLocked);
        marker.stall.unlockedStall->SetActive(!isLocked);
    }
    if (!std::exchange(isPositionSet, true)) {
        const auto current = std::ranges::find(cameraMakers, level->foodType, &WorldMarker::foodType);
        // With no marker for the level's food, targetMarker keeps its present value, which is a
        // default one with zPos 0 at the first activation.
        if (current != cameraMakers.end()) targetMarker = *current;
        object().setLocalPosition({RAIL_X, RAIL_Y, targetMarker.zPos});
    }
    SetShaded();
}

void LevelSelectionCamScroll::Tick() {
    if (Input::wasPointerPressed()) {
        isDragging = true;
        dragStartPosition = Input::pointerPosition();
    } else if (Input::wasPointerReleased()) {
        isDragging = false;
        // Chosen from where the camera is at release, not from where the pointer is.
        targetMarker = FindNearestMarker();
        SetShaded();
    }

    const float z = object().localPosition().z;
    const float seconds = engine::Time::deltaTime();
    if (isDragging) {
        // The exchange leaves this frame's pointer behind for the next, so `pulled` is the
        // movement of one frame, and 0 in the frame of the press. Dragging left makes it positive
        // and raises z.
        const float pulled = std::exchange(dragStartPosition, Input::pointerPosition()).x - Input::pointerPosition().x;
        // Dividing by the width makes the same share of any screen scroll equally far. At the
        // default speed, 1% of the width in a frame of 0.02 seconds gives 0.02 * 20000 * 0.01 = 4
        // units.
        SetCameraZ(base::Clamp(z + seconds * scrollSpeed * pulled / engine::Screen::width(), minScrollZ, maxScrollZ));
    } else {
        SetCameraZ(base::Lerp(z, targetMarker.zPos, snapSpeed * seconds));
    }

    SetWorldNameText(targetMarker.WorldName);
    // The name and icons belong to the last target, so they are hidden while a drag may be leaving
    // it. The label is optional, but iconParent must be set.
    if (worldNameCanvasTag) worldNameCanvasTag->object().SetActive(!isDragging);
    iconParent->SetActive(!isDragging);
}

LevelSelectionCamScroll::WorldMarker LevelSelectionCamScroll::FindNearestMarker() const {
    // min needs at least one element. Of two markers equally near, it returns the first.
    if (cameraMakers.empty()) return {};
    const float z = object().localPosition().z;
    return std::ranges::min(cameraMakers, {}, [z](const WorldMarker& marker) { return std::abs(marker.zPos - z); });
}

void LevelSelectionCamScroll::SetShaded() {
    const int current = LevelDatabase::currentLevel()->levelIndex();
    // The children stand for consecutive levels from the world's first. With a start of 5 and a
    // current level of 7, the first two icons are white, and the third, the level still to be
    // passed, is shaded like those after it.
    for (int index = targetMarker.startLevelIndex; const auto& child : iconParent->children()) {
        const auto icon = child->GetComponent<engine::UiImage>();
        icon->sprite = targetMarker.primaryIcon;
        icon->color = index++ >= current ? lockedColour : base::WHITE;
    }
    const bool isLocked = current < targetMarker.startLevelIndex;
    SetLockedStallUI(isLocked);
    if (isLocked) unlockAtText->text = "unlocked at level " + std::to_string(targetMarker.startLevelIndex);
}

void LevelSelectionCamScroll::SetCameraZ(float z) {
    object().setLocalPosition({RAIL_X, RAIL_Y, std::max(z, RAIL_START_Z)});
}

void LevelSelectionCamScroll::SetWorldNameText(const std::string& text) {
    if (worldNameCanvasTag) worldNameCanvasTag->text = text;
}

void LevelSelectionCamScroll::SetLockedStallUI(bool isLocked) {
    lockedUI->SetActive(isLocked);
    unlockedUI->SetActive(!isLocked);
}
