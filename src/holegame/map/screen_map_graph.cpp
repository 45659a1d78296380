/*
 * Builds a path of nodes from the level list and plays the step to a newly reached one. `Show`
 * rebuilds it from the current index; `PlayLevelUnlockedAnimation` calls that first, then sets the
 * picture one level back and starts `FillBar`, which grows the new node, fills the bar and ends in
 * `ReturnToMenu`. That enters the game's reset, and the reset event enables scrolling again.
 * Nodes, bar and content position all derive from the same index.
 */
#include "holegame/map/screen_map_graph.h"

#include "engine/animation/animator.h"
#include "engine/scene/waits.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "holegame/effects/sound_manager.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/level_interstitial.h"
#include "holegame/serving/ui_level_complete_screen.h"
#include "holegame/skins/hole_skin.h"
#include "holegame/skins/ui_skin_unlock_screen.h"

namespace {

using base::Ref;
using engine::SceneObject;

/// On the node of the level before the current one.
constexpr std::string_view JUST_WON_TAG = "LevelNode";

// The position in the catalogue, not the saved number of wins, which goes on growing after the
// last level.
int CurrentIndex() { return LevelDatabase::currentLevel()->levelIndex(); }

/// Calls `step` in each frame with the share of `seconds` that has passed, ending with 1.
base::Routine Over(float seconds, base::Action<float> step) {
    // With `seconds` at 0 or below the loop is skipped, so nothing is divided by zero and only the
    // final step runs.
    for (const float start = engine::Time::time(); engine::Time::time() < start + seconds;) {
        step((engine::Time::time() - start) / seconds);
        co_await engine::NextFrame();
    }
    step(1);
}

}  // namespace

void MapLevelNode::Describe(base::TypeBuilder<MapLevelNode>& type) {
    type.Field("nodeImage", &MapLevelNode::nodeImage).Field("foodImage", &MapLevelNode::foodImage);
    type.Field("hiddenFoodImage", &MapLevelNode::hiddenFoodImage).Field("levelNumber", &MapLevelNode::levelNumber);
    type.Field("completedFoodTab", &MapLevelNode::completedFoodTab);
}

void MapLevelNode::NodeSetup(base::Shared<engine::Sprite> nodeSprite, const base::Shared<engine::Sprite>& foodSprite,
                             int number) {
    levelNumber->text = std::to_string(number);
    nodeImage->sprite = std::move(nodeSprite);
    const auto silhouette = hiddenFoodImage->GetComponent<engine::UiImage>();
    foodImage->sprite = silhouette->sprite = foodSprite;
    silhouette->color = base::BLACK.WithAlpha(0.95f);

    // With the current index at 3, numbers 1 to 3 are passed, and number 4, the current level,
    // stays a silhouette.
    const bool isPassed = number - 1 < CurrentIndex();
    completedFoodTab->SetActive(isPassed);
    hiddenFoodImage->SetActive(!isPassed);
}

void ScreenMapGraph::Describe(base::TypeBuilder<ScreenMapGraph>& type) {
    using Self = ScreenMapGraph;
    type.Base<UIBaseScreen>();
    type.Field("levelDatabase", &Self::levelDatabase).Field("newNotification", &Self::newNotification);
    type.Field("levelNodeTemplate", &Self::levelNodeTemplate).Field("spawnParent", &Self::spawnParent);
    type.Field("currNodeSpr", &Self::currNodeSpr).Field("previousNodeSpr", &Self::previousNodeSpr);
    type.Field("futureNodeSpr", &Self::futureNodeSpr).Field("completeLevelColor", &Self::completeLevelColor);
    type.Field("currLevelBGObj", &Self::currLevelBGObj).Field("progressBG", &Self::progressBG);
    type.Field("progressFG", &Self::progressFG).Field("absoStartPosY", &Self::absoStartPosY);
    type.Field("barOffset", &Self::barOffset).Field("backBTN", &Self::backBTN);
    type.Field("innerNodeTemplate", &Self::innerNodeTemplate).Field("sliderAnimationTime", &Self::sliderAnimationTime);
    type.Field("scaleAnimationTIme", &Self::scaleAnimationTIme).Field("endParticles", &Self::endParticles);
    type.Field("scroll", &Self::scroll).Field("lockAnimators", &Self::lockAnimators);
    type.Field("i_Complete", &Self::i_Complete).Field("cUnlocked", &Self::cUnlocked).Field("cLocked", &Self::cLocked);
}

void ScreenMapGraph::UnlockableAnimation::Describe(base::TypeBuilder<UnlockableAnimation>& type) {
    type.Field("animator", &UnlockableAnimation::animator).Field("startIndex", &UnlockableAnimation::startIndex);
    type.Field("levelScrollIcon", &UnlockableAnimation::levelScrollIcon);
}

void ScreenMapGraph::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    GameEvents::onReset.Add(this, &ScreenMapGraph::OnGameReset);
}

void ScreenMapGraph::Show() {
    UIBaseScreen::Show();
    newNotification->SetActive(false);
    SetStallsLocked();
    ClearExisitingNodes();
    Refresh();
}

void ScreenMapGraph::SetStallsLocked() {
    const int current = CurrentIndex();
    for (const UnlockableAnimation& lock : lockAnimators) {
        // A lock with `startIndex` 5 is shown up to index 4 and gone from 5 on.
        const bool isLocked = current < lock.startIndex;
        lock.levelScrollIcon->color = isLocked ? cLocked : cUnlocked;
        lock.animator->object().SetActive(isLocked);
    }
}

void ScreenMapGraph::ClearExisitingNodes() {
    // At once, so that neither the layout nor the search by tag meets them.
    for (const Ref<MapLevelNode>& node : std::exchange(_nodes, {})) node->object().DestroyImmediate();
}

void ScreenMapGraph::Refresh() {
    const int current = CurrentIndex();
    backBTN->SetActive(true);
    for (int index = 0; const Ref<Level>& level : levelDatabase->list) AddNode(*level, index++, current);

    const base::Vec3 content = spawnParent->localPosition();
    // At index 1 the content stands at `absoStartPosY`, at 3 it is 900 lower, and at 0 it is 450
    // higher.
    spawnParent->setLocalPosition({content.x, absoStartPosY - NODE_SPACING * (current - 1), content.z});
    SetFill(barOffset * current);
}

void ScreenMapGraph::AddNode(const Level& level, int index, int current) {
    const Ref<MapLevelNode> node = _nodes.emplace_back(engine::Instantiate(levelNodeTemplate, spawnParent));
    // The tag lets `PlayLevelUnlockedAnimation` find this node. At index 0 no node gets it.
    node->object().setTag(std::string(index + 1 == current ? JUST_WON_TAG : "Untagged"));
    if (index < current) node->object().GetChild(1)->GetComponent<engine::UiImage>()->color = completeLevelColor;
    if (index == current) {
        // A child of the node, so it goes when the node is destroyed.
        nodeBackdrop = Instantiate(currLevelBGObj, &node->object());
        currentLVLNode = node;
    }
    node->NodeSetup(GetLevelSprite(current, index), level.foodItemIcon, index + 1);
}

const base::Shared<engine::Sprite>& ScreenMapGraph::GetLevelSprite(int index1, int index2) const {
    return index2 == index1 ? currNodeSpr : index2 < index1 ? previousNodeSpr : futureNodeSpr;
}

void ScreenMapGraph::PlayLevelUnlockedAnimation() {
    Show();
    for (const UnlockableAnimation& lock : lockAnimators) {
        if (lock.startIndex != CurrentIndex()) continue;
        base::LogInfo("true");
        // `Show` has just hidden this lock, since its world now counts as reached, so it has to be
        // shown again to play.
        lock.animator->object().SetActive(true);
        lock.animator->Play("UnlockAnim");
    }
    for (const Ref<SceneObject>& node : engine::Scene::FindWithTag(JUST_WON_TAG)) {
        if (const auto tab = node->GetChild(0)->GetComponent<engine::Animator>()) tab->Play("TabUnlockedAnim");
    }

    // Back to how the map stood before the win.
    spawnParent->setLocalPosition(spawnParent->localPosition() + base::UP * NODE_SPACING);
    backBTN->SetActive(false);
    if (nodeBackdrop) nodeBackdrop->SetActive(false);
    // One level less: with the default offset at index 4, 0.22 becomes 0.165, and `FillBar` adds
    // the rest back.
    SetFill(progressBG->fillAmount - barOffset);

    Ref<SceneObject> overlay;
    if (currentLVLNode) {
        // Looks unreached until the overlay has grown on it from nothing.
        currentLVLNode->nodeImage->sprite = futureNodeSpr;
        overlay = Instantiate(innerNodeTemplate, &currentLVLNode->object());
        overlay->setSiblingIndex(0);
        overlay->setLocalScale(base::Vec3(0));
    }
    Start(FillBar(overlay));
}

// With the default times it runs 0.25 s of waiting, 0.5 s of growth, 0.5 s of filling and 2 s of
// rest, about 3.25 s in all.
base::Routine ScreenMapGraph::FillBar(Ref<SceneObject> overlay) {
    co_await engine::Seconds(0.25);
    // Stays off past the end of this routine, until `OnGameReset`.
    scroll->setEnabled(false);
    co_await Over(scaleAnimationTIme, [overlay](float t) {
        if (overlay) overlay->setLocalScale(base::Vec3(t));
    });

    if (currentLVLNode) Instantiate(endParticles, &currentLVLNode->object())->setLocalPosition({});
    SoundManager::PlaySound("youWin3");
    // `from` is read once, at the start; reading the fill in each frame would add the growing
    // shares on top of each other. If the growth takes longer than `sliderAnimationTime`, the time
    // left is negative and the bar jumps to its end.
    co_await Over(sliderAnimationTime - scaleAnimationTIme,
                  [this, from = progressBG->fillAmount](float t) { SetFill(from + barOffset * t); });

    co_await engine::Seconds(2);
    ReturnToMenu();
}

void ScreenMapGraph::ReturnToMenu() {
    // The queue is emptied even if the skin cannot be bought, so the same entry is not taken up
    // again after a later win.
    if (const auto skin = std::exchange(UILevelCompleteScreen::skinQueued, nullptr); skin && skin->isPurchaseable()) {
        UISkinUnlockScreen::instance->Show(*skin);
    }
    RequestLevelInterstitial(i_Complete);
    HideInstant();
    GameEvents::EnterReset(true);
}

void ScreenMapGraph::OnGameReset() { scroll->setEnabled(true); }

// Both images must stay equal, as the animation reads the fill back from `progressBG` alone.
void ScreenMapGraph::SetFill(float fill) { progressBG->fillAmount = progressFG->fillAmount = fill; }
