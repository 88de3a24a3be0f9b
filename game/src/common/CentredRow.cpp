/*
 * Spaces the active children evenly around x = 0, so hidden ones leave no gap.
 */
#include "game/common/CentredRow.h"

using namespace platform;

namespace game {

namespace {
bool InRow(const SceneObject* child) { return child->IsAlive() && child->activeSelf(); }
}  // namespace

void CentredRow::Layout() {
    SceneObject* row = gameObject();
    int count = 0;
    for (int i = 0; i < row->childCount(); ++i) count += InRow(row->GetChild(i)) ? 1 : 0;
    // Three children at pitch 100 land at -100, 0 and 100; a single one at 0.
    float x = -pitch * float(count - 1) * 0.5f;
    for (int i = 0; i < row->childCount(); ++i) {
        SceneObject* child = row->GetChild(i);
        if (!InRow(child)) continue;
        child->localPosition.x = x;
        x += pitch;
    }
}

}  // namespace game
