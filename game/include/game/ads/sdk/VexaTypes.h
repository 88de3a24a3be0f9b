#pragma once

namespace game {

// The small value types of the second ad network's SDK (VexaSdk and its listeners).

enum class VexaInitializationError {
    Internal,
    InvalidArgument,
};

enum class VexaLoadError {
    Initialize,  // the SDK has not been initialised
    Internal,
    InvalidArgument,  // no such placement
    NoFill,
};

enum class VexaShowError {
    NotInitialized,
    NotReady,  // the placement has not loaded, or its ad was already shown
    Internal,
};

// How a show ended, as the network saw it.
enum class VexaShowCompletionState {
    Skipped,
    Completed,
    Indeterminate,
};

}  // namespace game
