#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dz {

// The checksum of an Ogg page, taken with its own checksum field as zeros.
inline std::uint32_t oggChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24U;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum & 0x8000'0000U) != 0 ? (sum << 1U) ^ 0x04C1'1DB7U : sum << 1U;
    }
    return sum;
}

// An Ogg file as it is, but with a last page that declares that the sound ends after `samples`.
inline std::string understated(std::string bytes, std::uint64_t samples) {
    const std::size_t last = bytes.rfind("OggS");
    for (std::size_t i = 0; i < 8; ++i, samples >>= 8U)
        bytes[last + 6 + i] = static_cast<char>(samples & 0xFFU);
    bytes.replace(last + 22, 4, 4, '\0');
    std::uint32_t sum = oggChecksum(std::string_view(bytes).substr(last));
    for (std::size_t i = 0; i < 4; ++i, sum >>= 8U)
        bytes[last + 22 + i] = static_cast<char>(sum & 0xFFU);
    return bytes;
}

} // namespace dz
