#include "desktop/cloud/DesktopCloud.h"

#include "platform/scene/MainThread.h"

namespace cloud {

CloudTask<DependencyStatus> DesktopCloud::CheckDependenciesAsync() {
    CloudTask<DependencyStatus> task;
    platform::MainThread::Post([task] { task.Complete(DependencyStatus::Available); });
    return task;
}

CloudTask<void> DesktopCloud::FixDependenciesAsync() {
    CloudTask<void> task;
    platform::MainThread::Post([task] { task.Complete(); });
    return task;
}

}  // namespace cloud
