/*
 * Plays the serving sequence between a finished round and its result screen. BeginEndSequence
 * hands the swallowed pieces to the serving screen and works out how many stacks they earn. While
 * the player sends ingredients, that screen reports progress to OnIngredientDT, and once all are
 * delivered it calls AnimateCustomerWalking. Customers then come one after another, each arrival
 * callback sending the next, until CloseStall opens a result screen. A reset has to come before a
 * sequence, because only OnReset chooses the stall's stacks and puts them back in place.
 */
#include "holegame/serving/end_game_scene.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/slider.h"
#include "framework/timing/simple_timer.h"
#include "framework/tween/simple_animation.h"
#include "framework/tween/simple_vector_path.h"
#include "framework/util/game_util.h"
#include "framework/util/list_extensions.h"
#include "holegame/effects/fx_manager.h"
#include "holegame/flow/game_manager.h"
#include "holegame/levels/level.h"
#include "holegame/serving/level_complete_tallly.h"
#include "holegame/serving/ui_end_screen.h"
#include "holegame/serving/ui_level_complete_screen.h"
#include "holegame/serving/ui_screen_new_stall.h"
#include "holegame/skins/hole_skin.h"
#include "holegame/ui/new_badge.h"

namespace {

using base::Ref;
using engine::SceneObject;
using FinishState = GameEvents::FinishState;
using QAL::SimpleTimer;

constexpr float HEAP_RADIUS = 0.5f;
constexpr float ENTER_SPEED = 22;
constexpr float EXIT_SPEED = 23;
constexpr float HAND_OVER_SECONDS = 0.1f;
constexpr float HAND_HEIGHT = 1.6f;
// One served customer's share of the progress bar: ten of them fill it.
constexpr float TALLY_STEP = 1.0f / EndGameScene::CUSTOMER_COUNT;

void SetWalking(SceneObject& customer, bool isWalking) {
    customer.GetComponentInChildren<engine::Animator>()->SetFloat("Speed", isWalking ? 1 : 0);
}

void DestroyAll(std::vector<Ref<SceneObject>>& objects) {
    // The list is emptied before the first object is destroyed, so it never holds an object that
    // is on its way out.
    for (const Ref<SceneObject>& object : std::exchange(objects, {})) QAL::GameUtil::SafeDestroy(object);
}

base::Action<> SwitchOff(Ref<SceneObject> object) {
    return [object] {
        // Tested when the action runs, not when it is made: a reset may have destroyed the object
        // during the animation.
        if (object) object->SetActive(false);
    };
}

}  // namespace

void EndGameScene::Describe(base::TypeBuilder<EndGameScene>& type) {
    type.Field("holeSpawnPoint", &EndGameScene::holeSpawnPoint).Field("targetPoint", &EndGameScene::targetPoint);
    type.Field("confettiEffect", &EndGameScene::confettiEffect).Field("coinModel", &EndGameScene::coinModel);
    type.Field("customerTemplates", &EndGameScene::customerTemplates).Field("pathEnter", &EndGameScene::pathEnter);
    type.Field("pathExit", &EndGameScene::pathExit).Field("stalls", &EndGameScene::stalls);
    type.Method("AddCoin", &EndGameScene::AddCoin);
}

void EndGameScene::StallTemplateSetup::Describe(base::TypeBuilder<StallTemplateSetup>& type) {
    using Self = StallTemplateSetup;
    type.Field("type", &Self::type).Field("foodType", &Self::foodType).Field("stall", &Self::stall);
    type.Field("orderedFoodStack", &Self::orderedFoodStack).Field("startingPositions", &Self::startingPositions);
}

void EndGameScene::OnCreate() {
    SafeInstancedBehaviour::OnCreate();
    const auto lacksPositions = [](const auto& setup) {
        return setup.startingPositions.size() != setup.orderedFoodStack.size();
    };
    // A single stall whose counts differ has the positions of all stalls taken anew, including
    // those that matched.
    if (std::ranges::any_of(stalls, lacksPositions)) GenerateStall();
    GameEvents::onLevelComplete.Add(this, &EndGameScene::BeginEndSequence);
    GameEvents::onReset.Add(this, &EndGameScene::OnReset);
    GameEvents::onEnterGameplay.Add(this, &EndGameScene::OnEnterGameplay);
}

void EndGameScene::DeleteModel() {
    // Does nothing while no level is laid out.
    if (GameManager::currentObjectGroupInstance) GameManager::currentObjectGroupInstance->DeleteObjects();
}

void EndGameScene::BeginEndSequence(FinishState state) {
    UIEndScreen& screen = *UIEndScreen::instance;
    screen.Show();
    if (state == FinishState::WIN) UINewStickerNotification::SendProgressScreenUpdate();
    EnableActiveStall();
    HoleSkin::ShowOnly(HoleSkin::selectedSkinType(), object());

    GenericObjectGroup& group = *GameManager::currentObjectGroupInstance;
    // This has to come before the loop over visibleObjects(): it inverts the visibility, and only
    // then are the visible pieces the swallowed ones.
    HeapUpSwallowed(group);
    confettiEffect->SetActive(false);
    // OnReset left all stacks showing. They come back one by one as OnIngredientDT reports
    // deliveries.
    for (const Ref<SceneObject>& stack : burgerStacks) stack->SetActive(false);

    for (const Ref<GenericObject>& piece : group.visibleObjects()) {
        // Show() has made an empty entry for each ingredient of the level, and a piece of another
        // type is left out.
        if (auto* ofItsType = screen.templateSceneObjectInstance.Find(piece->type)) ofItsType->push_back(piece);
    }
    screen.CheckForEmptyItems();
    screen.UpdateQuantity(state);

    ingredientListDT.clear();
    for (const auto& [typeId, pieces] : screen.templateSceneObjectInstance) ingredientListDT[typeId] = 0;
    // Rounded up, in whole numbers: in floats, three tenths of ten is more than three.
    const int total = std::max(group.totalNumObjects(), 1);
    // Adding total - 1 before dividing rounds up. With 31 of 100 swallowed, (310 + 99) / 100 gives
    // 4 stacks; with none, 99 / 100 gives 0. The minimum of 1 for the total prevents a division by
    // zero in a level without objects.
    numBurgersToSpawnLiteral = (group.numCollectedObjects() * CUSTOMER_COUNT + total - 1) / total;
}

void EndGameScene::EnableActiveStall() {
    const FoodType food = GameManager::currentLevel()->foodType;
    // Goes through all stalls, so that the one of the previous level is switched off as well.
    for (const StallTemplateSetup& setup : stalls) setup.stall->SetActive(setup.foodType == food);
}

void EndGameScene::HeapUpSwallowed(GenericObjectGroup& group) {
    group.MoveObjects(targetPoint);
    group.SetObjectsScale(1);
    group.EnablePhysics(false);
    group.MoveObjectsIntoArea(holeSpawnPoint->position(), HEAP_RADIUS);
    base::LogInfo("End Game. Visible Objects = {0} / {1}", group.numCollectedObjects(), group.totalNumObjects());
    group.InvertVisibility();
}

void EndGameScene::OnIngredientDT(float dt, const std::string& typeId) {
    // Stored first, which also means that the map has at least one entry when the sum is divided
    // by its size.
    ingredientListDT[typeId] = dt;
    float sum = 0;
    for (const auto& [id, progress] : ingredientListDT) sum += progress;
    // The average progress over the ingredients, scaled to the earned stacks and rounded up, so
    // the first bit of progress already shows a stack. With two ingredients at 1 and 0.5 and 6
    // stacks earned, 0.75 * 6 = 4.5 shows 5.
    const int shown = base::CeilToInt(sum / ingredientListDT.size() * numBurgersToSpawnLiteral);
    for (int index = 0; const Ref<SceneObject>& stack : burgerStacks) stack->SetActive(index++ < shown);
}

void EndGameScene::AnimateCustomerWalking(FinishState state) {
    LevelCompleteTallly::instance->progressSlider->setValue(0);
    base::LogInfo("progress delta: {}", TALLY_STEP);

    // Starting again in the middle of a sequence is possible: the old customers leave the list,
    // and IsCurrent stops their pending callbacks.
    DestroyAll(_customers);
    const auto [start, direction] = pathEnter->GetPositionAndDirection(0);
    for (int count = 0; count < CUSTOMER_COUNT; ++count) {
        const Ref<SceneObject> original = QAL::IListExtensions::RandomItem(customerTemplates);
        // All customers are made up front, inactive, at the start of the path. SendCustomer and
        // CloseStall rely on the list being complete.
        _customers.emplace_back(Instantiate(original, start, base::LookRotation(direction), &object()))
            ->SetActive(false);
    }
    SendCustomer(0, state);
}

// Brings in one customer. The next sets off only when this one has arrived, so the callbacks form
// a chain through the indices 0 to 9, and the last one closes the stall.
void EndGameScene::SendCustomer(int index, FinishState state) {
    const Ref<SceneObject> customer = _customers[index];
    customer->SetActive(true);
    customer->GetComponentInChildren<engine::Animator>()->Play("Movement");
    SetWalking(*customer, true);
    // A reset takes the customers away, and so ends the sequence, also in its own frame while they are still there.
    pathEnter->AnimateObjectAlongPath(customer, ENTER_SPEED, base::WhileAlive(customer.get(), [=, this] {
                                          if (!IsCurrent(customer, index)) return;
                                          Serve(customer, index, state);
                                          index + 1 < CUSTOMER_COUNT ? SendCustomer(index + 1, state)
                                                                     : CloseStall(state);
                                      }));
}

void EndGameScene::Serve(Ref<SceneObject> customer, int index, FinishState state) {
    SetWalking(*customer, false);
    // A failed round never looks like a full house.
    const bool isServed = index < numBurgersToSpawnLiteral && (state == FinishState::WIN || index + 1 < CUSTOMER_COUNT);
    if (isServed) {
        // Stacks go in the reverse of the order in which they appeared: with 4 earned, customer 0
        // takes stack 3 and customer 3 takes stack 0. A stall with fewer stacks than were earned
        // makes at() throw.
        const Ref<SceneObject> stack = burgerStacks.at(numBurgersToSpawnLiteral - 1 - index);
        // The stack itself flies to the customer and is then hidden. OnReset shows it again and
        // returns it to its starting position.
        QAL::SimpleAnimation::AnimatePositionHeightCurve(HAND_OVER_SECONDS, stack,
                                                         customer->position() + base::UP * HAND_HEIGHT, 1,
                                                         {.onComplete = SwitchOff(stack)});
        FXManager::MakeCustomerSuccessEffect(*customer);
    } else {
        FXManager::MakeCustomerFailEffect(*customer);
    }

    // A served customer waits until the food has arrived, while one without food turns away with
    // no delay.
    SimpleTimer::Create(isServed ? HAND_OVER_SECONDS : 0, base::WhileAlive(customer.get(), [=, this] {
                            if (!IsCurrent(customer, index)) return;
                            SetWalking(*customer, true);
                            if (isServed) {
                                base::LogInfo("added");
                                LevelCompleteTallly& tally = *LevelCompleteTallly::instance;
                                // Adds to what the slider shows, which is why
                                // AnimateCustomerWalking sets it to 0 first.
                                tally.SetProgressBarValue(tally.progressSlider->value() + TALLY_STEP);
                            }
                            // The customer is only switched off at the end of the path. It stays
                            // in the list, where IsCurrent looks it up, until a reset or a new
                            // sequence.
                            pathExit->AnimateObjectAlongPath(customer, EXIT_SPEED, SwitchOff(customer));
                        }));
}

// A win waits one second for the confetti and another for the result; a loss waits only the second
// one. Both steps hang on the last customer, so a reset, which destroys the customers, cancels
// them.
void EndGameScene::CloseStall(FinishState state) {
    const bool hasWon = state == FinishState::WIN;
    const Ref<SceneObject> last = _customers.back();
    const auto celebrate = base::WhileAlive(last.get(), [=, this] {
        if (IsCurrent(last, CUSTOMER_COUNT - 1)) confettiEffect->SetActive(hasWon);
    });
    SimpleTimer::Create(hasWon ? 1 : 0, celebrate)->Then(1, base::WhileAlive(last.get(), [=, this] {
                                                             if (!IsCurrent(last, CUSTOMER_COUNT - 1)) return;
                                                             UIEndScreen::instance->HideInstant();
                                                             const Ref<Level> level = GameManager::currentLevel();
                                                             // The new stall's screen needs a win on a level
                                                             // marked `lastOne` that is not the one with index 0.
                                                             // All other rounds end in the ordinary result
                                                             // screen.
                                                             if (hasWon && level->lastOne && level->levelIndex() != 0) {
                                                                 UIScreenNewStall::instance->Show();
                                                             } else {
                                                                 UILevelCompleteScreen::instance->Show(state);
                                                             }
                                                         }));
}

bool EndGameScene::IsCurrent(const Ref<SceneObject>& customer, int index) const {
    // The length comes first, since a reset leaves the list empty and indexing it would be
    // undefined. The comparison then catches a new sequence that has filled the same index.
    return index < std::ssize(_customers) && _customers[index] == customer;
}

void EndGameScene::OnReset() {
    DestroyAll(coins);
    DestroyAll(_customers);
    // Physics rests from here until OnEnterGameplay turns it on again.
    engine::Physics::setAutoSimulation(false);
    LevelCompleteTallly::instance->progressSlider->setValue(0);

    const FoodType food = GameManager::currentLevel()->foodType;
    const auto setup = std::ranges::find(stalls, food, &StallTemplateSetup::foodType);
    // Each food that a level can have needs a stall in the data, or the reset stops here.
    if (setup == stalls.end()) throw base::Error("There is no stall for {}", base::EnumName(food));
    burgerStacks = setup->orderedFoodStack;
    for (size_t index = 0; const Ref<SceneObject>& stack : burgerStacks) {
        stack->SetActive(true);
        // Relies on one position per stack, which OnCreate establishes by regenerating the
        // positions when the counts differ.
        stack->setPosition(setup->StartingPositions()[index++]);
    }
}

void EndGameScene::OnEnterGameplay() { engine::Physics::setAutoSimulation(true); }

void EndGameScene::AddCoin() {
    const Ref<SceneObject> coin =
        coins.emplace_back(Instantiate(coinModel, holeSpawnPoint->position(), coinModel->rotation()));
    const auto body = coin->GetOrAddComponent<engine::RigidBody>();
    // The random unit vector tilts the throw a little: the upward speed ends up between 9 and 13.
    body->setVelocity(base::UP * base::Random::Range(10.0f, 12.0f) + base::Random::OnUnitSphere());
    body->setAngularVelocity(base::Random::InsideUnitSphere() * 20.0f);
}

// Reads where the stacks stand at this moment, so it must run before Serve has moved any of them.
// The old positions are cleared first, and a repeated call does not append to them.
void EndGameScene::GenerateStall() {
    for (StallTemplateSetup& setup : stalls) {
        setup.type = FoodTypeExtensions::ToCustomString(setup.foodType);
        setup.startingPositions.clear();
        for (const Ref<SceneObject>& stack : setup.orderedFoodStack)
            setup.startingPositions.push_back(stack->position());
    }
}
