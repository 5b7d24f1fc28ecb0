#include "investigation/play/AniSystem.h"

#include <utility>
#include <vector>

#include "investigation/play/AniMove.h"
#include "investigation/play/AniRotate.h"
#include "investigation/play/AniTime.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Ease;
using platform::Sequence;
using platform::Tweens;

void AniSystem::PlayIn(std::function<void()> onComplete) {
    // A finished timeline is only kept for asking; one still running plays on beside the new one.
    std::erase_if(olderIn, [](Sequence& older) {
        if (!older.IsComplete()) return !older.IsActive();
        older.Kill();
        return true;
    });
    if (seqIn.IsComplete()) {
        seqIn.Kill();
    } else if (seqIn.IsActive()) {
        olderIn.push_back(seqIn);
    }
    // Kept after completing. The engine stops advancing a completed timeline, so it would never
    // notice this component die: OnDestroy ends it, and a story destroyed mid-play never calls
    // back into a screen that has moved on.
    seqIn = Tweens::Sequence().SetAutoKill(false).SetTarget(*this);
    for (AniTime* piece : GetComponentsInChildren<AniTime>()) seqIn.Insert(piece->inDelay, CreateSeqIn(*piece));
    if (onComplete) seqIn.OnComplete(std::move(onComplete));
    seqIn.Play();
}

void AniSystem::PlayOut(bool autoOut, std::function<void()> onComplete) {
    seqOut = Tweens::Sequence().SetTarget(*this);
    for (AniTime* piece : GetComponentsInChildren<AniTime>()) {
        // A piece that leaves by itself is already gone unless every piece is asked back.
        if (autoOut || !piece->autoOut) seqOut.Insert(piece->outDelay, CreateSeqOut(*piece));
    }
    if (onComplete) seqOut.OnComplete(std::move(onComplete));
    seqOut.Play();
}

void AniSystem::OnDestroy() {
    for (Sequence& older : olderIn) older.Kill();
    olderIn.clear();
    seqIn.Kill();
    seqOut.Kill();
}

Sequence AniSystem::CreateSeqIn(AniTime& aniTime) {
    platform::Transform& t = aniTime.transform();
    AniMove* move = aniTime.GetComponent<AniMove>();
    AniRotate* rotate = aniTime.GetComponent<AniRotate>();
    Sequence piece = Tweens::Sequence();
    const Ease moveEase = (move && rotate) ? Ease::Linear : Ease::OutBack;
    if (move) {
        piece.Insert(0, Tweens::LocalMove(t, {move->end.x, move->end.y, 0}, aniTime.duration).SetEase(moveEase));
    }
    if (rotate) {
        const float turn = t.localEulerAngles().z + static_cast<float>(rotate->speed) * 360.0f;
        piece.Insert(0, Tweens::LocalRotate(t, {0, 0, turn}, aniTime.duration, platform::RotateMode::LocalAxisAdd)
                            .SetEase(Ease::InCirc));
    }
    if (aniTime.autoOut) {
        piece.AppendInterval(aniTime.outDelay);
        piece.Append(CreateSeqOut(aniTime));
    }
    return piece;
}

Sequence AniSystem::CreateSeqOut(AniTime& aniTime) {
    Sequence piece = Tweens::Sequence();
    if (AniMove* move = aniTime.GetComponent<AniMove>()) {
        piece.Append(Tweens::LocalMove(aniTime.transform(), {move->start.x, move->start.y, 0}, aniTime.duration)
                         .SetEase(Ease::InOutBack));
    }
    return piece;
}

}  // namespace investigation
