/*
 * Decodes PNG or JPEG bytes in memory to an SDL surface and encodes a surface to PNG bytes, with
 * no file on disk. For encoding, EncodePng fills an SDL_RWops with the Sink functions, which reach
 * a VectorSink on its stack through the stream's data pointer.
 */
#include "engine/backends/sdl2/video/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <climits>

namespace engine::sdl2
{

namespace
{
void FreeSurface(SDL_Surface* surface)
{
    SDL_FreeSurface(surface);
}

// SDL has no growable memory stream: this one appends what SDL_image writes to a vector.
struct VectorSink
{
    std::vector<std::uint8_t> bytes;
    // Kept apart from the end of the bytes, as a writer may seek back and overwrite.
    std::size_t position = 0;
};

VectorSink& SinkOf(SDL_RWops* rw)
{
    return *static_cast<VectorSink*>(rw->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* rw)
{
    return static_cast<Sint64>(SinkOf(rw).bytes.size());
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    VectorSink& sink = SinkOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                : static_cast<Sint64>(sink.bytes.size());
    // SDL_SetError returns -1, which is what a failed seek must give, and the position stays as it
    // was. Seeking past the end is allowed: the next write fills the gap with zeros.
    if (base + offset < 0) return SDL_SetError("seek before the start");
    sink.position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t)
{
    // The stream is for writing only; 0 tells the caller that nothing was read.
    return 0;
}

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count)
{
    VectorSink& sink = SinkOf(rw);
    const std::size_t length = size * count;
    // Grows only by what goes past the end: with 10 bytes held and the position at 8, writing 4
    // makes 12 and replaces the last two.
    if (sink.position + length > sink.bytes.size()) sink.bytes.resize(sink.position + length);
    const auto* from = static_cast<const std::uint8_t*>(data);
    std::copy(from, from + length, sink.bytes.begin() + static_cast<std::ptrdiff_t>(sink.position));
    sink.position += length;
    return count;
}

int SinkClose(SDL_RWops* rw)
{
    // Frees the stream alone; the bytes belong to EncodePng, which still needs them.
    SDL_FreeRW(rw);
    return 0;
}
} // namespace

Result<SdlImageCodec::SurfacePtr> SdlImageCodec::Decode(std::span<const std::uint8_t> bytes, const ImageInfo& info)
{
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail("the picture is too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return Fail(SDL_GetError());
    // The 1 makes SDL_image close the stream, on failure too. Any format other than Png is read as
    // JPG.
    SurfacePtr surface(IMG_LoadTyped_RW(rw, 1, info.format == ImageFormat::Png ? "PNG" : "JPG"), FreeSurface);
    if (!surface) return Fail(IMG_GetError());
    // The decoder must agree with the header that the size checks were made on.
    if (surface->w != info.width || surface->h != info.height)
        return Fail("the picture's pixels do not match its header");
    return surface;
}

Result<std::vector<std::uint8_t>> SdlImageCodec::EncodePng(SDL_Surface* surface)
{
    VectorSink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return Fail(SDL_GetError());
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->hidden.unknown.data1 = &sink;
    // The 1 closes the stream through SinkClose whether or not the save worked, so neither return
    // has to free it.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) return Fail(IMG_GetError());
    return std::move(sink.bytes);
}

} // namespace engine::sdl2
