/*
 * Checks the header reader on generated PNG and JPEG bytes, first for the size it reports and then
 * for the reason it gives when it refuses. Bad input is made by damaging or shortening a good
 * picture, or by building one with an unacceptable size. The reader never has to decode pixels
 * here, so the oversized and limit cases carry a single byte of pixel data.
 */
#include "engine/render/ImageHeader.h"
#include "tests/engine/render/PictureBytes.h"

#include <gtest/gtest.h>

using engine::ImageFormat;
using engine::ImageHeader;
using picture_bytes::Bytes;

namespace
{
// Takes a copy, so the caller's picture stays good for other cases. One flipped bit always changes
// a CRC-32; at must lie inside the bytes.
Bytes Flipped(Bytes bytes, std::size_t at)
{
    bytes[at] ^= 0x40;
    return bytes;
}

// Keeps the first size bytes; size must not exceed the length of the input.
Bytes Cut(const Bytes& bytes, std::size_t size)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(size));
}
} // namespace

TEST(ImageHeader, ReadsTheSizeOfPngAndJpeg)
{
    const auto png = ImageHeader::Read(picture_bytes::SolidPng(3, 2));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->format, ImageFormat::Png);
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 2);
    const auto jpeg = ImageHeader::Read(picture_bytes::JpegFrame(640, 480));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->format, ImageFormat::Jpeg);
    EXPECT_EQ(jpeg->width, 640);
    EXPECT_EQ(jpeg->height, 480);
    // The largest side allowed is allowed.
    const auto big = ImageHeader::Read(picture_bytes::PngWithData(8192, 8192, {0}));
    // This passes with one byte of pixel data, so the reader does not check that the data fills
    // the picture.
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width, 8192);
}

TEST(ImageHeader, RefusesBadOrOversizedPicturesWithTheReason)
{
    const Bytes png = picture_bytes::SolidPng(4, 4);
    const Bytes jpeg = picture_bytes::JpegFrame(64, 32);
    const Bytes scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xD9};
    // Order of checks matters in some cases. Flipping byte 18 turns the width 4 into 16388, which
    // is also too large, but the checksum must be reported first. The half PNG is 68 of 136 bytes
    // and ends inside its pixel chunk.
    const struct
    {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"nothing", {}, "no bytes"},
        {"text", {'<', 'h', 't', 'm', 'l', '>', ' ', ' ', ' '}, "not a PNG or JPEG picture"},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG or JPEG picture"},
        {"half a PNG", Cut(png, png.size() / 2), "truncated PNG"},
        {"a damaged pixel chunk", Flipped(png, 45), "checksum of its IDAT chunk"},
        {"a damaged header", Flipped(png, 18), "checksum of its IHDR chunk"},
        {"too wide a PNG", picture_bytes::PngWithData(8193, 10, {0}), "8193 x 10, larger than 8192 x 8192"},
        {"a PNG beyond int", picture_bytes::PngWithData(0xFFFFFFFFu, 1, {0}), "larger than 8192"},
        {"an empty PNG", picture_bytes::PngWithData(0, 5, {0}), "no pixels"},
        {"too tall a JPEG", picture_bytes::JpegFrame(100, 9000), "100 x 9000, larger than"},
        {"a JPEG without height", picture_bytes::JpegFrame(100, 0), "no pixels"},
        {"a JPEG cut in its header", Cut(jpeg, 10), "truncated JPEG"},
        {"a JPEG scan before its frame", scanFirst, "scan before its frame header"},
    };
    for (const auto& c : cases)
    {
        const auto info = ImageHeader::Read(c.bytes);
        EXPECT_FALSE(info) << c.what;
        // Only a fragment is compared, so the wording around it may change.
        EXPECT_NE(info.ErrorText().find(c.reason), std::string::npos) << c.what << ": " << info.ErrorText();
    }
}

TEST(ImageHeader, EveryTruncationIsRefusedWithoutReadingPastTheEnd)
{
    const Bytes png = picture_bytes::SolidPng(5, 3);
    // Even a PNG that lacks just its last byte is refused.
    for (std::size_t size = 0; size < png.size(); ++size) EXPECT_FALSE(ImageHeader::Read(Cut(png, size))) << size;
    const Bytes jpeg = picture_bytes::JpegFrame(5, 3);
    // The frame has 47 bytes, so lengths 0 to 42 must fail; longer cuts hold the whole scan header
    // and are not tested.
    const std::size_t scanHeaderEnd = jpeg.size() - 4; // what follows is image data
    for (std::size_t size = 0; size < scanHeaderEnd; ++size) EXPECT_FALSE(ImageHeader::Read(Cut(jpeg, size))) << size;
}
