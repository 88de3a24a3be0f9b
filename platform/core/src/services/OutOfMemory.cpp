#include "platform/services/OutOfMemory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>

#include <unistd.h>

namespace platform {
namespace {

const char* outOfMemoryLine = nullptr;
std::terminate_handler previousHandler = nullptr;

bool IsOutOfMemory(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const std::system_error& e) {
        // A thread whose stack cannot be mapped: std::thread reports it as EAGAIN.
        return e.code() == std::errc::resource_unavailable_try_again;
    } catch (...) {
        return false;
    }
}

// Allocates nothing: the memory is gone, and anything that would take some could fail again.
[[noreturn]] void Terminate() {
    if (IsOutOfMemory(std::current_exception())) {
        const size_t length = std::strlen(outOfMemoryLine);
        size_t written = 0;
        while (written < length) {
            const ssize_t n = write(STDERR_FILENO, outOfMemoryLine + written, length - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
        _exit(1);
    }
    if (previousHandler != nullptr) previousHandler();
    std::abort();
}

}  // namespace

void OutOfMemory::Install(const char* line) {
    outOfMemoryLine = line;
    const std::terminate_handler previous = std::set_terminate(Terminate);
    if (previous != Terminate) previousHandler = previous;
}

}  // namespace platform
