/*
 * Turns a text into an encrypted Base64 cell and back. `Encipher` runs the cipher and then
 * encodes; `Decipher` decodes and then runs the cipher the other way. Each keeps one static
 * context with its key already set, and `Run` rewinds it for every text. That context is changed
 * by each call, so calls in the same direction must not run at the same time.
 */
#include "data/reader/text_cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "table_passphrase.h"

namespace {

constexpr size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

// One direction of the cipher. Setting up the key costs more than a cell does, so it is done once.
class Aes final {
 public:
  // The values are passed straight to OpenSSL, which takes 0 for decrypting and 1 for encrypting,
  // so the order must stay.
  enum Direction { kDecrypt, kEncrypt };

  explicit Aes(Direction direction) {
    EVP_CipherInit_ex(context_.get(), EVP_aes_128_cbc(), nullptr, Bytes(kTablePassphrase), nullptr, direction);
  }

  std::optional<std::string> Run(std::string_view input) {
    constexpr int kSameDirection = -1;
    // Padding adds 1 to 16 bytes, so a 16-byte text grows to 32. The extra block makes room for
    // that.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // Null cipher and key keep those already set; only the initialisation vector is set again.
    // Without it, the chaining state of the previous text would spoil the first block of this one.
    if (!EVP_CipherInit_ex(context_.get(), nullptr, nullptr, nullptr, Bytes(kTablePassphrase), kSameDirection) ||
        !EVP_CipherUpdate(context_.get(), WritableBytes(output), &body, Bytes(input), Length(input)) ||
        !EVP_CipherFinal_ex(context_.get(), WritableBytes(output) + body, &tail)) {
      return std::nullopt;
    }
    output.resize(body + tail);
    return output;
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus the zero that the library writes at the end.
  // For 16 bytes that is 25, and the call returns 24, so the resize cuts the zero off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Length(bytes)));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int decoded = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), Length(text));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;  // the library decodes it as zeros
  // The library returns -1 for malformed text, which is below any padding count. For "QQ==" it
  // returns 3, and taking off the padding of 2 leaves one byte.
  if (decoded < padding) throw std::runtime_error("the text is not Base64");
  bytes.resize(decoded - padding);
  return bytes;
}

}  // namespace

std::string TextCipher::Encipher(std::string_view text) {
  static Aes aes(Aes::kEncrypt);
  return text.empty() ? "" : EncodeBase64(aes.Run(text).value());
}

std::string TextCipher::Decipher(std::string_view cell) {
  static Aes aes(Aes::kDecrypt);
  if (cell.empty()) return {};
  std::optional<std::string> text = aes.Run(DecodeBase64(cell));
  if (!text) throw std::runtime_error("the text does not decipher with this build's pass phrase");
  return std::move(*text);
}
