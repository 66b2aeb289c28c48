#include "engine/render/ImageHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Whatever the bytes, the reader answers without reading past them, and a size it accepts is in bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto info = engine::ImageHeader::Read({data, size});
    if (info && (info->width <= 0 || info->height <= 0 || info->width > engine::ImageHeader::MAX_SIDE ||
                 info->height > engine::ImageHeader::MAX_SIDE))
        std::abort();
    if (!info && info.ErrorText().empty()) std::abort();
    return 0;
}
