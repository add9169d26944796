# Shared build settings for every target of the project.

set(CRYPTA_ROOT ${CMAKE_SOURCE_DIR})
# bin/, share/ ... of `cmake --install` (CMAKE_INSTALL_BINDIR, CMAKE_INSTALL_DATADIR); the game finds its data from
# its executable through them (engine/CMakeLists.txt).
include(GNUInstallDirs)

add_library(crypta_options INTERFACE)
target_include_directories(crypta_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(crypta_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CRYPTA_WERROR)
    # g++ 12 reports false "may be used uninitialized" warnings inside std::string when optimizing; they stay
    # visible but do not fail the build.
    target_compile_options(crypta_options INTERFACE -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized>)
endif()
if(CRYPTA_SANITIZE)
    target_compile_options(crypta_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                           -fno-sanitize-recover=all)
    target_link_options(crypta_options INTERFACE -fsanitize=address,undefined)
endif()
if(CRYPTA_FUZZ)
    target_compile_options(crypta_options INTERFACE -fsanitize=address,undefined,fuzzer-no-link
                           -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(crypta_options INTERFACE -fsanitize=address,undefined)
endif()
# The checkout's assets: for tests, benchmarks and tools, and the game's last place to look when it runs from its
# build folder. The game itself looks for its assets at run time (AssetFolderSearch in engine/Resources.h).
target_compile_definitions(crypta_options INTERFACE CRYPTA_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_definitions(crypta_options INTERFACE CRYPTA_DEVELOPMENT_BUILD=1)
endif()

# crypta_folder_library(<folder-name> DEPS <targets...>)
# Makes the library crypta_<folder-name> from every .cpp of the current folder (recursively).
# A folder with no sources yet becomes an interface library so the layering can already be declared.
function(crypta_folder_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(crypta_${name} STATIC ${sources})
        target_link_libraries(crypta_${name} PUBLIC crypta_options ${ARG_DEPS})
    else()
        add_library(crypta_${name} INTERFACE)
        target_link_libraries(crypta_${name} INTERFACE crypta_options ${ARG_DEPS})
    endif()
endfunction()

# crypta_test_folder(<folder-name> DEPS <targets...>)
# One GoogleTest executable per tests/ subfolder, discovered by CTest when the tests run.
function(crypta_test_folder name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(tests_${name} ${sources})
    target_link_libraries(tests_${name} PRIVATE crypta_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST TEST_LIST tests_${name}_list)
    # Every test runs on SDL's dummy drivers and knows the build folder. Set once the tests are discovered: a list
    # given to gtest_discover_tests' PROPERTIES is split up on the way (CMake 3.25), and only its first variable
    # reached the tests.
    set(environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;CRYPTA_TEST_BIN=${CMAKE_BINARY_DIR}")
    set(script ${CMAKE_CURRENT_BINARY_DIR}/tests_${name}_environment.cmake)
    file(WRITE ${script} "if(tests_${name}_list)\n"
                         "  set_tests_properties(\${tests_${name}_list} PROPERTIES ENVIRONMENT \"${environment}\")\n"
                         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
