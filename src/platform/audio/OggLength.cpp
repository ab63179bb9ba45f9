/*
 * Divides the sample count in the last page of an Ogg Vorbis file by the sample rate in its first.
 * Both numbers come from the same search for a mark, which answers 0 where the mark or the bytes
 * after it are lacking. That 0 is refused before the division, and a rate or length out of bounds
 * ends in a Failure too.
 */
#include "platform/audio/OggLength.h"

#include "platform/core/Counted.h"
#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace dz {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the closing zero byte in the mark; a plain string would end before it.
constexpr std::string_view kPageMark = "OggS\0"sv;
constexpr std::string_view kIdentificationMark = "\1vorbis";
constexpr std::size_t kSampleCountInPage = 6;
// Counted from the start of the mark: 7 bytes of mark, 4 of version and 1 of channel count come
// first.
constexpr std::size_t kSampleRateInIdentification = 12;
constexpr std::size_t kFirstPageSize = 58;
constexpr std::size_t kLargestPageSize = 65307;
// Far beyond the rates and lengths that sounds have. A file that declares another would have the channels wound back
// past its end in steps too small to count.
constexpr std::uint64_t kLowestRate = 1'000;
constexpr std::uint64_t kHighestRate = 192'000;
constexpr double kLongestMilliseconds = 60 * 60 * 1000.0;

// The little-endian number that stands `offset` bytes after the last `mark`, or 0.
std::uint64_t numberAfter(std::string_view bytes, std::string_view mark, std::size_t offset, std::size_t size) {
    const std::size_t start = bytes.rfind(mark);
    if (start == std::string_view::npos || start + offset + size > bytes.size()) return 0;
    std::uint64_t number = 0;
    // From the highest byte down: 44 AC 00 00 in hex reads as 0xAC44, or 44100.
    for (std::size_t i = size; i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[start + offset + i]);
    return number;
}

} // namespace

double oggLength(std::string_view bytes, const std::filesystem::path& file) {
    if (bytes.size() < kFirstPageSize) throw Failure(fmt::format("{} is not an Ogg Vorbis sound", file.string()));
    const auto rate = numberAfter(bytes.substr(0, kFirstPageSize), kIdentificationMark, kSampleRateInIdentification, 4);
    // Read as signed, so that a count of all ones, which marks a page where no packet ends,
    // becomes -1 and is refused below.
    const auto samples = static_cast<std::int64_t>(numberAfter(
        bytes.substr(bytes.size() - std::min(bytes.size(), kLargestPageSize)), kPageMark, kSampleCountInPage, 8));
    if (rate == 0 || samples <= 0) throw Failure(fmt::format("{} is not an Ogg Vorbis sound", file.string()));
    if (rate < kLowestRate || rate > kHighestRate) {
        throw Failure(fmt::format("the sound {} declares {} a second, where sounds have {} to {}", file.string(),
                                  counted(rate, "sample"), kLowestRate, kHighestRate));
    }
    const double length = 1000.0 * static_cast<double>(samples) / static_cast<double>(rate);
    if (length > kLongestMilliseconds) {
        throw Failure(fmt::format("the sound {} declares {} samples, which would play for more than an hour",
                                  file.string(), samples));
    }
    return length;
}

} // namespace dz
