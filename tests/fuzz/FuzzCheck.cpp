/*
 * Swaps the log's sink for a null one, once per process however many inputs run.
 */
#include "tests/fuzz/FuzzCheck.h"

#include <memory>

#include <spdlog/sinks/null_sink.h>

#include "platform/services/Log.h"

void fuzz::SilenceLog() {
    static const bool silenced = [] {
        platform::Log::SetSink(std::make_shared<spdlog::sinks::null_sink_mt>());
        return true;
    }();
    (void)silenced;
}
