/*
 * Switches the looks of a character on and off, saves which are on, and can send one to another
 * character. A look is found by type and shown through its objects, textures and materials. Its
 * isActive flag is what a save writes, and can differ from what is visible after an unsaved
 * change. A transfer hides the look here at once, while the target shows it on delivery.
 */
#include "gameplay/character/character_cosmetics.h"

#include "base/reflection/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "gameplay/character/base_character.h"
#include "gameplay/pickups/pickup_manager.h"

namespace QAL {

using base::Json;
using base::Ref;
using base::Shared;
using engine::SceneObject;

void CosmeticItem::Describe(base::TypeBuilder<CosmeticItem>& type) {
    type.Base<BaseScriptableType>();
    type.Field("name", &CosmeticItem::displayName).Field("description", &CosmeticItem::description);
    type.Field("icon", &CosmeticItem::icon).Field("worldModel", &CosmeticItem::worldModel);
}

void CharacterCosmetics::Describe(base::TypeBuilder<CharacterCosmetics>& type) {
    using Self = CharacterCosmetics;
    type.Base<EntityModule>();
    type.Field("cosmetics", &Self::cosmetics);
    type.Method("ShowAndSave", &Self::ShowAndSave).Method("ShowAndDoNotSave", &Self::ShowAndDoNotSave);
    type.Method("HideAndSave", &Self::HideAndSave).Method("HideAndDoNotSave", &Self::HideAndDoNotSave);
    type.Method("HideAll", &Self::HideAll);
}

void CharacterCosmetics::MaterialChange::Describe(base::TypeBuilder<MaterialChange>& type) {
    type.Field("renderer", &MaterialChange::renderer).Field("material", &MaterialChange::material);
}

void CharacterCosmetics::TextureChange::Describe(base::TypeBuilder<TextureChange>& type) {
    type.Field("renderer", &TextureChange::renderer).Field("texture", &TextureChange::texture);
}

void CharacterCosmetics::Cosmetic::Describe(base::TypeBuilder<Cosmetic>& type) {
    type.Field("cosmetic", &Cosmetic::cosmetic).Field("objects", &Cosmetic::objects);
    type.Field("materialSwaps", &Cosmetic::materialSwaps).Field("textureSwaps", &Cosmetic::textureSwaps);
    type.Field("isActive", &Cosmetic::isActive);
}

void CharacterCosmetics::Cosmetic::Show(bool on, bool save) {
    // An unsaved change leaves the flag alone, so the next save still writes the old state.
    if (save) isActive = on;
    for (const Ref<SceneObject>& part : objects) part->SetActive(on);
    if (!on) return;
    for (const auto& [renderer, texture] : textureSwaps) renderer->material()->mainTexture = texture;
    for (const auto& [renderer, material] : materialSwaps) renderer->setSharedMaterial(material);
}

void CharacterCosmetics::Initialize(Entity& entity) {
    for (Cosmetic& each : cosmetics) each.Init();
    CharacterEntityModule::Initialize(entity);
}

// The first match wins. The pointer leads into `cosmetics`, so do not keep it across a change to
// that list.
CharacterCosmetics::Cosmetic* CharacterCosmetics::GetCosmetic(std::string_view type) {
    const auto found = std::ranges::find_if(cosmetics, [type](const Cosmetic& each) { return each.cosmetic == type; });
    return found == cosmetics.end() ? nullptr : &*found;
}

void CharacterCosmetics::Switch(std::string_view type, bool on, bool save) {
    Cosmetic* cosmetic = GetCosmetic(type);
    if (!cosmetic) return base::LogError("{} has no cosmetic '{}'", DebugName(), type);
    cosmetic->Show(on, save);
    if (save) character()->Save();
}

void CharacterCosmetics::HideAll(bool save) {
    for (Cosmetic& each : cosmetics) each.Show(false, save);
    // Saves once after the loop; going through Switch would save once per cosmetic.
    if (save) character()->Save();
}

void CharacterCosmetics::TransferToCharacter(const std::string& type, Ref<GameCharacter> targetCharacter,
                                             base::Action<> onAnimationCompleted) {
    const Cosmetic* own = GetCosmetic(type);
    const Cosmetic* theirs = targetCharacter->cosmetics->GetCosmetic(type);
    if (!own || !theirs) {
        base::LogError("The cosmetic '{}' cannot pass from {} to {}", type, name(), targetCharacter->name());
        // The callback runs on failure too, so a caller waiting for it can go on.
        return base::RunOnce(onAnimationCompleted);
    }
    // Captures copies, since it may run after this method has returned. The target may be gone by
    // then, and the callback runs all the same.
    const base::Action<> deliver = [=] {
        if (targetCharacter) targetCharacter->cosmetics->Show(type, true);
        if (onAnimationCompleted) onAnimationCompleted();
    };

    // Shown first so that the copies are made of active objects; the originals are hidden again at
    // the end.
    Show(type, true);
    // With no objects to copy, the item's world model flies from hand to hand, and the loop below
    // does nothing.
    if (own->objects.empty()) {
        const Shared<CosmeticItem> item = own->cosmetic.data();
        PickupManager::SpawnGenericPickup(Instantiate(item->worldModel), character()->positionRightHand(), nullptr,
                                          item->displayName)
            ->SendToCharacter(targetCharacter, targetCharacter->transformRightHand(), deliver);
    }
    // Objects pair up by index, and only the last copy carries `deliver`, so it is handed over
    // once. With three here and two at the target, the third has a null place and carries it.
    for (size_t index = 0; index < own->objects.size(); ++index) {
        const Ref<SceneObject> copy = Instantiate(own->objects[index]);
        copy->setLocalPosition({});
        const Ref<SceneObject> place = index < theirs->objects.size() ? theirs->objects[index] : nullptr;
        PickupManager::SpawnGenericPickup(copy, own->objects[index]->position())
            ->SendToCharacter(targetCharacter, place, index + 1 == own->objects.size() ? deliver : nullptr);
    }
    Hide(type, true);
}

Json CharacterCosmetics::SerializeJSON() {
    Json saved = Json::array();
    // Stored by type, not by position, so reordering the list does not mix up saved flags.
    for (const Cosmetic& each : cosmetics)
        saved.push_back({{"cosmetic", each.cosmetic.type}, {"isActive", each.isActive}});
    return saved;
}

void CharacterCosmetics::DeserializeJSON(const Json& data) {
    if (data.empty()) return;
    // Incomplete entries and unknown types are skipped, and a cosmetic the data does not name
    // keeps its flag.
    for (const Json& saved : data) {
        if (!saved.contains("cosmetic") || !saved.contains("isActive")) continue;
        if (Cosmetic* cosmetic = GetCosmetic(saved["cosmetic"].get<std::string>()))
            cosmetic->isActive = saved["isActive"];
    }
    // Init runs again now that the flags may have changed.
    for (Cosmetic& each : cosmetics) each.Init();
}

}  // namespace QAL
