# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets (clang only: the fuzz preset). The code under test is compiled a second
# time with the fuzzer's coverage and the sanitizers; the program keeps its plain copy.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang; configure with the fuzz preset")
endif()

set(TAVREL_FUZZ_SANITIZERS address,undefined)

# tavrel_fuzz_library(<name> LIKE <target> SOURCES <files...> [LIBS <targets...>]): the
# sources of <target> as an instrumented object library with <target>'s include directories.
function(tavrel_fuzz_library name)
    cmake_parse_arguments(F "" "LIKE" "SOURCES;LIBS" ${ARGN})
    add_library(${name} OBJECT ${F_SOURCES})
    target_include_directories(${name}
        PUBLIC $<TARGET_PROPERTY:${F_LIKE},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_compile_options(${name} PUBLIC -fsanitize=fuzzer-no-link,${TAVREL_FUZZ_SANITIZERS}
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    if(F_LIBS)
        target_link_libraries(${name} PUBLIC ${F_LIBS})
    endif()
    tavrel_warnings(${name})
endfunction()

# tavrel_add_fuzzer(<name> <fuzz libraries...>): the fuzzer <name> from <name>.cpp.
function(tavrel_add_fuzzer name)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,${TAVREL_FUZZ_SANITIZERS})
    tavrel_warnings(${name})
endfunction()
