# dz_room(<name> FOLDERS <folder>... [ON <room>...] [EXCEPT <regex>])
#
# Makes the library dz_<name> from the given folders of the current directory. Its include path holds links to those
# folders alone, so a room can include itself and the rooms it stands ON, and an include that points upward fails to
# compile.
function(dz_room name)
    cmake_parse_arguments(ROOM "" "EXCEPT" "FOLDERS;ON" ${ARGN})
    set(view ${PROJECT_BINARY_DIR}/rooms/${name})
    file(MAKE_DIRECTORY ${view})

    set(sources)
    foreach(folder IN LISTS ROOM_FOLDERS)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(ROOM_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ROOM_EXCEPT})
    endif()
    if(NOT sources)
        file(CONFIGURE OUTPUT ${view}/empty.cpp CONTENT "")
        set(sources ${view}/empty.cpp)
    endif()

    add_library(dz_${name} STATIC ${sources})
    target_include_directories(dz_${name} PUBLIC ${view})
    list(TRANSFORM ROOM_ON PREPEND dz_)
    target_link_libraries(dz_${name} PUBLIC ${ROOM_ON} ${DZ_FMT} PRIVATE nlohmann_json::nlohmann_json)
endfunction()
