/*
 * Compares the wanted state with shown_ every frame and touches the children only when it changes;
 * a missing Cover counts as hidden.
 */
#include "game/shell/RestWhileCovered.h"

#include "platform/scene/SceneObject.h"

using namespace platform;

void RestWhileCovered::Update() {
    const SceneObject* cover = Cover.get();
    const bool show = cover == nullptr || !cover->activeInHierarchy();
    if (show != shown_) ShowChildren(show);
}

void RestWhileCovered::ShowChildren(bool show) {
    shown_ = show;
    for (int i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetActive(show);
}
