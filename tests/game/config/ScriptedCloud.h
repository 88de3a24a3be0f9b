#pragma once
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/cloud/DesktopCloud.h"

namespace game {

// The desktop cloud SDK with a scripted dependency check: each check yields the next status of
// `checks` (Available once they run out). With `completeOnWorkerThread`, checks and fixes complete on a
// thread of their own, as a device SDK may do.
class ScriptedCloud : public desktop::DesktopCloud {
public:
    explicit ScriptedCloud(std::deque<cloud::DependencyStatus> checks = {}, bool completeOnWorkerThread = false)
        : checks_(std::move(checks)), onWorker_(completeOnWorkerThread) {}

    ~ScriptedCloud() override {
        for (auto& worker : workers_) worker.join();
    }

    cloud::CloudTask<cloud::DependencyStatus> CheckDependenciesAsync() override {
        ++checkCalls;
        cloud::DependencyStatus status = cloud::DependencyStatus::Available;
        {
            std::lock_guard lock(mutex_);
            if (!checks_.empty()) {
                status = checks_.front();
                checks_.pop_front();
            }
        }
        if (!onWorker_) return CompleteOnMainThread(status);
        cloud::CloudTask<cloud::DependencyStatus> task;
        Spawn([task, status] { task.Complete(status); });
        return task;
    }

    cloud::CloudTask<void> FixDependenciesAsync() override {
        ++fixCalls;
        if (!onWorker_) return desktop::DesktopCloud::FixDependenciesAsync();
        cloud::CloudTask<void> task;
        Spawn([task] { task.Complete(); });
        return task;
    }

    cloud::RemoteConfig& DefaultRemoteConfig() override {
        if (!platform::MainThread::IsMainThread()) ++remoteConfigOffMainThread;
        return desktop::DesktopCloud::DefaultRemoteConfig();
    }

    std::atomic<int> checkCalls{0};
    std::atomic<int> fixCalls{0};
    std::atomic<int> remoteConfigOffMainThread{0};

private:
    // Completes on the main thread, like the desktop SDK.
    static cloud::CloudTask<cloud::DependencyStatus> CompleteOnMainThread(cloud::DependencyStatus status) {
        cloud::CloudTask<cloud::DependencyStatus> task;
        platform::MainThread::Post([task, status] { task.Complete(status); });
        return task;
    }

    void Spawn(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        workers_.emplace_back(std::move(work));
    }

    std::mutex mutex_;
    std::deque<cloud::DependencyStatus> checks_;
    bool onWorker_;
    std::vector<std::thread> workers_;
};

}  // namespace game
