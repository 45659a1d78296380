#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "framework/fx/visualiser_data.h"
#include "framework/persistence/save_interfaces.h"

namespace QAL {

/// A data asset that catalogues, references and saves know by a text id.
class BaseScriptableType : public engine::Asset, public virtual IJsonSerializable {
public:
    static void Describe(base::TypeBuilder<BaseScriptableType>& type);

    base::Json SerializeJSON() override { return base::Json::object(); }
    void DeserializeJSON(const base::Json& /*data*/) override {}
    /// Runs on a fresh copy that a catalogue's `CreateInstance` has made.
    virtual void OnInstanceInitialized() {}

    std::string type;
};

/// Content that is drawn without a scene object.
class BaseVisualizedScriptableType : public BaseScriptableType {
public:
    VisualiserData::PositionData positionData;
};

/// A component that catalogues, references and saves know by a text id.
class BaseBehaviourType : public engine::Component, public virtual IJsonSerializable {
public:
    static void Describe(base::TypeBuilder<BaseBehaviourType>& type);

    base::Json SerializeJSON() override { return base::Json::object(); }
    void DeserializeJSON(const base::Json& /*data*/) override {}

    std::string type;
};

}  // namespace QAL
