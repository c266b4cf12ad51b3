#include "content/FighterPrefab.h"

#include "content/Palette.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

using namespace eng;

// A head on a torso for now; the full ragdoll replaces it.
FighterRefs buildFighter(Scene& scene, bool red, Vec2 position) {
    FighterRefs f;
    f.root = scene.createObject(red ? "Perso 2" : "Perso");
    int layer = red ? 11 : 8;
    Color skin = red ? palette::Red : palette::Blue;

    SceneObject* torso = scene.createObject(red ? "Corps d" : "Corps", f.root);
    torso->setLayer(layer);
    torso->setTag("pointfaible");
    torso->transform().setPosition({position.x, position.y + 1.6f, 0});
    f.torso = &torso->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 2.0f});
    torso->addComponent<CapsuleCollider>(Vec2{0.5f, 2.0f});
    torso->addComponent<SpriteRenderer>(Shape::capsule({0.5f, 2.0f}), skin, 5);

    SceneObject* head = scene.createObject(red ? "Tete (3)" : "Tete", f.root);
    head->setLayer(layer);
    head->setTag("tete");
    head->transform().setPosition({position.x, position.y + 3.2f, 0});
    f.head = &head->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.8f});
    head->addComponent<CircleCollider>(0.5f);
    head->addComponent<SpriteRenderer>(Shape::circle(1.0f), skin, 6);
    auto& neck = head->addComponent<HingeJoint>();
    neck.setConnectedBody(f.torso);
    neck.setAnchor({0, -0.5f});

    f.armTip = scene.createObject(red ? "bout2" : "bout", f.root);
    f.armTip->transform().setPosition({position.x + (red ? -1.0f : 1.0f), position.y + 2.0f, 0});
    return f;
}

} // namespace content
