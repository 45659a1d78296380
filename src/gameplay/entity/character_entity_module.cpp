/*
 * Ties a module to an entity that is a character, and fails the set-up for any other entity.
 */
#include "gameplay/entity/character_entity_module.h"

#include "gameplay/character/base_character.h"

namespace QAL {

void CharacterEntityModule::Initialize(Entity& entity) {
    _character = base::Ref(&entity).As<GameCharacter>();
    if (!_character) throw base::Error("{} needs a character, which {} is not", DebugName(), entity.DebugName());
}

}  // namespace QAL
