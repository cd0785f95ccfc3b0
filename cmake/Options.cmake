# Build options that apply to every target of the project.
option(ORVO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(ORVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVO_CORE_ONLY
       "Build only the Qt-free library and its tests (the Windows cross build run under Wine)"
       OFF)
option(ORVO_FUZZ "Build only the Qt-free library and its fuzz targets (needs clang)" OFF)

add_library(orvo_options INTERFACE)
target_compile_options(orvo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                              -Wno-sign-conversion
                                              # GCC 12 reports false overlaps in std::string (its bug 105329)
                                              $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(ORVO_WARNINGS_AS_ERRORS)
    target_compile_options(orvo_options INTERFACE -Werror)
endif()
if(ORVO_SANITIZE)
    target_compile_options(orvo_options INTERFACE -fsanitize=address,undefined
                                                  -fno-sanitize-recover=undefined
                                                  -fno-omit-frame-pointer)
    target_link_options(orvo_options INTERFACE -fsanitize=address,undefined)
endif()
if(ORVO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "Fuzzing needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage for the fuzzer in every library; the targets link libFuzzer itself.
    target_compile_options(orvo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-sanitize-recover=undefined
                                                  -fno-omit-frame-pointer)
    target_link_options(orvo_options INTERFACE -fsanitize=address,undefined)
endif()
