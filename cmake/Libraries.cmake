find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
# Debian's fmt is compiled by GCC, and Clang names some of the templates that it instantiates otherwise (format_to_n's
# among them), so a Clang build compiles fmt in with the sources.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(DZ_FMT fmt::fmt-header-only)
else()
    set(DZ_FMT fmt::fmt)
endif()
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(PNG REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
