#pragma once
#include <functional>
#include <tuple>
#include <utility>

namespace platform {

// The resets Runtime::Reset runs after everything of its own, in registration order: how class-level
// state that lives above the runtime (the game's `...Ins` references, sizes and flags) goes back to its
// start for the next test or restart. Main thread (or static initialisation).
class ResetRegistry {
public:
    static void Add(std::function<void()> reset);
    static void RunAll();

    // Registers `reset` when made: for state that a .cpp file keeps to itself, as a file-scope object
    // right beside that state (the file is in every program that can reach the state).
    class Entry {
    public:
        explicit Entry(std::function<void()> reset) { Add(std::move(reset)); }
    };
};

// Puts the variables it is given back to the values they hold when it is made, at every Runtime::Reset.
// A class declares one right below its class-level state, naming every member of it:
//
//     inline static int32_t MaxSquare = 10;
//     inline static platform::WeakRef<SquareController> SquareControllerIns;
//     inline static const platform::RestoredOnReset classState{MaxSquare, SquareControllerIns};
//
// As an inline static member it is made wherever the class is seen, before main, after the members
// above it; so it cannot be left out of a program that uses the class, and a new member is added to
// the list on the line just below it.
class RestoredOnReset {
public:
    template <class... T>
    explicit RestoredOnReset(T&... variables) {
        ResetRegistry::Add(
            [targets = std::tie(variables...), start = std::make_tuple(variables...)]() mutable { targets = start; });
    }
};

}  // namespace platform
