/*
 * Asks the X server behind the window, through Xlib's own query function, whether it offers a
 * direct rendering extension; where the question cannot be put, the answer is true.
 */
#include "platform/sdl/DirectRendering.h"

#include <initializer_list>

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

namespace platform {

bool HasDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout; left unset, the call below fails.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has loaded libX11 for its window; we ask it rather than link it ourselves.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return true;
    const auto query = reinterpret_cast<decltype(&XQueryExtension)>(dlsym(x11, "XQueryExtension"));
    bool direct = query == nullptr;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (query && query(info.info.x11.display, extension, &opcode, &event, &error)) direct = true;
    }
    // Drops only the reference dlopen added; SDL's own keeps the library loaded.
    dlclose(x11);
    return direct;
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform
