#pragma once

#include "framework/core/catalogues.h"

namespace engine {
class RigidBody;
class Sprite;
}  // namespace engine

/// Something that the hole can swallow. The catalogue has one template of each kind, about one unit large.
class GenericObject : public QAL::BaseBehaviourType {
public:
    static void Describe(base::TypeBuilder<GenericObject>& type);

    /// The number of the layer "Collect", which every such object is put on.
    static int Layer();

    /// Puts the object under `parent`, in its spawn pose.
    void Move(base::Ref<engine::SceneObject> parent);
    void EnablePhysics(bool on);

    base::Vec3 spawnPosition;
    base::Vec3 spawnRotation;  ///< Degrees.
    base::Vec3 spawnScale{1};
    bool useSharedMaterial = true;
    base::Shared<engine::Sprite> sprite;  ///< On the serving screen.
    base::Ref<engine::RigidBody> body;    ///< Found or added at creation.

private:
    void OnCreate() override;
};

/// What the placement makes of an object.
class GenericObjectData : public engine::Component {
public:
    static void Describe(base::TypeBuilder<GenericObjectData>& type);

    /// The money that swallowing it pays now.
    double value() const;

    int group = 1;  ///< 1 for the smallest objects of a level, 2 for the next size, and so on.
};

class GenericObjectDatabase : public QAL::BaseBehaviourTypeDatabase<GenericObject> {};

using GenericObjectReference = QAL::BaseBehaviourTypeReference<GenericObject>;
