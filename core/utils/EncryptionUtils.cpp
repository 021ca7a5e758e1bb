/*
 * Encrypts and decrypts texts through OpenSSL's EVP interface. Both directions check their
 * arguments, clear the last result, run the same `RunCipher` and keep a copy of the new result in
 * a static member. Argument errors are logged and thrown as `std::invalid_argument`, while OpenSSL
 * failures go through `Check` and become `CryptographicError`.
 */
#include "core/utils/EncryptionUtils.h"

#include "core/text/Unicode.h"
#include "engine/device/Log.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

namespace Zorvik::Core::Runtime::Utils {
namespace {

using Bytes = EncryptionUtils::Bytes;
using ByteView = EncryptionUtils::ByteView;

constexpr int kKeyBytes = 32;
constexpr int kBlockBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

void RequireArgument(bool isSound, const char* problem)
{
    if (isSound)
        return;
    engine::LogError("{}", problem);
    throw std::invalid_argument(problem);
}

// OpenSSL gets the key and vector as bare pointers and reads 32 and 16 bytes from them, so the
// lengths must be settled here.
void RequireKeyAndIV(ByteView key, ByteView iv)
{
    RequireArgument(key.size() == kKeyBytes, "Encryption key is null or has illegal length!");
    RequireArgument(iv.size() == kBlockBytes, "Encryption IV is null or has illegal length!");
}

void Check(bool hasSucceeded)
{
    if (hasSucceeded)
        return;
    const char* reason = ERR_reason_error_string(ERR_get_error());
    // Drops the remaining queued errors, so that a later failure doesn't report a reason left over
    // from this one.
    ERR_clear_error();
    throw CryptographicError(reason ? reason : "the cipher has failed");
}

Bytes RunCipher(Direction direction, ByteView input, ByteView key, ByteView iv)
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // OpenSSL takes lengths as `int`, so the input plus one block must fit one.
    Check(cipher && std::in_range<int>(input.size() + kBlockBytes));

    Bytes output(input.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    Check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                            static_cast<int>(direction)) == 1);
    Check(EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(),
                           static_cast<int>(input.size())) == 1);
    Check(EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail) == 1);
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes of input give a body of 16 and a tail
    // of 16, so 32 of the 36 reserved remain.
    output.resize(body + tail);
    return output;
}

Bytes RandomBytes(int count)
{
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), count) == 1);
    return bytes;
}

} // namespace

Bytes EncryptionUtils::EncryptString(std::string_view toEncrypt, ByteView aesKey, ByteView aesIV)
{
    RequireArgument(!toEncrypt.empty(), "String to encrypt is null or empty!");
    RequireKeyAndIV(aesKey, aesIV);
    // Cleared before the work, so a failure from here on leaves no earlier result behind.
    auxVector.clear();
    Text::RequireUtf8(toEncrypt);
    return auxVector =
               RunCipher(Direction::Encrypt, Bytes(toEncrypt.begin(), toEncrypt.end()), aesKey, aesIV);
}

std::string EncryptionUtils::DecryptBytes(ByteView toDecrypt, ByteView aesKey, ByteView aesIV)
{
    RequireArgument(!toDecrypt.empty(), "Byte[] to decrypt is null or empty!");
    RequireKeyAndIV(aesKey, aesIV);
    auxString.clear();
    const Bytes plain = RunCipher(Direction::Decrypt, toDecrypt, aesKey, aesIV);
    const std::string text(plain.begin(), plain.end());

    // The padding shows only damage near the end; elsewhere it leaves a block of noise.
    try {
        Text::RequireUtf8(text);
    } catch (const Text::TextError&) {
        // Gives a wrong key that slips past the padding check the same exception as one that
        // doesn't.
        throw CryptographicError("the decrypted bytes are not a text");
    }
    return auxString = text;
}

void EncryptionUtils::GenerateAesKeyAndIV(Bytes& aesKey, Bytes& aesIV)
{
    aesKey = RandomBytes(kKeyBytes);
    aesIV = RandomBytes(kBlockBytes);
}

} // namespace Zorvik::Core::Runtime::Utils
