#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/reflection/type_builder.h"

namespace TavraSDK {

/// Narrows the classes that may be chosen.
using TypeFilter = std::function<bool(const base::TypeInfo&)>;

template <class T>
class ChildTypeReference;

/// The concrete classes that derive from a class, by their full names: "QZAdHandler", "TavraSDK.User".
class ClassChildLister {
public:
    /// Every registered class that can be made and derives from `type`, in order of registration.
    static std::vector<const base::TypeInfo*> ListChildTypes(const base::TypeInfo& type, const TypeFilter& filter = {});
    /// One of them at random; null when there is none.
    static const base::TypeInfo* RandomChildType(const base::TypeInfo& type, const TypeFilter& filter = {});
    static std::map<std::string, const base::TypeInfo*> GetChildTypesDictionary(const base::TypeInfo& type,
                                                                                const TypeFilter& filter = {});
    /// One reference for each of them, its class set.
    template <class T>
    static std::vector<ChildTypeReference<T>> GetAllChildTypeReferences(const TypeFilter& filter = {});
};

/// A reference to one subclass of a parent class, chosen by its full name.
class ChildTypeReferenceBase {
public:
    /// Data names the class by its full name: `record: TavraSDK.User`.
    static void Describe(base::TypeBuilder<ChildTypeReferenceBase>& type) {
        type.Field("ChildTypeString", &ChildTypeReferenceBase::_childTypeString)
            .FromText([](ChildTypeReferenceBase& reference, std::string_view name) {
                reference.SetChildTypeString(std::string(name));
            });
    }

    explicit ChildTypeReferenceBase(const base::TypeInfo& parent, TypeFilter filter = {})
        : parentType(&parent), type_filter(std::move(filter)) {}
    virtual ~ChildTypeReferenceBase() = default;

    /// A subclass of the parent, or an alternative type, by full name; null for none.
    const base::TypeInfo* FindInDictionary(const std::string& name) const;

    /// Looked up by name on every read, so that a changed name is followed at once.
    const base::TypeInfo* childType();
    /// A class that is no subclass of the parent is kept among the alternative types.
    void setChildType(const base::TypeInfo& type);
    void SetChildTypeString(const std::string& name);
    const std::string& ChildTypeString() const { return _childTypeString; }

    virtual std::string ToString();

    const base::TypeInfo* parentType;
    std::map<std::string, const base::TypeInfo*> alternativeTypes;
    TypeFilter type_filter;

protected:
    virtual void OnChildTypeStringChanged() {}

private:
    const base::TypeInfo* _childType = nullptr;
    std::string _childTypeString;
};

template <class T>
class ChildTypeReference : public ChildTypeReferenceBase {
public:
    ChildTypeReference() : ChildTypeReferenceBase(base::TypeOf<T>()) {}
    explicit ChildTypeReference(TypeFilter filter) : ChildTypeReferenceBase(base::TypeOf<T>(), std::move(filter)) {}

    /// A new instance of the chosen class; null, with an error in the log, when it cannot be made.
    std::shared_ptr<T> CreateInstance() {
        const base::TypeInfo* type = childType();
        if (type && type->createObject) {
            std::shared_ptr<base::Object> object = type->createObject();
            if (T* made = dynamic_cast<T*>(object.get())) return std::shared_ptr<T>(object, made);
        }
        base::LogError("CREATE INSTANCE CHILD TYPE {}", type ? type->fullName : "(none)");
        return nullptr;
    }

    /// An instance of the chosen class, made anew when the choice has changed.
    std::shared_ptr<T> Instance() {
        const base::TypeInfo* type = childType();
        if (!_instance) {
            _instance = CreateInstance();
        } else if (!type || typeid(*_instance) != *type->id) {
            std::shared_ptr<T> old = std::exchange(_instance, CreateInstance());
            OnInstanceChanged(old, _instance);
        }
        return _instance;
    }

    /// A reference to one concrete subclass of `T`, drawn at random.
    static ChildTypeReference Random() {
        ChildTypeReference reference;
        if (const base::TypeInfo* type = ClassChildLister::RandomChildType(base::TypeOf<T>())) {
            reference.setChildType(*type);
            base::LogInfo("Child Type String{}", type->fullName);
        }
        return reference;
    }

protected:
    virtual void OnInstanceChanged(const std::shared_ptr<T>& /*oldInstance*/,
                                   const std::shared_ptr<T>& /*newInstance*/) {}
    void OnChildTypeStringChanged() override {
        if (_instance) Instance();
    }

private:
    std::shared_ptr<T> _instance;
};

template <class T>
std::vector<ChildTypeReference<T>> ClassChildLister::GetAllChildTypeReferences(const TypeFilter& filter) {
    std::vector<ChildTypeReference<T>> references;
    for (const base::TypeInfo* type : ListChildTypes(base::TypeOf<T>(), filter)) {
        references.emplace_back().setChildType(*type);
    }
    return references;
}

}  // namespace TavraSDK
