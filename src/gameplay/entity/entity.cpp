/*
 * Attaches modules to an entity and moves their state to and from one JSON object in the database,
 * keyed by each module's saveKey. A load restores only modules that are already attached, since an
 * entry without a matching module is skipped, and Save writes nothing until a load has finished.
 */
#include "gameplay/entity/entity.h"

#include "framework/persistence/database.h"

namespace QAL {
namespace {

constexpr std::string_view SAVE_KEY = "saveData";

}  // namespace

void Entity::AttachModule(base::Ref<IEntityModule> module) {
    // The former value is put back instead of false, so a module that attaches another during its
    // set-up doesn't end the outer attachment.
    const bool wasAttaching = std::exchange(_isAttaching, true);
    // The module joins the list only afterwards, so a Load called from its set-up passes it by.
    base::Guarded("the set-up of a module", this, [&] { module->Initialize(*this); });
    _isAttaching = wasAttaching;
    entityModules.push_back(module);
}

base::Json Entity::SerializeJSON() {
    base::Json data = base::Json::object();
    for (const base::Ref<IEntityModule>& module : entityModules) {
        if (!module) continue;
        base::Json node = module->SerializeJSON();
        if (node.is_structured() && !node.empty()) data[module->saveKey()] = std::move(node);
    }
    return data;
}

void Entity::DeserializeJSON(const base::Json& data) {
    for (const auto& entry : data.items()) {
        const auto module = std::ranges::find_if(entityModules, [&](const base::Ref<IEntityModule>& candidate) {
            return candidate && candidate->saveKey() == entry.key();
        });
        if (module == entityModules.end()) continue;
        _hasStoredState = true;
        // One module's faulty save must not cost the others theirs.
        base::Guarded("loading '" + entry.key() + "'", this, [&] { (*module)->DeserializeJSON(entry.value()); });
    }
}

void Entity::Save() {
    if (!_isLoaded) return;
    const base::Json data = SerializeJSON();
    if (data.empty() && !_hasStoredState) return;
    Database::Write(type, SAVE_KEY, data);
    _hasStoredState = true;
}

void Entity::Load() {
    // While the modules restore themselves, a Save that one of them calls must not store the
    // half-restored state.
    const bool wasLoaded = std::exchange(_isLoaded, false);
    if (const auto text = Database::Read<std::string>(type, SAVE_KEY); !text.empty()) {
        const base::Json data = base::TryParseJson(text);
        if (data.is_object()) {
            DeserializeJSON(data);
        } else {
            base::LogError("The saved entry '{}.{}' is no JSON object, and is ignored", type, SAVE_KEY);
        }
    }
    // A module that loads its owner while it is being attached is ahead of the modules still to come.
    _isLoaded = wasLoaded || !_isAttaching;
}

}  // namespace QAL
