#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

class RenderTarget;
class Texture;
class Viewport;

// One frame's picture as a list of what goes where on the output, in output pixels: the output's size,
// the canvas rectangle and its background, then the quads in drawing order. The scene's graphics fill it
// (through DrawContext); Render sends it to a renderer. Two lists are equal when they put the same pixels
// on the output (a texture counts by its identity and version, see Texture::version), which is how the
// window tells a frame where nothing changed and skips drawing it.
class DrawList {
public:
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect&) const = default;
    };
    struct Quad {
        Texture* texture = nullptr;  // null: a flat rectangle of the tint. Valid for the frame it was added in.
        uint64_t version = 0;  // the texture's, when added
        bool whole = true;  // all of the texture, else `source` (texture pixels)
        int sourceX = 0, sourceY = 0, sourceW = 0, sourceH = 0;
        Rect destination;
        double clockwiseDegrees = 0;  // about the destination's centre
        bool mirrorX = false, mirrorY = false;
        Rgba tint;  // multiplies the texture; the colour of a flat rectangle
        bool operator==(const Quad&) const = default;
    };

    static Rgba Bytes(Color color);  // 0..1 channels, clamped, as the renderer takes them

    // Starts a frame anew on the viewport's output; the storage is kept, so a steady frame allocates
    // nothing.
    void Begin(const Viewport& viewport, Color background);
    void Add(const Quad& quad) { quads_.push_back(quad); }

    // Clears the output (black bars), fills the canvas with the background, then draws the quads
    // clipped to the canvas. Only the frame that added the quads may render them.
    void Render(RenderTarget& target) const;

    bool operator==(const DrawList&) const = default;

private:
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int canvasX_ = 0, canvasY_ = 0, canvasW_ = 0, canvasH_ = 0;  // whole pixels: the clip rectangle
    Rgba background_;
    std::vector<Quad> quads_;
};

}  // namespace platform
