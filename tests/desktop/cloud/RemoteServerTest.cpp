/*
 * Runs the remote configuration against a real HTTP server on the loopback address, from the URL
 * preference through to the values DataManager returns, the error log and the server's hit count.
 * Each test creates its LocalServer first, because the port in the URL is known only then, and
 * stores the URL before the app starts or a fetch begins. The last test starts no app and drives
 * fetch and activation by hand.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "tests/desktop/cloud/LocalServer.h"
#include "tests/game/config/ConfigFixture.h"

using namespace platform;

namespace desktop {

using namespace game;
using namespace game::cloud;

namespace {

class RemoteServerTest : public ConfigFixture {};

TEST_F(RemoteServerTest, SettingsComeFromTheServer) {
    LocalServer server(R"({"ShowAd": 0, "DelayFullBanner": 45.5, "show_item": 0})");
    Prefs::SetString("remote_config_url", server.Url());
    StartApp();
    EXPECT_EQ(server.hits, 1);
    // 0 and 45.5 differ from the fallbacks 1 and 30 that a failed fetch leaves, so they show that
    // the document was applied.
    EXPECT_EQ(DataManager::ShowAd(), 0);
    EXPECT_EQ(DataManager::DelayFullBanner(), 45.5f);
    EXPECT_EQ(DataManager::ShowItem(), 0);
    EXPECT_EQ(log->Count(Level::Error, ""), 0);
}

TEST_F(RemoteServerTest, MissingDocumentIsAFailedFetch) {
    LocalServer server("{}");
    // The server has a handler for /config.json alone, so this path is answered with 404.
    Prefs::SetString("remote_config_url", server.Url("/gone.json"));
    StartApp();
    EXPECT_EQ(DataManager::ShowAd(), 1);
    EXPECT_EQ(DataManager::DelayFullBanner(), 30.0f);
    EXPECT_EQ(log->Count(Level::Info, "Active"), 0);
    EXPECT_EQ(log->Count(Level::Error, "Fetching the remote configuration from " + server.Url("/gone.json")), 1);
}

// Credentials in the URL never reach the log.
TEST_F(RemoteServerTest, FailedFetchLogLineLeavesOutCredentials) {
    LocalServer server("{}");
    std::string url = server.Url("/gone.json");
    // The user part goes between the scheme and the host. The expected line is built from the
    // plain server URL, so it also lacks the query and the fragment.
    url.insert(url.find("127.0.0.1"), "player:hunter2@");
    Prefs::SetString("remote_config_url", url + "?token=s3cr3t#frag");
    StartApp();
    std::vector<std::string> errors = log->Texts(Level::Error);
    EXPECT_EQ(errors, std::vector<std::string>{"Fetching the remote configuration from " + server.Url("/gone.json") +
                                               " failed: HTTP status 404"});
}

TEST_F(RemoteServerTest, RecentFetchIsServedFromTheCacheAndActivatesOnce) {
    LocalServer server(R"({"ShowAd": 0})");
    Prefs::SetString("remote_config_url", server.Url());
    cloud::RemoteConfig& remoteConfig = cloud->DefaultRemoteConfig();

    std::vector<bool> activations;
    for (int fetch = 0; fetch < 2; ++fetch) {
        // The second pass falls within the hour, so it succeeds without a request and the hit
        // count stays at 1.
        auto task = remoteConfig.FetchAsync(std::chrono::hours(1));
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(task.IsFaulted()) << task.Error();
        EXPECT_EQ(remoteConfig.Info().lastFetchStatus, cloud::LastFetchStatus::Success);
        auto activation = remoteConfig.ActivateAsync();
        ASSERT_TRUE(RunUntil([&] { return activation.IsCompleted(); }));
        activations.push_back(activation.Result());
    }
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(activations, (std::vector<bool>{true, false})) << "the cached values were already active";
    EXPECT_EQ(remoteConfig.Keys(), std::vector<std::string>{"ShowAd"});

    // With no cache, the next fetch asks the server again.
    auto task = remoteConfig.FetchAsync(std::chrono::seconds(0));
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(server.hits, 2);
}

}  // namespace

}  // namespace desktop
