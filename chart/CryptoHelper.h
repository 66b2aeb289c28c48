#pragma once

#include "chart/ChartKeySettings.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Nuvari::Content
{

/// AES-256 key and IV of a chart, derived from a password (wiped when destroyed).
struct ChartCipherKey
{
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> iv{};

    ChartCipherKey() = default;
    ChartCipherKey(const ChartCipherKey&) = default;
    ChartCipherKey& operator=(const ChartCipherKey&) = default;
    ~ChartCipherKey();
};

/// Chart encryption: AES-256-CBC with PKCS#7 padding; key and IV are the first 48 bytes of
/// PBKDF2-HMAC-SHA1 (1000 iterations) over the SHA-256 digest of the pass phrase. Failures raise
/// ChartDecryptError.
class CryptoHelper
{
public:
    static constexpr int PBKDF2_ITERATIONS = 1000;

    /// Decrypts a chart file with the pass phrase and salt of `settings`.
    static std::vector<uint8_t> DeCryptContentFile(std::span<const uint8_t> bytesToBeDecrypted,
                                                   const ChartKeySettings& settings = {});
    /// The same, decrypting in the buffer itself and shrinking it to the MIDI bytes: a large chart is
    /// never held twice. On failure the buffer is wiped and emptied before the error is raised.
    static void DeCryptContentFileInPlace(std::vector<uint8_t>& bytes, const ChartKeySettings& settings = {});
    /// Encrypts MIDI bytes into a chart file; the inverse of DeCryptContentFile, for authoring.
    static std::vector<uint8_t> EnCryptContentFile(std::span<const uint8_t> bytesToBeEncrypted,
                                                   const ChartKeySettings& settings = {});

    /// Decrypts with key and IV derived from `passwordBytes` and `salt`.
    static std::vector<uint8_t> AES_Decrypt(std::span<const uint8_t> bytesToBeDecrypted,
                                            std::span<const uint8_t> passwordBytes, std::span<const uint8_t> salt);
    static std::vector<uint8_t> AES_Encrypt(std::span<const uint8_t> bytesToBeEncrypted,
                                            std::span<const uint8_t> passwordBytes, std::span<const uint8_t> salt);

    /// SHA-256 of the pass phrase's UTF-8 bytes: the password of the key derivation.
    static std::array<uint8_t, 32> PasswordDigest(const std::string& passPhrase);
    /// The fixed-cost step of every decryption.
    static ChartCipherKey DeriveKey(std::span<const uint8_t> passwordBytes, std::span<const uint8_t> salt);
    static std::vector<uint8_t> DecryptWithKey(std::span<const uint8_t> bytesToBeDecrypted, const ChartCipherKey& key);
    static std::vector<uint8_t> EncryptWithKey(std::span<const uint8_t> bytesToBeEncrypted, const ChartCipherKey& key);
};

} // namespace Nuvari::Content
