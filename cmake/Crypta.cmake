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
if(CRYPTA_TSAN)
    if(CRYPTA_SANITIZE OR CRYPTA_FUZZ)
        message(FATAL_ERROR "CRYPTA_TSAN cannot be combined with CRYPTA_SANITIZE or CRYPTA_FUZZ: ThreadSanitizer "
                            "and AddressSanitizer exclude each other; configure a separate build folder for each")
    endif()
    target_compile_options(crypta_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(crypta_options INTERFACE -fsanitize=thread)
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

# Every test carries one CTest label, so that a run can pick a kind (`ctest -L unit`), and its label's timeout, so
# that a hung test fails instead of holding CI until its time runs out:
#   unit         in-process tests of the game's folders
#   process      tests that start the game executable, or fork, spawn or kill processes
#   backend      the SDL window backend: window, renderer, text, audio, pictures (its picture workers are threads)
#   fuzz-replay  the committed fuzz corpus replayed through each fuzz target
# A release-built test takes well under 3 s; the timeouts leave room for a loaded 2-core machine. Sanitizer builds
# run several times slower, so their timeouts are scaled.
set(CRYPTA_TEST_TIMEOUT_unit 60)
set(CRYPTA_TEST_TIMEOUT_process 120)
set(CRYPTA_TEST_TIMEOUT_backend 120)
set(CRYPTA_TEST_TIMEOUT_fuzz-replay 60)
if(CRYPTA_TSAN)
    set(CRYPTA_TEST_TIMEOUT_SCALE 5)
elseif(CRYPTA_SANITIZE)
    set(CRYPTA_TEST_TIMEOUT_SCALE 3)
else()
    set(CRYPTA_TEST_TIMEOUT_SCALE 1)
endif()

# crypta_test_timeout(<label> <out-variable>): the timeout in seconds of tests with that label in this build.
function(crypta_test_timeout label out)
    if(NOT DEFINED CRYPTA_TEST_TIMEOUT_${label})
        message(FATAL_ERROR "Unknown test label '${label}': use unit, process, backend or fuzz-replay, or add its "
                            "timeout beside CRYPTA_TEST_TIMEOUT_unit in cmake/Crypta.cmake")
    endif()
    math(EXPR seconds "${CRYPTA_TEST_TIMEOUT_${label}} * ${CRYPTA_TEST_TIMEOUT_SCALE}")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# The environment of every GoogleTest test: SDL's dummy drivers, so that no test opens a real window or sound
# device. gtest_discover_tests would split a list given in its PROPERTIES into separate arguments (only the first
# variable would reach the tests), so the list is set by a CTest include file of our own, read after discovery.
set(CRYPTA_TEST_ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;CRYPTA_TEST_BIN=${CMAKE_BINARY_DIR}")

# crypta_discover_tests(<target> <label> [FILTER <gtest-filter>]): registers the target's tests (those matching
# FILTER, all when left out) with the label, its timeout and the test environment. A positive FILTER that matches
# no test (a test renamed without its pattern) becomes a failing test, not a silent change of label.
function(crypta_discover_tests target label)
    cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
    crypta_test_timeout(${label} timeout)
    set(filter)
    if(ARG_FILTER)
        set(filter TEST_FILTER ${ARG_FILTER})
    endif()
    string(MAKE_C_IDENTIFIER "${target}_${label}" list)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${filter} TEST_LIST ${list}
                         PROPERTIES LABELS ${label} TIMEOUT ${timeout})
    set(check_match OFF)
    if(ARG_FILTER AND NOT ARG_FILTER MATCHES "^-")
        set(check_match ON)
    endif()
    string(CONFIGURE [=[
if(@list@)
    set_tests_properties(${@list@} PROPERTIES ENVIRONMENT "@CRYPTA_TEST_ENVIRONMENT@")
elseif(@check_match@ AND EXISTS "$<TARGET_FILE:@target@>")
    add_test(@list@_FILTER_MATCHES_NO_TEST "@CMAKE_COMMAND@" -E echo
             "No test of @target@ matches '@ARG_FILTER@': mend the pattern in @CMAKE_CURRENT_SOURCE_DIR@/CMakeLists.txt")
    set_tests_properties(@list@_FILTER_MATCHES_NO_TEST PROPERTIES LABELS @label@ FAIL_REGULAR_EXPRESSION "No test")
endif()
]=] content @ONLY)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${list}_properties.cmake)
    file(GENERATE OUTPUT ${include} CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# crypta_test_folder(<folder-name> [LABEL <label>] [PROCESS_TESTS <patterns...>] DEPS <targets...>)
# One GoogleTest executable per tests/ subfolder, discovered by CTest when the tests run. LABEL is the kind of the
# folder's tests (unit when left out). PROCESS_TESTS lists the GoogleTest filter patterns (CrashSafety.*, or
# Suite.Test) of the tests of the folder that fork, spawn or kill processes: they get the process label instead.
function(crypta_test_folder name)
    cmake_parse_arguments(ARG "" "LABEL" "DEPS;PROCESS_TESTS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    add_executable(tests_${name} ${sources})
    target_link_libraries(tests_${name} PRIVATE crypta_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(ARG_PROCESS_TESTS)
        list(JOIN ARG_PROCESS_TESTS ":" patterns)
        crypta_discover_tests(tests_${name} ${ARG_LABEL} FILTER "-${patterns}")
        crypta_discover_tests(tests_${name} process FILTER "${patterns}")
    else()
        crypta_discover_tests(tests_${name} ${ARG_LABEL})
    endif()
endfunction()
