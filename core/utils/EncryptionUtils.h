#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zorvik::Core::Runtime::Utils {

/// The cipher has failed; in decrypting, the key is wrong or the bytes are damaged.
class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in CBC mode over UTF-8 text. It hides a text but does not vouch for it: damage that leaves
/// good padding and good UTF-8 goes unnoticed.
class EncryptionUtils {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteView = std::span<const std::uint8_t>;

    // The key has 32 bytes and the vector 16. Anything else, like an empty input, is logged and throws
    // `std::invalid_argument`.
    static Bytes EncryptString(std::string_view toEncrypt, ByteView aesKey, ByteView aesIV);
    static std::string DecryptBytes(ByteView toDecrypt, ByteView aesKey, ByteView aesIV);

    static void GenerateAesKeyAndIV(Bytes& aesKey, Bytes& aesIV);

private:
    // The last result of each direction.
    static inline Bytes auxVector;
    static inline std::string auxString;
};

} // namespace Zorvik::Core::Runtime::Utils
