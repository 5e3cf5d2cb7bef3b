# Test helpers. Every test runs offscreen, with the sanitizers' reports fatal,
# and (through testsupport/velkortest.h) with its own settings store and
# writable locations in a temporary directory.

set(VELKOR_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:fast_unwind_on_malloc=1:detect_stack_use_after_return=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/testsupport/lsan.supp:print_suppressions=0"
)

# A test's TIMEOUT only catches a hang. The values given are what a test
# may take on an idle machine; a sanitizer build on two busy cores (as in CI)
# takes several times longer, so every limit is scaled by this factor.
set(VELKOR_TEST_TIMEOUT_SCALE 4 CACHE STRING "Factor applied to every test's time limit")

# Labels, so that one family, one library or one kind of page can be run
# alone (ctest -L tarvo, -L core, -L wizard; docs/testing.md). A test is
# labelled by one rule rather than by hand: the folder it tests gives one
# label, its name the kinds of page it covers.
#
# The folder: plugins/<family>/... and libs/<library>/... give the family
# or library folder's name, dvNetwork/... gives dvnet, any other folder its
# own name (framework, app, buildtools).
#
# The kinds of page, each a label and what a test's name holds when the
# test covers that kind (the setup pages of the ZR5400TQ builds are their
# wizards; restore points are what the backup pages save).
set(VELKOR_TEST_PAGE_KINDS
    "overview=overview"
    "wizard=wizard|setup"
    "parameters=parameter"
    "receiver=receiver"
    "governor=governor"
    "expert=expert"
    "analyzer=analy[sz]e"
    "debug=debug"
    "backup=backup|restore"
    "update=update")

# velkor_label_test(<name> <folder> [LABELS <labels...>])
#
# Gives test <name> the labels of <folder> (the folder of the code it
# tests, in the source tree) and of its name, and LABELS besides: the other
# families a test covers that the rule cannot see.
function(velkor_label_test name folder)
    cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
    file(RELATIVE_PATH _relative ${PROJECT_SOURCE_DIR} ${folder})
    if(_relative MATCHES "^(plugins|libs)/([^/]+)")
        set(_labels ${CMAKE_MATCH_2})
    elseif(_relative MATCHES "^dvNetwork(/|$)")
        set(_labels dvnet)
    elseif(_relative MATCHES "^([^/.][^/]*)")
        string(TOLOWER ${CMAKE_MATCH_1} _labels)
    else()
        message(FATAL_ERROR "velkor_label_test(${name}): ${folder} is outside the source tree")
    endif()
    foreach(_kind IN LISTS VELKOR_TEST_PAGE_KINDS)
        string(REPLACE "=" ";" _kind "${_kind}")
        list(GET _kind 0 _label)
        list(GET _kind 1 _pattern)
        if(name MATCHES "${_pattern}")
            list(APPEND _labels ${_label})
        endif()
    endforeach()
    list(APPEND _labels ${ARG_LABELS})
    list(REMOVE_DUPLICATES _labels)
    set_property(TEST ${name} APPEND PROPERTY LABELS ${_labels})
endfunction()

# The folder of a test's first source, which is where the test stands
# whichever folder registers it (a test through the program is registered
# by the top folder, once every folder is in).
function(_velkor_test_folder out source)
    get_filename_component(_file ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(_folder ${_file} DIRECTORY)
    set(${out} ${_folder} PARENT_SCOPE)
endfunction()

# velkor_add_test(<name> SOURCES <files...> [LIBS <targets...>]
#                  [RESOURCE_LIBS <targets...>] [TIMEOUT <s>] [LABELS <labels...>])
#
# LABELS: labels besides those velkor_label_test gives by its rule.
#
# RESOURCE_LIBS: shared libraries the test links for the resources they
# register when they are loaded, with none of their symbols used. A linker
# that leaves out libraries nothing refers to (--as-needed, the default of
# Debian's gcc) would drop them, so they are named with that turned off.
function(velkor_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;RESOURCE_LIBS;LABELS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    math(EXPR _timeout "${ARG_TIMEOUT} * ${VELKOR_TEST_TIMEOUT_SCALE}")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE VelkorTestSupport Qt5::Test ${ARG_LIBS} ${ARG_RESOURCE_LIBS})
    if(ARG_RESOURCE_LIBS)
        set(_files)
        foreach(_lib IN LISTS ARG_RESOURCE_LIBS)
            list(APPEND _files $<TARGET_FILE:${_lib}>)
        endforeach()
        target_link_options(${name} PRIVATE
            "LINKER:--push-state,--no-as-needed" ${_files} "LINKER:--pop-state")
    endif()
    add_test(NAME ${name} COMMAND ${name})
    # A test given a longer limit takes longer: CTest starts such tests
    # first, so that the last ones to finish on few cores are short.
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${_timeout}
        COST ${ARG_TIMEOUT}
        ENVIRONMENT "${VELKOR_TEST_ENVIRONMENT}")
    list(GET ARG_SOURCES 0 _source)
    _velkor_test_folder(_folder ${_source})
    velkor_label_test(${name} ${_folder} LABELS ${ARG_LABELS})
endfunction()

# velkor_add_fuzzer(<name> SOURCES <files...> LIBS <targets...> CORPUS <dir>)
#
# A fuzz target: its sources define LLVMFuzzerTestOneInput (and, when it
# sets something up first, LLVMFuzzerInitialize); CORPUS is its committed
# seed corpus, to which every input that ever made it fail is added. Every
# build's tests replay the corpus once (test <name>_replay): built with
# VELKOR_FUZZ (clang), the target is a libFuzzer program and is also listed
# in fuzzers.txt, from which tools/run-fuzzers.sh fuzzes every target for
# its share of the fuzzing time; in any other build (gcc as well) it gets
# the replay main of testsupport/src/fuzzreplay.cpp.
# FULL_STACKS: the target's allocations are unwound in full (slower), so a
# leak inside one of Qt's own functions can be told apart by that function's
# name (see testsupport/lsan.supp); fast unwinding stops at Qt's first frame.
function(velkor_add_fuzzer name)
    cmake_parse_arguments(ARG "FULL_STACKS" "CORPUS" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_CORPUS OR NOT IS_DIRECTORY ${ARG_CORPUS})
        message(FATAL_ERROR "velkor_add_fuzzer(${name}): CORPUS must name the seed corpus folder")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(VELKOR_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_test(NAME ${name}_replay COMMAND ${name} -runs=0 ${ARG_CORPUS})
        if(ARG_FULL_STACKS)
            set(_unwind full)
        else()
            set(_unwind fast)
        endif()
        set_property(GLOBAL APPEND PROPERTY VELKOR_FUZZERS "$<TARGET_FILE:${name}> ${ARG_CORPUS} ${_unwind}")
    else()
        target_link_libraries(${name} PRIVATE VelkorFuzzReplay)
        add_test(NAME ${name}_replay COMMAND ${name} ${ARG_CORPUS})
    endif()
    math(EXPR _timeout "120 * ${VELKOR_TEST_TIMEOUT_SCALE}")
    set(_environment "${VELKOR_TEST_ENVIRONMENT}")
    if(ARG_FULL_STACKS)
        list(TRANSFORM _environment REPLACE "fast_unwind_on_malloc=1" "fast_unwind_on_malloc=0")
    endif()
    set_tests_properties(${name}_replay PROPERTIES
        TIMEOUT ${_timeout}
        ENVIRONMENT "${_environment}")
    list(GET ARG_SOURCES 0 _source)
    _velkor_test_folder(_folder ${_source})
    velkor_label_test(${name}_replay ${_folder})
endfunction()

# velkor_add_compile_test: a compile-time guard shown to hold.
include(VelkorCompileTests)

# Written once every folder has added its fuzzers.
function(velkor_write_fuzzer_list)
    get_property(_fuzzers GLOBAL PROPERTY VELKOR_FUZZERS)
    list(JOIN _fuzzers "\n" _content)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzzers.txt CONTENT "${_content}\n")
endfunction()

# Test tst_testlabels: every test of a plugin carries its family's label, and
# a test named after a page names a class of its plugin. It reads the list of
# tests CTest has of this build.
add_test(NAME tst_testlabels
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/tests/tst_testlabels.py
        --build ${CMAKE_BINARY_DIR} --source ${PROJECT_SOURCE_DIR} --ctest ${CMAKE_CTEST_COMMAND})
math(EXPR _labels_timeout "60 * ${VELKOR_TEST_TIMEOUT_SCALE}")
set_tests_properties(tst_testlabels PROPERTIES TIMEOUT ${_labels_timeout})
velkor_label_test(tst_testlabels ${CMAKE_CURRENT_LIST_DIR})
