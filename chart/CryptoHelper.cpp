/*
 * Encrypts and decrypts chart bytes with AES-256-CBC under a key derived from the pass phrase and
 * salt. The phrase is hashed with SHA-256, the digest goes through PBKDF2 to give key and IV, and
 * RunCipherInto does the cipher work for both directions. Encryption and decryption must share
 * each of these steps, or existing charts no longer open. Failures are raised as
 * ChartDecryptError, in the encrypting direction too. Digests and derived keys are wiped once they
 * have been used.
 */
#include "chart/CryptoHelper.h"

#include "chart/ChartErrors.h"

#include <climits>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Nuvari::Content
{

namespace
{

constexpr size_t BLOCK_SIZE = 16;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

/// Runs AES-256-CBC over `input` in one go into `output`, which has room for input.size() + BLOCK_SIZE
/// bytes, or is `input` itself when decrypting (the plain text is never longer, and OpenSSL works in
/// place on the same buffer). Returns the bytes written; on failure `capacity` bytes of output are wiped.
size_t RunCipherInto(std::span<const uint8_t> input, uint8_t* output, size_t capacity, const ChartCipherKey& key,
                     bool encrypt)
{
    // OpenSSL takes and returns lengths as int; the block of headroom keeps the padded total
    // within int as well.
    if (input.size() > static_cast<size_t>(INT_MAX) - BLOCK_SIZE)
        throw ChartDecryptError("Chart data too large to process");
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.key.data(), key.iv.data(),
                                      encrypt ? 1 : 0) != 1)
        throw ChartDecryptError("Could not set up the chart cipher");

    int written = 0;
    int finalWritten = 0;
    // When decrypting, the update call holds back the last block, since it carries the padding;
    // the final call checks that padding and appends what remains after the `written` bytes.
    const bool ok =
        EVP_CipherUpdate(context.get(), output, &written, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output + written, &finalWritten) == 1;
    if (!ok)
    {
        // The update call may already have written plain text before the padding turns out bad, so
        // the whole buffer is wiped. When working in place this destroys the input too.
        OPENSSL_cleanse(output, capacity);
        throw ChartDecryptError(encrypt ? "Chart encryption failed"
                                        : "Chart decryption failed: bad padding (wrong key or corrupted file)");
    }
    return static_cast<size_t>(written) + static_cast<size_t>(finalWritten);
}

std::vector<uint8_t> RunCipher(std::span<const uint8_t> input, const ChartCipherKey& key, bool encrypt)
{
    // Padding adds 1 to 16 bytes when encrypting, so 16 input bytes become 32; the extra block
    // makes room for that and the resize trims to the length really written.
    std::vector<uint8_t> output(input.size() + BLOCK_SIZE);
    output.resize(RunCipherInto(input, output.data(), output.size(), key, encrypt));
    return output;
}

void CheckCipherText(std::span<const uint8_t> bytes)
{
    if (bytes.empty()) throw ChartDecryptError("Chart decryption failed: the file is empty");
    if (bytes.size() % BLOCK_SIZE != 0)
        throw ChartDecryptError("Chart decryption failed: the length is not a multiple of 16 bytes");
}

/// The pass phrase digest, wiped however the cipher call ends.
struct WipedDigest
{
    std::array<uint8_t, 32> bytes;
    ~WipedDigest() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

} // namespace

ChartCipherKey::~ChartCipherKey()
{
    // A plain memset on an object about to die may be optimised away; OPENSSL_cleanse is not.
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(iv.data(), iv.size());
}

std::array<uint8_t, 32> CryptoHelper::PasswordDigest(const std::string& passPhrase)
{
    std::array<uint8_t, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(passPhrase.data(), passPhrase.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throw ChartDecryptError("Could not hash the chart pass phrase");
    return digest;
}

ChartCipherKey CryptoHelper::DeriveKey(std::span<const uint8_t> passwordBytes, std::span<const uint8_t> salt)
{
    // One PBKDF2 run yields 48 bytes: the first 32 are the AES key, the last 16 the IV. The same
    // phrase and salt therefore give the same IV each time, and the IV need not be stored with the
    // chart.
    std::array<uint8_t, 48> derived{};
    const int ok = PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(passwordBytes.data()),
                                     static_cast<int>(passwordBytes.size()), salt.data(), static_cast<int>(salt.size()),
                                     PBKDF2_ITERATIONS, EVP_sha1(), static_cast<int>(derived.size()), derived.data());
    if (ok != 1) throw ChartDecryptError("Could not derive the chart key");
    ChartCipherKey key;
    std::copy(derived.begin(), derived.begin() + 32, key.key.begin());
    std::copy(derived.begin() + 32, derived.end(), key.iv.begin());
    OPENSSL_cleanse(derived.data(), derived.size());
    return key;
}

std::vector<uint8_t> CryptoHelper::DecryptWithKey(std::span<const uint8_t> bytesToBeDecrypted,
                                                  const ChartCipherKey& key)
{
    CheckCipherText(bytesToBeDecrypted);
    return RunCipher(bytesToBeDecrypted, key, false);
}

std::vector<uint8_t> CryptoHelper::EncryptWithKey(std::span<const uint8_t> bytesToBeEncrypted,
                                                  const ChartCipherKey& key)
{
    return RunCipher(bytesToBeEncrypted, key, true);
}

std::vector<uint8_t> CryptoHelper::AES_Decrypt(std::span<const uint8_t> bytesToBeDecrypted,
                                               std::span<const uint8_t> passwordBytes, std::span<const uint8_t> salt)
{
    // The derived key is a temporary that lives until the cipher call returns, then its destructor
    // wipes it.
    return DecryptWithKey(bytesToBeDecrypted, DeriveKey(passwordBytes, salt));
}

std::vector<uint8_t> CryptoHelper::AES_Encrypt(std::span<const uint8_t> bytesToBeEncrypted,
                                               std::span<const uint8_t> passwordBytes, std::span<const uint8_t> salt)
{
    return EncryptWithKey(bytesToBeEncrypted, DeriveKey(passwordBytes, salt));
}

std::vector<uint8_t> CryptoHelper::DeCryptContentFile(std::span<const uint8_t> bytesToBeDecrypted,
                                                      const ChartKeySettings& settings)
{
    // The PBKDF2 password is the 32-byte digest, not the phrase itself; EnCryptContentFile has to
    // do the same.
    const WipedDigest digest{PasswordDigest(settings.passPhrase)};
    return AES_Decrypt(bytesToBeDecrypted, digest.bytes, settings.salt);
}

void CryptoHelper::DeCryptContentFileInPlace(std::vector<uint8_t>& bytes, const ChartKeySettings& settings)
{
    const WipedDigest digest{PasswordDigest(settings.passPhrase)};
    const ChartCipherKey key = DeriveKey(digest.bytes, settings.salt);
    // This check stands outside the try block, so bytes of a wrong length are left as they were,
    // while a failure inside it empties the vector.
    CheckCipherText(bytes);
    try
    {
        // The cipher runs before the resize, which then only shrinks: 48 encrypted bytes leave 32
        // to 47 of plain text.
        bytes.resize(RunCipherInto(bytes, bytes.data(), bytes.size(), key, false));
    }
    catch (const ChartDecryptError&)
    {
        bytes.clear();
        throw;
    }
}

std::vector<uint8_t> CryptoHelper::EnCryptContentFile(std::span<const uint8_t> bytesToBeEncrypted,
                                                      const ChartKeySettings& settings)
{
    const WipedDigest digest{PasswordDigest(settings.passPhrase)};
    return AES_Encrypt(bytesToBeEncrypted, digest.bytes, settings.salt);
}

} // namespace Nuvari::Content
