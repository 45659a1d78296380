#pragma once

#include "gameplay/entity/entity.h"

namespace QAL {

class GameCharacter;

/// A module that only a character can have.
class CharacterEntityModule : public EntityModule {
public:
    /// Throws for an entity that is no character.
    void Initialize(Entity& entity) override;

    /// The owner. `owner()`, which gives a plain entity, stays empty.
    base::Ref<GameCharacter> character() const { return _character; }

private:
    base::Ref<GameCharacter> _character;
};

}  // namespace QAL
