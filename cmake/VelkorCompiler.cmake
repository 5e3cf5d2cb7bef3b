# Compiler set-up shared by every target: ccache, warnings and the sanitizers.

find_program(VELKOR_CCACHE ccache)
if(VELKOR_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VELKOR_CCACHE})
endif()

# The test build links some 450 programs and libraries, each with the
# sanitizers' runtimes; lld links them four times faster than the default
# linker. The program's own build keeps the default linker: lld 14 cannot pack
# relative relocations (below), which the program's start-up gains from.
option(VELKOR_LLD "Link with lld" OFF)
if(VELKOR_LLD)
    foreach(_kind EXE SHARED MODULE)
        string(APPEND CMAKE_${_kind}_LINKER_FLAGS " -fuse-ld=lld")
    endforeach()
endif()

add_compile_options(-Wall -Wextra)
# Qt's headers cast between function types in their signal templates.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-cast-function-type)
endif()
add_compile_definitions(QT_DEPRECATED_WARNINGS)

# Start-up: the dynamic loader resolves every symbolic relocation of every
# library before main() runs, looking each name up through all loaded
# libraries, and it writes every relative one. Our libraries bind their own
# functions to themselves (-Bsymbolic-functions: a vtable slot or call of a
# library's own function needs no look-up; data such as a class's
# staticMetaObject stays interposable, so the program's copy relocations
# still work; Qt links itself the same way and requires position-independent
# programs, so no program takes a canonical address of our functions), and
# the relative relocations are stored packed (DT_RELR: a few bytes instead of
# 24 each, fewer pages read; binutils 2.38 and glibc 2.36 have it).
include(CheckLinkerFlag)
if(NOT VELKOR_LLD)
    check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VELKOR_LINKER_PACKS_RELOCS)
endif()
if(VELKOR_LINKER_PACKS_RELOCS)
    add_link_options("LINKER:-z,pack-relative-relocs")
endif()
check_linker_flag(CXX "-Wl,-Bsymbolic-functions" VELKOR_LINKER_BSYMBOLIC_FUNCTIONS)
if(VELKOR_LINKER_BSYMBOLIC_FUNCTIONS)
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
    string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
endif()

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
