#include "platform/audio/OggLength.h"

#include "platform/core/Failure.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace dz {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPageMark = "OggS\0"sv;
constexpr std::string_view kIdentificationMark = "\1vorbis";
constexpr std::size_t kSampleCountInPage = 6;
constexpr std::size_t kSampleRateInIdentification = 12;
constexpr std::streamoff kFirstPageSize = 58;
constexpr std::streamoff kLargestPageSize = 65307;

std::string readPart(std::ifstream& input, std::streamoff offset, std::streamoff size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    input.seekg(offset).read(bytes.data(), size);
    return input ? bytes : std::string();
}

// The little-endian number that stands `offset` bytes after the last `mark`, or 0.
std::uint64_t numberAfter(std::string_view bytes, std::string_view mark, std::size_t offset, std::size_t size) {
    const std::size_t start = bytes.rfind(mark);
    if (start == std::string_view::npos || start + offset + size > bytes.size()) return 0;
    std::uint64_t number = 0;
    for (std::size_t i = size; i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[start + offset + i]);
    return number;
}

} // namespace

double oggLength(const std::filesystem::path& file) {
    // The sound system opens it too, and would wait on a pipe for ever.
    const auto size = static_cast<std::streamoff>(regularFileSize(file));

    std::ifstream input(file, std::ios::binary);
    const std::streamoff tailSize = std::min(size, kLargestPageSize);
    const auto rate =
        numberAfter(readPart(input, 0, kFirstPageSize), kIdentificationMark, kSampleRateInIdentification, 4);
    const auto samples = static_cast<std::int64_t>(
        numberAfter(readPart(input, size - tailSize, tailSize), kPageMark, kSampleCountInPage, 8));
    if (rate == 0 || samples <= 0) throw Failure(fmt::format("{} is not an Ogg Vorbis sound", file.string()));
    return 1000.0 * static_cast<double>(samples) / static_cast<double>(rate);
}

} // namespace dz
