#include "knife/FruitItem.h"

#include <algorithm>

#include "knife/ObjectPool.h"
#include "knife/Piece.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace knife {

void FruitItem::Start() {
    gameObject().tag("Fruits");
    if (transform().childCount() == 0) {
        platform::Debug::LogError("fruit " + gameObject().name() + " has no slice container");
        return;
    }
    parents = &transform().GetChild(0);
    for (int i = 0; i < parents->childCount(); ++i) {
        platform::Transform& slice = parents->GetChild(i);
        listP.push_back(slice.localPosition());
        Piece* piece = slice.gameObject().GetComponent<Piece>();
        if (!piece) piece = &slice.gameObject().AddComponent<Piece>();
        listObj.emplace_back(piece);
    }
    // The knife meets the last slice of the template first: numbering them in reverse makes
    // sibling index 0 the front of the fruit.
    std::reverse(listObj.begin(), listObj.end());
    for (size_t i = 0; i < listObj.size(); ++i) listObj[i]->transform().SetSiblingIndex(static_cast<int>(i));
}

void FruitItem::ChildPositionReset() {
    if (listObj.empty() || listP.empty()) return;
    // listP is in start-up order and listObj reversed: slice i goes back to the place it started
    // from, so a reused fruit is cut front to back like a new one.
    const size_t n = std::min(listObj.size(), listP.size());
    for (size_t i = 0; i < n; ++i) {
        if (!listObj[i]) continue;
        listObj[i]->Reset();
        listObj[i]->transform().localPosition(listP[n - 1 - i]);
    }
}

void FruitItem::AutoRecycleObj() { ObjectPool::Return(gameObject()); }

}  // namespace knife
