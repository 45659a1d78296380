/*
 * Flies instanced copies of a mesh between two objects without creating scene objects.
 * `CreateAnimation` builds one shared transfer and schedules a staggered launch for each item; a
 * launch animates the item's world matrix, and landing marks it finished and runs the callbacks.
 * Separately, `LateTick` draws the items whose `draw` flag is set and drops the finished ones. The
 * two sides meet only in the `RenderData` objects, which the transfer and the batch both own.
 */
#include "framework/tween/transfer_animation.h"

#include "base/random.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "framework/core/game_settings.h"
#include "framework/fx/base_fx_manager.h"
#include "framework/timing/invoker.h"
#include "framework/tween/simple_animation.h"
#include "framework/util/game_util.h"
#include "framework/util/haptic_util.h"

namespace QAL {
namespace {

using base::Vec3;

constexpr size_t MAX_INSTANCES_PER_DRAW = 1024;
constexpr float HAPTIC_INTERVAL = 0.1f;

/// Where an object is, or last was.
class Endpoint {
public:
    // The object must exist here, because its position is read at once as the first fallback.
    explicit Endpoint(base::Ref<engine::SceneObject> object) : _object(object), _lastPosition(object->position()) {}

    Vec3 Position() {
        if (_object) _lastPosition = _object->position();
        return _lastPosition;
    }

private:
    base::Ref<engine::SceneObject> _object;
    Vec3 _lastPosition;
};

}  // namespace

// Shared by the scheduled launches and the running flights, so it lives until the last of them
// lets go.
struct TransferAnimation::Transfer {
    Endpoint from;
    Endpoint to;
    TransferOptions options;
    std::vector<std::shared_ptr<RenderData>> items;

    // Called at both moments of a flight, but only the one chosen in the options gets through, so
    // the callback runs once per item.
    void CallPerItem(PerItemCallbackTiming moment) const {
        if (options.perItemCallbackTiming != moment || !options.perItemCallback) return;
        base::Guarded("a transfer's callback", nullptr, options.perItemCallback);
    }
};

void TransferAnimation::CreateAnimation(const base::Shared<engine::Mesh>& mesh, const Materials& materials,
                                        const PositionRotationScale& localPosition, double amount,
                                        base::Ref<engine::SceneObject> fromPos, base::Ref<engine::SceneObject> toPos,
                                        TransferOptions options) {
    auto& batch = instance()->renderBatches[mesh];
    // An amount of 2.3 gives 3 items; with a cap of 32, an amount of 100 gives 32.
    const int count = std::min(base::CeilToInt(amount), MAX_DISPLAY_ITEMS);
    if (count <= 0) return;

    const auto transfer = std::make_shared<Transfer>(Transfer{Endpoint(fromPos), Endpoint(toPos), std::move(options)});
    // A burst at the cap is packed more tightly. With a flight time of 1, smaller bursts launch
    // 1/30 apart, while 32 items launch 1/40 apart and the last one starts after 31/40.
    const float spacing = animationTime() / (count < MAX_DISPLAY_ITEMS ? 30 : 40);
    for (int index = 0; index < count; ++index) {
        const base::Quat heading = base::AngleAxis(base::Random::Range(0, 360), base::UP);
        transfer->items.push_back(std::make_shared<RenderData>(
            RenderData{.materials = materials,
                       .localMatrix = base::Trs(localPosition.position, localPosition.rotation, localPosition.scale),
                       .worldMatrix = base::Trs(fromPos->position(), heading, Vec3(1))}));
        // Without rendering the items stay out of the batch, but they still exist in the transfer,
        // whose item count tells `Land` which landing is the last.
        if (transfer->options.render) batch.push_back(transfer->items.back());
        CInvoker::InvokeDelayed([transfer, index] { Launch(transfer, index); }, index * spacing);
    }
}

void TransferAnimation::Launch(const std::shared_ptr<Transfer>& transfer, size_t index) {
    const Vec3 start = transfer->from.Position();
    // Recovers the random heading given at creation. The cast works because this matrix has a
    // scale of 1; the model's own scale sits in `localMatrix`.
    const base::Quat startRotation = glm::quat_cast(transfer->items[index]->worldMatrix);
    const base::Quat endRotation = startRotation * base::AngleAxis(animationRotation(), base::UP);
    // Until now the item waited in the batch unseen.
    transfer->items[index]->draw = true;
    transfer->CallPerItem(PerItemCallbackTiming::ON_BEGIN);

    const auto fly = [=](float v) {
        if (!transfer->options.render) return;
        // The start is fixed at launch, but the target is read at each step, so the arc bends
        // after a moving target. The sine adds nothing at either end and the full height at v =
        // 0.5.
        const Vec3 position =
            base::Lerp(start, transfer->to.Position(), v) + base::UP * FastSin(v * base::PI) * animationHeight();
        transfer->items[index]->worldMatrix = base::Trs(position, base::Slerp(startRotation, endRotation, v), Vec3(1));
    };
    SimpleAnimation::Animate(animationTime(), 0, TimeStep::SMOOTH, fly, [=] { Land(*transfer, index); });
}

void TransferAnimation::Land(Transfer& transfer, size_t index) {
    if (transfer.options.render) {
        if (transfer.options.playHaptics) HapticUtil::LimitedHaptic(HAPTIC_INTERVAL);
        transfer.items[index]->draw = false;
        // Lets `LateTick` remove the item from its batch. The transfer keeps its own pointer, so
        // `items` still has its full size for the test of the last index.
        transfer.items[index]->finished = true;
        // What the callbacks hand over must arrive even when the effect is broken.
        if (index % 2 == 0) {
            // Only even indices get the effect, so 5 items make 3 effects.
            base::Guarded("a transfer's effect", nullptr,
                          [&] { Core::BaseFXManager::MakeCollectEndEffect(transfer.to.Position()); });
        }
    }
    transfer.CallPerItem(PerItemCallbackTiming::ON_FINISH);
    // The highest index launches last and, with an equal flight time, also lands last.
    if (index + 1 == transfer.items.size() && transfer.options.callback) transfer.options.callback();
}

Vec3 TransferAnimation::FindMeshScale(const engine::Mesh& mesh, float maxWorldSize) {
    const Vec3 size = mesh.bounds().size;
    // A size of (2, 4, 1) and a limit of 8 give 8 / 4, a scale of 2 on all axes.
    return Vec3(maxWorldSize / size[GameUtil::DominantAxis(size)]);
}

float TransferAnimation::FastSin(float x) {
    // Shifts by one full turn at most, which is why the input range ends at three pi on either
    // side.
    if (x < -base::PI)
        x += 2 * base::PI;
    else if (x > base::PI)
        x -= 2 * base::PI;
    const float y = 1.2732395f * x - 0.40528473f * x * std::abs(x);
    // Pulls the parabola closer to the sine. At pi/6 the first step gives about 0.556, and this
    // one brings it to about 0.5; the values 0 and 1 stay as they are.
    return y + 0.225f * (y * std::abs(y) - y);
}

float TransferAnimation::animationTime() { return GameSettings::instance()->transferAnimationTime; }

float TransferAnimation::animationHeight() { return GameSettings::instance()->transferAnimationHeight; }

float TransferAnimation::animationRotation() { return GameSettings::instance()->transferAnimationRotation; }

std::string TransferAnimation::OnEditorDraw() const {
    std::string label = fmt::format("Meshes: {}", renderBatches.size());
    for (const auto& [mesh, items] : renderBatches) label += fmt::format("\n{}: {}", mesh->name(), items.size());
    return label;
}

void TransferAnimation::OnCreate() { MAX_DISPLAY_ITEMS = GameSettings::instance()->maxItemsPerTransferAnimation; }

void TransferAnimation::LateTick() {
    for (auto& [mesh, items] : renderBatches) {
        _matrices.clear();
        for (const auto& item : items) {
            // The local matrix applies first: it poses the model within the item, and the world
            // matrix then carries the item along its flight.
            if (item->draw) _matrices.push_back(item->worldMatrix * item->localMatrix);
        }
        for (size_t first = 0; first < _matrices.size(); first += MAX_INSTANCES_PER_DRAW) {
            // Splits the matrices into draws of limited size: 2500 of them become 1024, 1024 and
            // 452.
            const auto chunk =
                std::span(_matrices).subspan(first, std::min(MAX_INSTANCES_PER_DRAW, _matrices.size() - first));
            // `front()` is valid here, because a matrix to draw means the batch has an item. Each
            // material draws the submesh of the same index.
            for (int submesh = 0; const auto& material : items.front()->materials) {
                engine::Graphics::DrawMeshInstanced(mesh, submesh++, material, chunk);
            }
        }
        std::erase_if(items, [](const auto& item) { return item->finished; });
    }
}

}  // namespace QAL
