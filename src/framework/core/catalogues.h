#pragma once

#include "framework/core/typed_objects.h"
#include "framework/persistence/database.h"

// A catalogue is a scene singleton that lists all content of one kind. `Entry` is the handle that it holds:
// `Shared` for data assets, `Ref` for components. A kind declares its own in one line:
//
//     class CurrencyDatabase : public BaseScriptableTypeDatabase<Currency> {};

namespace QAL {

template <class Entry>
class BaseDatabase : public SafeInstancedBehaviour<BaseDatabase<Entry>> {
public:
    static void Describe(base::TypeBuilder<BaseDatabase>& type) { type.Field("list", &BaseDatabase::list); }

    std::vector<Entry> list;
};

/// A catalogue whose entries have ids.
template <class Entry>
class BaseTypeDatabase : public BaseDatabase<Entry>, public virtual IJsonSerializable, public ISaveLoad {
public:
    /// The first entry with this id; absent when there is none, or no catalogue.
    static Entry Get(std::string_view id) {
        const auto catalogue = BaseDatabase<Entry>::instance();
        return catalogue ? FindIn(catalogue->list, id) : Entry();
    }

    base::Json SerializeJSON() override {
        base::Json data = base::Json::object();
        for (const Entry& entry : this->list) data[entry->type] = entry->SerializeJSON();
        return data;
    }

    void DeserializeJSON(const base::Json& data) override {
        for (const auto& [id, value] : data.items()) {
            if (const Entry entry = FindIn(this->list, id)) entry->DeserializeJSON(value);
        }
    }

    void Save() override { Database::Write(this->name(), "data", SerializeJSON()); }
    void Load() override { DeserializeJSON(Database::Read<base::Json>(this->name(), "data", "{}")); }

private:
    static Entry FindIn(const std::vector<Entry>& entries, std::string_view id) {
        const auto found =
            std::ranges::find_if(entries, [&](const Entry& entry) { return entry && entry->type == id; });
        return found == entries.end() ? Entry() : *found;
    }
};

template <class T>
using BaseBehaviourDatabase = BaseDatabase<base::Ref<T>>;

template <class T>
using BaseBehaviourTypeDatabase = BaseTypeDatabase<base::Ref<T>>;

template <class T>
using BaseScriptableDatabase = BaseDatabase<base::Shared<T>>;

template <class T>
class BaseScriptableTypeDatabase : public BaseTypeDatabase<base::Shared<T>> {
public:
    /// An independent copy of the entry, ready for use; absent when there is no such entry.
    static base::Shared<T> CreateInstance(std::string_view id) {
        base::Shared<T> copy = CreateUninitializedInstance(id);
        if (copy) copy->OnInstanceInitialized();
        return copy;
    }

    /// Like `CreateInstance`, but the copy's `OnInstanceInitialized` does not run.
    static base::Shared<T> CreateUninitializedInstance(std::string_view id) {
        const base::Shared<T> original = BaseScriptableTypeDatabase::Get(id);
        return original ? engine::Assets::Copy(original) : nullptr;
    }
};

/// Names an entry of a catalogue by its id, which is all that data has to write.
template <class Entry>
struct BaseTypeReference {
    static constexpr std::string_view NONE = "NONE";

    static void Describe(base::TypeBuilder<BaseTypeReference>& type) {
        type.Field("type", &BaseTypeReference::type);
        type.FromText([](BaseTypeReference& reference, std::string_view id) { reference.type = id; });
    }

    BaseTypeReference() = default;
    explicit BaseTypeReference(std::string_view id) : type(id) {}

    /// The entry; absent when the reference is unset or the catalogue lacks it.
    Entry data() const {
        if (type.empty()) type = NONE;
        return BaseTypeDatabase<Entry>::Get(type);
    }

    size_t GetHashCode() const { return std::hash<std::string>()(type); }
    friend bool operator==(const BaseTypeReference& a, const BaseTypeReference& b) { return a.type == b.type; }
    friend bool operator==(const BaseTypeReference& reference, std::string_view id) { return reference.type == id; }

    mutable std::string type{NONE};
};

template <class T>
using BaseScriptableTypeReference = BaseTypeReference<base::Shared<T>>;

template <class T>
using BaseBehaviourTypeReference = BaseTypeReference<base::Ref<T>>;

}  // namespace QAL
