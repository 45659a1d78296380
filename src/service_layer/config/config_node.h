#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "service_layer/json/json_attributes.h"

namespace base {
struct TypeInfo;
}

namespace Tessel {

/// Lets an object keep patches out.
class IExternalUpdateController {
public:
    virtual ~IExternalUpdateController() = default;
    virtual bool WantsExternalUpdates() const { return true; }
};

/// Lets an object hear that a patch has been written into it.
class IExternalUpdateNotifier {
public:
    virtual ~IExternalUpdateNotifier() = default;

    void NotifyUpdatedExternally() {
        OnContentExternallyUpdated();
        UpdatedExternally.Raise();
    }

    base::Event<> UpdatedExternally;

protected:
    virtual void OnContentExternallyUpdated() {}
};

/// Attribute of a list that a patch may change but not make longer.
struct FixedLengthAttribute {};

/// Attribute of a field that an export of the configuration leaves out.
struct DontSerializeToConfig {};

/// Where a node is edited. Unused at run time.
struct GoogleSheetsCache {
    static void Describe(base::TypeBuilder<GoogleSheetsCache>& type);

    /// Empty when no sheet has the preferred name.
    std::string PreferredSheetGuid() const;

    std::string url;
    std::vector<std::string> sheetsNames;
    std::vector<std::string> sheetsGuids;
    std::string preferredSheet;
};

/// A typed section of the configuration. Its described fields are the section's keys.
class ConfigNode : public base::Object,
                   public IExternalUpdateController,
                   public IExternalUpdateNotifier,
                   public IDeserializationCallback {
public:
    static void Describe(base::TypeBuilder<ConfigNode>& type);

    virtual std::string Key() const = 0;
    virtual bool SupportsCache() const { return true; }
    virtual bool SupportsGoogleSheets() const { return false; }
    virtual void OnWillSerialize() {}
    void OnDeserialization() override {}
    virtual bool IsValid() const { return true; }
    /// Mends the node; true when it changed something.
    virtual bool Validate() { return false; }
    virtual void OnOwnerContainerUpdated() {}

    bool useThisConfig = true;
    bool isUpToDateWithConfig = true;
    GoogleSheetsCache googleSheetsCache;
};

/// A typed section whose key is the name of its type.
class JsonConfigNode : public base::Object, public IExternalUpdateController, public IExternalUpdateNotifier {
public:
    static void Describe(base::TypeBuilder<JsonConfigNode>& type);

    static std::string GetTypeName(const base::TypeInfo& type);
    static std::string GetConfigKey(const base::TypeInfo& type) { return GetTypeName(type); }
};

/// Adds settings to a node of another type when the configuration is put together.
class ConfigNodeExtension : public base::Object {
public:
    virtual const base::TypeInfo& ExtendedType() const = 0;
    virtual void MergeTo(ConfigNode& node) const = 0;
};

}  // namespace Tessel
