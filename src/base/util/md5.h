#pragma once
// MD5 message digest (RFC 1321) of a byte text, as 32 lower-case hexadecimal characters.
// Used for request signatures, download checks and the save document's check value.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class MD5 {
public:
    MD5();
    explicit MD5(const std::string& text);

    // Feeds more input. Lengths are 32-bit counts: texts of 4 GiB or more cannot be hashed.
    void update(const unsigned char* input, uint32_t length);
    void update(const char* input, uint32_t length);

    // Completes the digest; a second call changes nothing.
    MD5& finalize();

    // The digest as 32 lower-case hex digits; empty before finalize().
    std::string hexdigest() const;

private:
    static constexpr uint32_t kBlockSize = 64;

    void init();
    void transform(const unsigned char block[kBlockSize]);
    static void encode(unsigned char* output, const uint32_t* input, uint32_t length);

    bool finished_;
    unsigned char buffer_[kBlockSize];
    uint32_t count_[2];  // bit count, low word first
    uint32_t state_[4];
    unsigned char digest_[16];
};

std::ostream& operator<<(std::ostream& out, MD5 digest);

std::string md5(const std::string& text);

// True for 32 lower-case hexadecimal digits, the form hexdigest() gives.
bool isMd5Text(std::string_view text);
