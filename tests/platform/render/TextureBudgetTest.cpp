// What decoded pictures may take in memory: each one, from the size its header gives before anything is
// decoded, and all of them alive at once.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/services/LogCapture.h"

namespace platform {

namespace {

std::vector<uint8_t> Png(int width, int height) {
    const Texture texture(width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 90));
    std::vector<uint8_t> png = texture.EncodePng();
    EXPECT_FALSE(png.empty());
    return png;
}

TEST(TextureBudgetTest, APictureOverItsBudgetIsRefusedFromItsHeader) {
    const struct {
        int width, height;
        size_t budget;
        bool decoded;
    } cases[] = {{64, 64, size_t{64} * 64 * 4, true},
                 {64, 65, size_t{64} * 64 * 4, false},
                 {2048, 2048, Texture::kMaxDecodedBytes, true},
                 {2048, 2049, Texture::kMaxDecodedBytes, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        const std::vector<uint8_t> png = Png(c.width, c.height);
        LogCapture log;
        Texture::DecodeFault fault = Texture::DecodeFault::None;
        const auto texture = Texture::Decode(png.data(), png.size(), "picture", c.budget, &fault);
        EXPECT_EQ(texture != nullptr, c.decoded);
        EXPECT_EQ(fault, c.decoded ? Texture::DecodeFault::None : Texture::DecodeFault::OverBudget);
        EXPECT_EQ(log.Texts(LogCapture::Level::Error).size(), c.decoded ? 0u : 1u);
    }
}

// Pictures decoded and kept fill the budget of all of them; the one that does not fit is refused with one
// line, and fits once one of those kept is gone.
TEST(TextureBudgetTest, PicturesAliveAtOnceShareOneBudget) {
    const std::vector<uint8_t> png = Png(2048, 2048);
    const size_t each = size_t(2048) * 2048 * 4;
    std::vector<std::shared_ptr<Texture>> kept;
    LogCapture log;
    while (Texture::DecodedBytesInUse() + each <= Texture::kDecodedBytesInAll) {
        kept.push_back(Texture::Decode(png.data(), png.size(), "kept"));
        ASSERT_NE(kept.back(), nullptr);
    }
    ASSERT_GE(kept.size(), 2u);
    Texture::DecodeFault fault = Texture::DecodeFault::None;
    EXPECT_EQ(Texture::Decode(png.data(), png.size(), "one more", Texture::kMaxDecodedBytes, &fault), nullptr);
    EXPECT_EQ(fault, Texture::DecodeFault::OverBudget);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "one more"), 1);

    const size_t inUse = Texture::DecodedBytesInUse();
    kept.pop_back();
    EXPECT_EQ(Texture::DecodedBytesInUse(), inUse - each);
    EXPECT_NE(Texture::Decode(png.data(), png.size(), "one more", Texture::kMaxDecodedBytes), nullptr);
    EXPECT_EQ(Texture::DecodedBytesInUse(), inUse - each);
}

}  // namespace

}  // namespace platform
