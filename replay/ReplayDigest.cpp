#include "replay/ReplayDigest.h"

#include "engine/storage/FileRead.h"

#include <openssl/evp.h>

namespace
{
/// Song files are a few megabytes; this leaves room for long songs.
constexpr std::size_t MAX_SONG_FILE = 256u << 20;
} // namespace

engine::Result<Replay::Digest> ReplayDigest::OfFile(const std::string& path)
{
    const auto bytes = engine::ReadFileWithin(path, MAX_SONG_FILE);
    if (!bytes) return engine::Fail(bytes);
    Replay::Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes->data(), bytes->size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        return engine::Fail("cannot compute the SHA-256 of " + path);
    return digest;
}
