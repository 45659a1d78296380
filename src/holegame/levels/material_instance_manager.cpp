/*
 * Finds a material's copy by a linear search, and makes it on the first request.
 */
#include "holegame/levels/material_instance_manager.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"

base::Shared<engine::Material> MaterialInstanceManager::GetMaterial(const base::Shared<engine::Material>& material) {
    for (const auto& [source, copy] : materials) {
        // Matching the copy as well keeps it from being copied again.
        if (material == source || material == copy) return copy;
    }
    return materials.emplace_back(material, engine::Assets::Copy(material)).second;
}
