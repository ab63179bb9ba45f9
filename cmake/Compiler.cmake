set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-Og -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_FUZZ "${CMAKE_CXX_FLAGS_SANITIZE} -fsanitize=fuzzer-no-link")

# The game's rules compare positions exactly, so every build must round the same way.
add_compile_options(-ffp-contract=off)

# Option records name only the fields they need. GCC 12 sees overlap in std::string's operator+ where there is none.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(DZ_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

find_program(DZ_CCACHE ccache)
if(DZ_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${DZ_CCACHE})
endif()

# The optimised build is linked by gold, which lays out side by side, apart from the rest, the functions that run from
# the launch to the title, as launch-order.txt lists them (written by scripts/launch-order.sh). The system maps a
# program in blocks of 64 KiB around each page that runs, so a launch whose code is spread over the program holds a
# megabyte more. Without gold the program is the same but for that. The other builds are linked by mold, which is
# quicker, where it is installed.
find_program(DZ_GOLD ld.gold)
find_program(DZ_MOLD mold)
set(DZ_LAUNCH_ORDER ${CMAKE_CURRENT_LIST_DIR}/launch-order.txt)
if(DZ_GOLD AND CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options(-fuse-ld=gold LINKER:--section-ordering-file=${DZ_LAUNCH_ORDER})
elseif(DZ_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What a start runs is spread over the program, and the system maps the program in blocks around each part that runs:
# the less there is around it, the less the game holds. So the optimised build leaves out the functions that nothing
# calls, and keeps the code that runs seldom, such as what a refusal says, apart from the rest.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections>)
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections> $<$<CONFIG:Release>:LINKER:-z,keep-text-section-prefix>)
