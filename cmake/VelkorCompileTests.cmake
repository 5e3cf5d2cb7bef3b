# Tests that a compile-time guard holds: a probe source, compiled once per
# case, must compile in the cases a guard lets through and be refused, with
# the guard's own message, in the cases it must stop. A case that compiles
# shows that the probe is sound, so that a refused case is refused by the
# guard and not by a fault of the probe.
#
# velkor_add_compile_test(<name> SOURCE <probe.cpp> [LIBS <targets...>]
#                         [COMPILES <case>...] [REFUSES <case> <regex>...])
#
# A case is the macros the probe is compiled with, separated by commas
# ("PROBE_HEARING=Values,PROBE_KEEPS=1"); each refused case comes with a
# regular expression that every error the compiler gives for it must match.
#
# The probe is an object library left out of the build (it is never built
# as such), so that the build's compile_commands.json holds its command
# with everything LIBS give it; the test (cmake/tests/compileprobe.py) runs
# that command with -fsyntax-only and the case's macros. It needs the
# commands file, which the Ninja and Makefile generators write.
function(velkor_add_compile_test name)
    cmake_parse_arguments(ARG "" "SOURCE" "LIBS;COMPILES;REFUSES" ${ARGN})
    if(NOT ARG_SOURCE)
        message(FATAL_ERROR "velkor_add_compile_test(${name}): SOURCE names the probe")
    endif()
    list(LENGTH ARG_REFUSES _refuses)
    math(EXPR _odd "${_refuses} % 2")
    if(_odd)
        message(FATAL_ERROR "velkor_add_compile_test(${name}): each REFUSES case takes a regex")
    endif()
    if(NOT CMAKE_EXPORT_COMPILE_COMMANDS OR NOT CMAKE_GENERATOR MATCHES "Ninja|Makefiles")
        return()
    endif()
    set(_probe ${name}_probe)
    add_library(${_probe} OBJECT EXCLUDE_FROM_ALL ${ARG_SOURCE})
    target_link_libraries(${_probe} PRIVATE ${ARG_LIBS})
    set_target_properties(${_probe} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    get_filename_component(_source ${ARG_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(_cases)
    foreach(_case IN LISTS ARG_COMPILES)
        list(APPEND _cases --compiles ${_case})
    endforeach()
    set(_index 0)
    while(_index LESS _refuses)
        list(GET ARG_REFUSES ${_index} _case)
        math(EXPR _index "${_index} + 1")
        list(GET ARG_REFUSES ${_index} _regex)
        math(EXPR _index "${_index} + 1")
        list(APPEND _cases --refuses ${_case} ${_regex})
    endwhile()
    add_test(NAME ${name}
        COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/tests/compileprobe.py
            --commands ${CMAKE_BINARY_DIR}/compile_commands.json --source ${_source}
            --target ${_probe} ${_cases})
    math(EXPR _timeout "120 * ${VELKOR_TEST_TIMEOUT_SCALE}")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${_timeout})
    _velkor_test_folder(_folder ${ARG_SOURCE})
    velkor_label_test(${name} ${_folder})
endfunction()
