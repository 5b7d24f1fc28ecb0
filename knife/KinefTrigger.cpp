/*
 * Decides by tag what a blade contact means. Fruit gathers the slices of its container and starts
 * the controller's cut sequence, with the blade switched off; a bowl costs meter and lifts the
 * knife; a gear or the board ends the run, as a failure or a win. The collider found in Awake is
 * shared with the player and the knife, and contacts do nothing until GameRoot::ins is set.
 */
#include "knife/KinefTrigger.h"

#include <map>

#include "knife/GameRoot.h"
#include "knife/Kinef.h"
#include "knife/KnifeSounds.h"
#include "knife/ObjectPool.h"
#include "knife/Piece.h"
#include "knife/Player.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace knife {

using platform::GameObject;

void KinefTrigger::Awake() {
    // The blade created last is the one the finger switches on.
    collider = GetComponent<platform::BoxCollider>();
    if (Player) Player->collider = collider;
    if (kinef) kinef->collider = collider;
}

void KinefTrigger::Start() {
    // With fewer than two children child stays empty, and Break then returns at once.
    if (transform().childCount() >= 2) child = &transform().GetChild(0);
}

void KinefTrigger::OnTriggerEnter(platform::Collider& other) {
    GameRoot* root = GameRoot::ins.get();
    if (!root) return;
    // A valid routine id means a sequence is running, so touching another slice meanwhile does not
    // start a second one.
    if (other.CompareTag("fruit") && !root->cut.valid()) CutFruit(other);
    if (other.CompareTag("Obstacle")) HitBowl();
    if (other.CompareTag("Gear")) HitGear(other.gameObject());
    if (other.CompareTag("Board")) HitBoard();
}

void KinefTrigger::CutFruit(platform::Collider& slice) {
    platform::Transform* container = slice.transform().parent();
    if (!container) return;
    const int index = slice.transform().GetSiblingIndex();
    std::map<int, platform::Ref<Piece>> silces;
    for (int i = 0; i < container->childCount(); ++i) {
        // Slices are keyed by sibling index, the same numbering that index uses, so the sequence
        // can start at the slice that was hit.
        if (auto* piece = container->GetChild(i).gameObject().GetComponent<Piece>()) silces[i] = piece;
    }
    if (silces.empty()) return;
    // A hit on slice 5 cuts from 5 onwards; a hit on slice 2 counts as the front and cuts the
    // whole fruit from 0.
    GameRoot::ins->StartCutEffect(index > 3 ? index : 0, silces);
    if (collider) collider->enabled(false);
}

void KinefTrigger::HitBowl() {
    if (_particleSystem) {
        _particleSystem->SetActive(true);
        StartRoutine(HideBurst());
    }
    GameRoot::ins->setTrrigerObstacleProgress();
    GameRoot::ins->TriggerLightImpact();
    KnifeSounds::Play(KnifeCue::Bowl);
}

platform::Routine KinefTrigger::HideBurst() {
    co_await platform::Wait(1.0f);
    if (_particleSystem) _particleSystem->SetActive(false);
}

void KinefTrigger::HitGear(GameObject& gear) {
    GameRoot::ins->setGameEnd();
    GameRoot::ins->FalsedVibrations();
    KnifeSounds::Play(KnifeCue::Crash);
    Break(true);
    // Passed as a Ref so that the routine can tell after 1.5 seconds whether the gear still
    // exists.
    StartRoutine(AfterGear(&gear));
}

void KinefTrigger::Break(bool broken) {
    if (!child) return;
    auto* body = child->gameObject().GetComponent<platform::Rigidbody>();
    auto* blade = GetComponent<platform::MeshRenderer>();
    if (broken) {
        child->gameObject().SetActive(true);
        if (body) {
            body->isKinematic = false;
            body->velocity = platform::Vec3::Up() * 5.0f;
        }
        if (blade) blade->enabled(false);
    } else {
        if (blade) blade->enabled(true);
        if (body) {
            body->isKinematic = true;
            body->velocity = {0, 0, 0};
        }
        // Put back so that the next break starts at the blade again, not where the part ended up.
        child->localPosition({0, 0, 0});
        child->gameObject().SetActive(false);
    }
}

platform::Routine KinefTrigger::AfterGear(platform::Ref<GameObject> gear) {
    co_await platform::Wait(1.5f);
    UIManager::ins->ShowPannelFromName("Game", "Faile");
    KnifeSounds::Play(KnifeCue::Failed);
    // Hidden through the pool: a gear left hidden on the track would stay out of use for the rest
    // of the scene, one more dead object per failure.
    if (gear) ObjectPool::Return(*gear);
    Break(false);
}

void KinefTrigger::HitBoard() {
    GameRoot::ins->SuccedVibrations();
    KnifeSounds::Play(KnifeCue::Won);
    GameRoot::ins->CameraMove();
    ObjectPool::Reset();
    GameRoot::ins->setGameEnd();
    UIManager::ins->HidePanelFromName("Game");
}

}  // namespace knife
