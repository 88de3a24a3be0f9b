#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayPlanner.h"
#include "app/autoplay/ChaosAction.h"
#include "engine/GameBoard.h"
#include "engine/UniformRandom.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/math/Vector2.h"

namespace app {

class ChaosChecks;

// A random exerciser of the game through its real scene, headless: at random frames it does what a
// player or the phone can do, as ChaosAction says, through the backend's input queue (pointer, back
// key, focus and minimising), and aims part of its actions at the fragile moments of the game (Moments()).
//
// Given a script it plays exactly that list (a replay, or a shrunk list); otherwise it draws its
// actions from its seed and what the scene shows, and keeps every action it began (actions()), so that
// the same list played again gives the same run. Each action begins on the frame it names, or, when its
// channel is still busy, as soon as that is free: pointer gestures (tap, drag, answer) one at a time,
// the app's own events (back key, pause) one at a time beside them, and a hand-over to ordinary play
// (Play) alone.
//
// The hand-over is the liveness check: ordinary play (the autoplay planner's random placements, popups
// and panels answered the way back to play) must reach a placement or a game over within
// kLivenessSeconds of game time, the time an ad covers the game left out; otherwise it reports a
// "dead-end" to the checks. It plays up to 8 placements (from the action), each within that time, or
// now and then the game out.
class ChaosPlayer {
public:
    static constexpr double kLivenessSeconds = 30.0;

    struct Settings {
        uint64_t seed = 0;
        std::optional<ChaosActions> script;  // play these; none: draw them
    };
    struct Stats {
        std::map<std::string, int> actions;  // by kind
        std::map<std::string, int> controls;  // presses, by the control they reached
        std::map<std::string, int> aimed;  // actions drawn for a fragile moment, by moment
        std::map<std::string, int> during;  // actions begun while a fragile moment held, by moment
        int handOvers = 0;
        int placements = 0, handOverGameOvers = 0;  // what the hand-overs reached
        int gameOvers = 0;  // games lost, by any hand
    };

    ChaosPlayer(platform::HeadlessBackend& backend, ChaosChecks& checks, const Settings& settings);

    // Before frame `frame` runs: reads the scene as the last frame left it and queues this frame's input.
    void BeforeFrame(int64_t frame);

    const ChaosActions& actions() const { return done_; }
    const Stats& stats() const { return stats_; }
    // The fragile moments, as the report names them.
    static const std::vector<const char*>& Moments();

private:
    enum class Channel { Pointer, App, All };
    struct Gesture {
        ChaosAction action;
        int64_t start = 0;
        platform::Vector2 from, to;
        int steps = 1;
        bool releaseLater = false;
    };
    struct Aim {
        int64_t frame;
        ChaosAction action;
        const char* moment;
    };
    struct HandOver {
        explicit HandOver(AutoplayPlanner p) : planner(std::move(p)) {}
        AutoplayPlanner planner;
        bool replay = false;  // the pause panel is opened for its Replay
        int placementsLeft = 1;  // after the first, ordinary play goes on for a few more
        double waited = 0.0;
        double last = 0.0;
        std::string waitingFor;
        std::optional<platform::Vector2> release;
        std::optional<Gesture> drag;
        GameBrixoCore::GameBoard before;
    };

    static Channel ChannelOf(ChaosAction::Kind kind);
    bool Free(Channel channel) const;
    void Draw(int64_t frame);
    ChaosAction Random(ChaosAction::Kind kind, int64_t frame);
    ChaosAction::Kind RandomKind(bool aimed);
    void SeeMoments(int64_t frame);
    void Begin(const ChaosAction& action, int64_t frame);
    void Run(int64_t frame);

    void BeginTap(Gesture& g);
    void BeginDrag(Gesture& g);
    bool StepPointer(Gesture& g, int64_t frame);  // false once done
    bool StepApp(Gesture& g, int64_t frame);
    bool StepAnswer(Gesture& g, int64_t frame);
    bool StepHandOver(int64_t frame);
    bool HandOverStep(HandOver& h);
    void Press(platform::Vector2 at);
    void TapNow(platform::Vector2 at);

    platform::HeadlessBackend& backend_;
    ChaosChecks& checks_;
    Settings settings_;
    GameBrixoCore::UniformRandom random_;
    ChaosActions done_;
    size_t next_ = 0;  // of the script
    Stats stats_;

    std::optional<Gesture> pointer_, app_;
    std::optional<HandOver> handOver_;
    std::vector<Aim> aims_;

    // The draw's pace: quiet stretches (long enough for the home panel's pulse to come) and bursts.
    int64_t burstUntil_ = 0, quietUntil_ = 0;
    int64_t nextHandOver_ = 0;

    // The moments as the last frame left them.
    std::map<std::string, bool> moment_;
    double lastClear_ = -1e9, lastPanelChange_ = -1e9;
    int filledBefore_ = 0;
    std::string panelsBefore_;
    bool lostBefore_ = false;
    bool buttonsBefore_ = false;
    double buttonsAt_ = -1e9;
};

}  // namespace app
