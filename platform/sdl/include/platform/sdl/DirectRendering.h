#pragma once

struct SDL_Window;

namespace platform {

// Whether OpenGL in this window would draw on a graphics card. An X server that offers no direct
// rendering (none of the DRI2, DRI3 or NV-GLX extensions: a virtual X server such as Xvfb, X forwarded over
// a network, a virtual machine without a GPU) gets OpenGL only from a rasteriser on the CPU (mesa's
// llvmpipe), which maps some 60 MB of code and starts a thread per core to draw what SDL's own software
// renderer draws alike for a fraction of that. Asked of the X server, before any OpenGL library is
// loaded: once loaded it stays. Any other window system (Wayland, Android) is taken to have it.
bool HasDirectRendering(SDL_Window* window);

}  // namespace platform
