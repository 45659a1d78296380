#pragma once

#include "base/object.h"

namespace Tessel {

/// Enters the layer's types into the registry. Services are met in order of registration, and that order decides
/// between those that do not depend on each other: a layer whose service is to be met first registers before this one.
void RegisterTypes();

/// Ties the layer to the engine: its load hooks run with the first scene, and when this goes the services stop and
/// every static is as it was before. Make it after the engine and after whatever provides the outside services.
class ServiceLayer : public base::Object {
public:
    ServiceLayer();
    ServiceLayer(const ServiceLayer&) = delete;
    ServiceLayer& operator=(const ServiceLayer&) = delete;
    ~ServiceLayer() override;

    /// The load hooks. Loading the first scene runs them; where none is loaded, call them in this order.
    void BeforeFirstScene();
    void AfterFirstScene();
};

}  // namespace Tessel
