// Small builders the scene files share: a coloured shape, a box collider, a kinematic body.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace scenes {

// A child of parent drawn as `shape` of `size`, at local position `at`.
inline platform::GameObject& Shape(platform::Transform& parent, const std::string& name, platform::MeshShape shape,
                                   platform::Vector3 size, platform::Color color, platform::Vector3 at) {
    platform::GameObject& g = platform::GameObject::Create(name, parent);
    g.transform().localPosition(at);
    auto& mesh = g.AddComponent<platform::MeshRenderer>();
    mesh.shape = shape;
    mesh.size = size;
    mesh.color = color;
    return g;
}

inline platform::BoxCollider& Box(platform::GameObject& g, platform::Vector3 center, platform::Vector3 size) {
    auto& box = g.AddComponent<platform::BoxCollider>();
    box.center = center;
    box.size = size;
    return box;
}

// A body that moves only with its transform, so its colliders report trigger contacts.
inline platform::Rigidbody& KinematicBody(platform::GameObject& g) {
    auto& body = g.AddComponent<platform::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    return body;
}

}  // namespace scenes
