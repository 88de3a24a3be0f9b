#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "tests/game/config/ConfigFixture.h"

namespace game {

namespace {

class StartupThreadTest : public ConfigFixture {};

// A device SDK may finish its dependency work on threads of its own: the settings are still only
// touched on the main thread.
TEST_F(StartupThreadTest, DependencyWorkOnSdkThreadsStillFetchesOnTheMainThread) {
    NewProcess({cloud::DependencyStatus::UnavailableUpdating, cloud::DependencyStatus::Available},
               /*completeOnWorkerThread=*/true);
    ServeDocument(R"({"ShowAd": 0, "DelayFullBanner": 45.5})");
    StartApp();
    EXPECT_EQ(cloud->checkCalls, 2);
    EXPECT_EQ(cloud->fixCalls, 1);
    EXPECT_EQ(cloud->remoteConfigOffMainThread, 0);
    EXPECT_EQ(DataManager::ShowAd(), 0);
    EXPECT_EQ(DataManager::DelayFullBanner(), 45.5f);
}

TEST_F(StartupThreadTest, UnresolvableOnSdkThreadsLogsOnce) {
    NewProcess({cloud::DependencyStatus::UnavailableMissing, cloud::DependencyStatus::UnavailableMissing},
               /*completeOnWorkerThread=*/true);
    StartApp();
    EXPECT_EQ(DependencyErrors(), 1);
    EXPECT_EQ(FetchesCompleted(), 0);
    EXPECT_EQ(DataManager::ShowAd(), 0);
}

}  // namespace

}  // namespace game
