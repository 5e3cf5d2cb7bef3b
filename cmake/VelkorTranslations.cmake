include(VelkorResources)

# velkor_add_translations(<target> CATALOGUE <name> [PREFIX <resource prefix>]
#                         [SOURCES <folder>...] [INCLUDE <folder>/<name>...])
#
# Compiles the catalogues <name>_de.ts, <name>_fr.ts and <name>_zh.ts of the
# calling folder's "translations" directory with lrelease and embeds the .qm
# files in <target>'s resources under <prefix> (default
# "/Resources/Translations"), so that ":<prefix>/<name>_de.qm" loads at run time.
# A target lupdate_<name> refreshes the .ts files from the sources under the
# SOURCES folders (default: the whole calling folder) and the forms named
# there, also forms written at build time, which it makes first;
# they carry no source locations, so that a change of code elsewhere in a
# file never touches a catalogue. familyTr() (texts a device family
# translates in its own context, see TarvoFamily) counts as tr(). The test
# catalogue_<name> runs the same lupdate on copies and fails unless they come
# out as the catalogues are, so that the target run on a clean tree changes
# nothing.
#
# INCLUDE <folder>/<name>...: catalogues of a library whose classes and forms
# this target shows as its own (a family built on the Tarvo pages). Their
# entries are compiled into this catalogue's .qm files beside its own, so
# the one translator of the plugin translates every text its pages show,
# whichever plugins are loaded. The included .ts files stay where they are
# (refreshed by their own lupdate target); nothing is copied.

# velkor_embed_catalogues(<target> CATALOGUE <name> PREFIX <resource prefix>
#                         TS_FILES <file>... [INCLUDE <folder>/<name>...])
#
# Compiles the given .ts files with lrelease and embeds the .qm files in
# <target>'s resources under <prefix>: the part of velkor_add_translations()
# for catalogues that are made at configure time rather than kept in the
# source tree. With INCLUDE, each <catalogue>_<lang>.ts is compiled together
# with <folder>/<name>_<lang>.ts into one .qm.
function(velkor_embed_catalogues target)
    cmake_parse_arguments(ARG "" "CATALOGUE;PREFIX" "TS_FILES;INCLUDE" ${ARGN})
    # Every catalogue the build compiles, for the galleries' check of texts
    # shown in English where a catalogue translates them.
    set_property(GLOBAL APPEND PROPERTY VELKOR_CATALOGUE_FILES ${ARG_TS_FILES})
    set(_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/qm_${ARG_CATALOGUE})
    file(MAKE_DIRECTORY ${_qm_dir})
    if(ARG_INCLUDE)
        set(_velkor_qm)
        foreach(ts IN LISTS ARG_TS_FILES)
            get_filename_component(_name ${ts} NAME_WE)
            string(REGEX REPLACE "^.*_" "" _lang ${_name})
            set(_inputs ${ts})
            foreach(included IN LISTS ARG_INCLUDE)
                list(APPEND _inputs ${included}_${_lang}.ts)
            endforeach()
            set(_qm ${_qm_dir}/${_name}.qm)
            # lrelease merges every input into the one output named by -qm;
            # it does not make the output's folder.
            add_custom_command(OUTPUT ${_qm}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${_qm_dir}
                COMMAND Qt5::lrelease -silent ${_inputs} -qm ${_qm}
                DEPENDS ${_inputs}
                COMMENT "Compiling the ${ARG_CATALOGUE} catalogue (${_lang})"
                VERBATIM)
            list(APPEND _velkor_qm ${_qm})
        endforeach()
    else()
        set_source_files_properties(${ARG_TS_FILES} PROPERTIES OUTPUT_LOCATION ${_qm_dir})
        # Qt's macro names its own output argument _qm_files: a variable of
        # that name here would make it append every file several times over.
        qt5_add_translation(_velkor_qm ${ARG_TS_FILES} OPTIONS -silent)
    endif()

    set(_resources)
    foreach(qm IN LISTS _velkor_qm)
        get_filename_component(_name ${qm} NAME)
        list(APPEND _resources "${_name}|${qm}")
    endforeach()
    velkor_add_resources(${target} NAME ${ARG_CATALOGUE}_translations PREFIX ${ARG_PREFIX} FILES ${_resources})
    target_sources(${target} PRIVATE ${_velkor_qm})
endfunction()

function(velkor_add_translations target)
    cmake_parse_arguments(ARG "" "CATALOGUE;PREFIX" "SOURCES;INCLUDE" ${ARGN})
    if(NOT ARG_CATALOGUE)
        message(FATAL_ERROR "velkor_add_translations: CATALOGUE is required")
    endif()
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES .)
    endif()
    if(NOT ARG_PREFIX)
        set(ARG_PREFIX "/Resources/Translations")
    endif()

    set(_ts_files)
    foreach(lang de fr zh)
        list(APPEND _ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/${ARG_CATALOGUE}_${lang}.ts)
    endforeach()

    velkor_embed_catalogues(${target} CATALOGUE ${ARG_CATALOGUE} PREFIX ${ARG_PREFIX}
        TS_FILES ${_ts_files} INCLUDE ${ARG_INCLUDE})

    # What lupdate reads, once for the target and its test. Forms written
    # into the build folder are made before lupdate reads them.
    set(_lupdate_arguments -no-obsolete -locations none -tr-function-alias tr+=familyTr
        ${ARG_SOURCES})
    set(_built_forms)
    foreach(_source IN LISTS ARG_SOURCES)
        get_filename_component(_path ${_source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        string(FIND "${_path}/" "${PROJECT_BINARY_DIR}/" _at)
        if(_at EQUAL 0)
            list(APPEND _built_forms ${_path})
        endif()
    endforeach()
    add_custom_target(lupdate_${ARG_CATALOGUE}
        COMMAND Qt5::lupdate ${_lupdate_arguments} -ts ${_ts_files}
        DEPENDS ${_built_forms}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Refreshing the ${ARG_CATALOGUE} catalogues"
        VERBATIM)

    # Test catalogue_<name>: lupdate reads the sources into copies of the
    # catalogues as the target above does, the copies must come out as the
    # catalogues are, and every text translated in every language
    # (testsupport/catalogues/check_catalogue.py lists what stays
    # untranslated on purpose).
    if(BUILD_TESTING AND NOT TEST catalogue_${ARG_CATALOGUE})
        add_test(NAME catalogue_${ARG_CATALOGUE}
            COMMAND python3 ${PROJECT_SOURCE_DIR}/testsupport/catalogues/check_catalogue.py
                --lupdate $<TARGET_FILE:Qt5::lupdate> --catalogue ${ARG_CATALOGUE}
                --ts ${_ts_files} --target lupdate_${ARG_CATALOGUE} -- ${_lupdate_arguments}
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        set_tests_properties(catalogue_${ARG_CATALOGUE} PROPERTIES TIMEOUT 300)
        velkor_label_test(catalogue_${ARG_CATALOGUE} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()

    # Test ts_duplicates, of all catalogues together (added once, with the
    # first): a text in more than one place of them that
    # tools/ts-duplicates-allowed.txt does not allow fails it.
    get_property(_duplicates_tested GLOBAL PROPERTY VELKOR_DUPLICATES_TEST)
    if(BUILD_TESTING AND NOT _duplicates_tested)
        set_property(GLOBAL PROPERTY VELKOR_DUPLICATES_TEST TRUE)
        add_test(NAME ts_duplicates
            COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/ts-duplicates.py
                --root ${PROJECT_SOURCE_DIR} --build ${PROJECT_BINARY_DIR})
        set_tests_properties(ts_duplicates PROPERTIES TIMEOUT 120)
        velkor_label_test(ts_duplicates ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    endif()
endfunction()
