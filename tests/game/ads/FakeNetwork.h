#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/IAdNetwork.h"

namespace game {

// A network client that has an ad ready when told, writes every call into a journal shared by all
// networks, and keeps the completion of the interstitial it shows until the test closes it. A show
// without a ready ad fails at once, and is reported as a completion or as Failed, as the clients do.
class FakeNetwork : public IAdNetwork {
public:
    FakeNetwork(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    bool interstitialReady = false;
    bool rewardedReady = false;
    VideoResult rewardedOutcome = VideoResult::Finished;

    void Setup() override { Write("Setup"); }
    void ShowBanner() override { Write("ShowBanner"); }
    void HideBanner() override { Write("HideBanner"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(std::function<void()> completed) override {
        Write("ShowInterstitial");
        if (!interstitialReady) {
            completed();
            return;
        }
        open_ = std::move(completed);
    }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded(std::function<void(VideoResult)> outcome) override {
        Write("ShowRewarded");
        outcome(rewardedReady ? rewardedOutcome : VideoResult::Failed);
    }

    // The player closes the interstitial on screen.
    void Close() {
        ASSERT_TRUE(open_);
        std::function<void()> completed = std::move(open_);
        open_ = nullptr;
        completed();
    }

private:
    void Write(const char* call) { journal_.push_back(name_ + ":" + call); }
    std::string name_;
    std::vector<std::string>& journal_;
    std::function<void()> open_;
};

}  // namespace game
