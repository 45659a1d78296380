#pragma once

#include "base/ordered_map.h"
#include "framework/core/singletons.h"
#include "holegame/flow/game_events.h"
#include "holegame/levels/food_type.h"

namespace QAL {
class SimpleVectorPath;
}
class GenericObjectGroup;

/// The stall after a round: what was swallowed becomes stacks of food, one for each tenth of the level, and ten
/// customers come for them.
class EndGameScene : public QAL::SafeInstancedBehaviour<EndGameScene> {
public:
    static void Describe(base::TypeBuilder<EndGameScene>& type);

    static constexpr int CUSTOMER_COUNT = 10;

    struct StallTemplateSetup {
        static void Describe(base::TypeBuilder<StallTemplateSetup>& type);

        const std::vector<base::Vec3>& StartingPositions() const { return startingPositions; }

        std::string type;  ///< The food's display name.
        FoodType foodType = FoodType::BURGER;
        base::Ref<engine::SceneObject> stall;
        std::vector<base::Ref<engine::SceneObject>> orderedFoodStack;  ///< In the order in which they appear.
        std::vector<base::Vec3> startingPositions;  ///< In the world. By default, where the stacks stand at creation.
    };

    /// Destroys the objects of the level that is laid out.
    static void DeleteModel();

    /// Heaps the swallowed objects up at the hole, and opens the serving screen.
    void BeginEndSequence(GameEvents::FinishState state);
    /// Takes note of how much of one ingredient has been delivered, from 0 to 1, and shows stacks accordingly.
    void OnIngredientDT(float dt, const std::string& typeId);
    /// Has the customers come, and ends in the result screen or the new stall's.
    void AnimateCustomerWalking(GameEvents::FinishState state);
    void OnReset();
    void OnEnterGameplay();

    /// Throws a coin out of the hole. It stays until the next reset.
    void AddCoin();
    /// Fills in each stall's `type` and `startingPositions` from how it stands now.
    void GenerateStall();

    base::Ref<engine::SceneObject> holeSpawnPoint;
    base::Ref<engine::SceneObject> targetPoint;  ///< Where the ingredients fly.
    base::Ref<engine::SceneObject> confettiEffect;
    base::Ref<engine::SceneObject> coinModel;
    /// Each has an animator with the state "Movement" and the parameter "Speed".
    std::vector<base::Ref<engine::SceneObject>> customerTemplates;
    base::Ref<QAL::SimpleVectorPath> pathEnter;
    base::Ref<QAL::SimpleVectorPath> pathExit;
    std::vector<StallTemplateSetup> stalls;

private:
    void OnCreate() override;
    void EnableActiveStall();
    void HeapUpSwallowed(GenericObjectGroup& group);
    void SendCustomer(int index, GameEvents::FinishState state);
    void Serve(base::Ref<engine::SceneObject> customer, int index, GameEvents::FinishState state);
    void CloseStall(GameEvents::FinishState state);
    /// Whether `customer` is still the `index`th of the sequence. A reset or a new sequence replaces the customers,
    /// and the old ones stay until the end of the frame, so their callbacks of that frame still run.
    bool IsCurrent(const base::Ref<engine::SceneObject>& customer, int index) const;

    std::vector<base::Ref<engine::SceneObject>> burgerStacks;  ///< Of the current stall.
    base::OrderedMap<std::string, float> ingredientListDT;
    int numBurgersToSpawnLiteral = 0;  ///< The stacks that the round has earned.
    std::vector<base::Ref<engine::SceneObject>> coins;
    std::vector<base::Ref<engine::SceneObject>> _customers;
};
