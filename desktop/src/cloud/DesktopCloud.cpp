/*
 * Reports the cloud dependencies as available and treats fixing them as an immediate success, with
 * no real check or repair.
 */
#include "desktop/cloud/DesktopCloud.h"

#include "platform/scene/MainThread.h"

namespace desktop {

using namespace game;
using namespace game::cloud;

CloudTask<DependencyStatus> DesktopCloud::CheckDependenciesAsync() {
    CloudTask<DependencyStatus> task;
    // Completed from a posted action, so the caller holds the task first.
    platform::MainThread::Post([task] { task.Complete(DependencyStatus::Available); });
    return task;
}

CloudTask<void> DesktopCloud::FixDependenciesAsync() {
    CloudTask<void> task;
    platform::MainThread::Post([task] { task.Complete(); });
    return task;
}

}  // namespace desktop
