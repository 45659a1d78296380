#pragma once

#include "framework/core/catalogues.h"
#include "gameplay/entity/character_entity_module.h"

namespace engine {
class Material;
class Renderer;
class Sprite;
class Texture;
}  // namespace engine

namespace QAL {

class CosmeticItem : public BaseScriptableType {
public:
    static void Describe(base::TypeBuilder<CosmeticItem>& type);

    std::string displayName;  ///< `name` in data.
    std::string description;
    base::Shared<engine::Sprite> icon;
    base::Ref<engine::SceneObject> worldModel;  ///< A template.
};

class CosmeticItemDatabase : public BaseScriptableTypeDatabase<CosmeticItem> {};

using CosmeticItemReference = BaseScriptableTypeReference<CosmeticItem>;

/// The parts of a character that can be put on and taken off. An id that it does not list is logged.
class CharacterCosmetics : public CharacterEntityModule {
public:
    static void Describe(base::TypeBuilder<CharacterCosmetics>& type);

    struct MaterialChange {
        static void Describe(base::TypeBuilder<MaterialChange>& type);

        base::Ref<engine::Renderer> renderer;
        base::Shared<engine::Material> material;
    };

    struct TextureChange {
        static void Describe(base::TypeBuilder<TextureChange>& type);

        base::Ref<engine::Renderer> renderer;
        base::Shared<engine::Texture> texture;
    };

    struct Cosmetic {
        static void Describe(base::TypeBuilder<Cosmetic>& type);

        void Init() { Show(isActive, true); }
        /// Hiding does not undo the swaps.
        void Show(bool on, bool save);

        CosmeticItemReference cosmetic;
        std::vector<base::Ref<engine::SceneObject>> objects;
        std::vector<MaterialChange> materialSwaps;
        std::vector<TextureChange> textureSwaps;
        bool isActive = false;  ///< The saved state, whatever is shown.
    };

    /// Null when it is not listed.
    virtual Cosmetic* GetCosmetic(std::string_view type);

    virtual void Show(std::string_view type, bool save) { Switch(type, true, save); }
    virtual void Hide(std::string_view type, bool save) { Switch(type, false, save); }
    void Show(const CosmeticItemReference& reference, bool save) { Show(reference.type, save); }
    void Hide(const CosmeticItemReference& reference, bool save) { Hide(reference.type, save); }
    void ShowAndSave(const std::string& type) { Show(type, true); }
    void ShowAndDoNotSave(const std::string& type) { Show(type, false); }
    void HideAndSave(const std::string& type) { Hide(type, true); }
    void HideAndDoNotSave(const std::string& type) { Hide(type, false); }
    virtual void HideAll(bool save);

    /// Takes it off at once. The other character puts it on when it has flown over.
    virtual void TransferToCharacter(const std::string& type, base::Ref<GameCharacter> targetCharacter,
                                     base::Action<> onAnimationCompleted = nullptr);

    std::string saveKey() const override { return "cosmetics"; }
    void Initialize(Entity& entity) override;
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    std::vector<Cosmetic> cosmetics;

private:
    void Switch(std::string_view type, bool on, bool save);
};

}  // namespace QAL
