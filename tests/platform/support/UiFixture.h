#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/platform/support/HeadlessFixture.h"

namespace platform::test {

// A clean runtime on the default 720 x 1280 canvas with a headless backend drawing one pixel per unit.
class UiFixture : public HeadlessFixture {
protected:
    // An image of `size` canvas units centred at `position` (local to `parent`).
    static Image* AddImage(const std::string& name, Vector2 position, Vector2 size, Color color,
                           SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->localPosition = Vector3(position);
        Image* image = o->AddComponent<Image>();
        image->size = size;
        image->color = color;
        return image;
    }
};

// Pixels are compared as 0xRRGGBBAA with a per-channel tolerance (smooth scaling and blending round).
inline bool Near(uint32_t actual, uint32_t expected, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int(actual >> shift & 0xff), e = int(expected >> shift & 0xff);
        if (a - e > tolerance || e - a > tolerance) return false;
    }
    return true;
}

}  // namespace platform::test
