# Compiler set-up shared by every target: ccache, warnings and the sanitizers.

find_program(VELKOR_CCACHE ccache)
if(VELKOR_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VELKOR_CCACHE})
endif()

add_compile_options(-Wall -Wextra)
# Qt's headers cast between function types in their signal templates.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-cast-function-type)
endif()
add_compile_definitions(QT_DEPRECATED_WARNINGS)

if(VELKOR_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${_san})
    add_link_options(${_san})
endif()

if(VELKOR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VELKOR_FUZZ needs clang (libFuzzer)")
    endif()
    # Coverage for the fuzzers in every library; the fuzz targets themselves
    # add -fsanitize=fuzzer (see velkor_add_fuzzer).
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
