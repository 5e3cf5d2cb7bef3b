# The Tarvo pages, the plugin's pages layer (TarvoPages) with the menu
# pages of legacy/ (included from the plugin's CMakeLists.txt, so that its
# targets and generated files live in one folder): the start pages with
# their identity block, the control pages (receiver, governor, expert and
# parameters), the analyzer with its event log and vibration spectrum, the
# debug table and the backup page with the built-in helicopter presets.
# Their texts are in the plugin's catalogue "tarvo".

set(_pages ${CMAKE_CURRENT_SOURCE_DIR}/pages)
set(_pages_gen ${CMAKE_CURRENT_BINARY_DIR}/generated)

# Turns a preset's readable source into the ".tqpre" file the page loads,
# checking its parameters and every value against the family's catalogue.
add_executable(tarvopresetc
    ${_pages}/tools/tarvopresetc.cpp
    include/Tarvo/tarvocatalogue.h
    src/tarvocatalogue.cpp
)
# The catalogue also keeps the parameter page's rows, in the framework's
# row types (header only: the tool links no framework).
target_include_directories(tarvopresetc PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include
    ${PROJECT_SOURCE_DIR}/framework/include)
target_link_libraries(tarvopresetc PRIVATE TQCore Qt5::Gui VelkorToolEnvironment)

# velkor_add_helipresets(<target> NAME <name> SOURCE_DIR <folder>
#     OUTPUT_DIR <folder> RESOURCES <variable> [IDS <file>] PRESETS <entry>...)
# Builds the built-in presets of a family that runs on the Tarvo classes:
# each entry "preset|canopy colour|stripe colour|size|rotor tips (left,
# right)" names <SOURCE_DIR>/<preset>.json, a readable source that the
# preset tool checks against the parameter catalogue (its ids, and what
# each value may hold: a value the controller does not mean, such as a
# direction of 0, stops the build with the file, the parameter, its id and
# the value) and turns into
# <OUTPUT_DIR>/helipresets/<preset>.tqpre, with the side view of the
# helicopter (one drawing, coloured and sized for each preset; only rendered
# here: the plugin embeds the preset files, not the pictures). RESOURCES
# receives the "helipresets/<preset>.tqpre|<file>" entries for
# velkor_add_resources; the target <NAME> builds them all. IDS names a file
# (one id a line, made by the build or kept) of the ids a family's presets
# set, in place of the Tarvo catalogue's preset ids; a line may also give
# the values its id may hold on that family's pages (a range, "direction"
# or "bits <mask>"), in place of the catalogue's.
function(velkor_add_helipresets target)
    cmake_parse_arguments(ARG "" "NAME;SOURCE_DIR;OUTPUT_DIR;RESOURCES;IDS" "PRESETS" ${ARGN})
    # The tool runs during the build, built with the project's sanitizers;
    # the offscreen platform's own allocations are suppressed as in the
    # tests, and quietly: the build log shows only what is wrong.
    set(_tool_env ${CMAKE_COMMAND} -E env
        LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/testsupport/lsan.supp:print_suppressions=0)
    set(_pictures)
    foreach(_entry IN LISTS ARG_PRESETS)
        string(REPLACE "|" ";" _fields "${_entry}")
        list(GET _fields 0 _name)
        list(GET _fields 1 _body)
        list(GET _fields 2 _accent)
        list(GET _fields 3 _scale)
        list(GET _fields 4 _left)
        list(GET _fields 5 _right)
        list(APPEND _pictures "heli.svg.in|${_name}.png|250|140|HELI_BODY=${_body},HELI_ACCENT=${_accent},HELI_SCALE=${_scale},HELI_ROTOR_LEFT=${_left},HELI_ROTOR_RIGHT=${_right}")
    endforeach()
    velkor_add_pictures(${target} NAME ${ARG_NAME}_pictures SVG_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/presets
        OUTPUT_FILES _pngs PICTURES ${_pictures})
    set(_files)
    set(_resources)
    foreach(_entry _png IN ZIP_LISTS ARG_PRESETS _pngs)
        string(REPLACE "|" ";" _entry "${_entry}")
        list(GET _entry 0 _name)
        set(_source ${ARG_SOURCE_DIR}/${_name}.json)
        set(_out ${ARG_OUTPUT_DIR}/helipresets/${_name}.tqpre)
        add_custom_command(OUTPUT ${_out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUTPUT_DIR}/helipresets
            COMMAND ${_tool_env} $<TARGET_FILE:tarvopresetc> ${_source} ${_png} ${_out} ${ARG_IDS}
            DEPENDS ${_source} ${_png} tarvopresetc ${ARG_IDS}
            COMMENT "Building preset ${_name}.tqpre"
            VERBATIM)
        list(APPEND _files ${_out})
        list(APPEND _resources "helipresets/${_name}.tqpre|${_out}")
    endforeach()
    add_custom_target(${ARG_NAME} DEPENDS ${_files})
    set(${ARG_RESOURCES} ${_resources} PARENT_SCOPE)
endfunction()

velkor_add_helipresets(Tarvo NAME tarvo_helipresets SOURCE_DIR ${_pages}/presets
    OUTPUT_DIR ${_pages_gen} RESOURCES _tarvo_preset_resources
    PRESETS
        "ALIGN_TRex300X|#d8262c|#f2f2f2|0.72|12|220"
        "ALIGN_TRex450L|#f4c20d|#1f2226|0.82|8|224"
        "ALIGN_TRex550L|#2f7fd1|#f4c20d|0.90|6|226"
        "ALIGN_TRex600N|#e8e8e8|#d8262c|0.94|4|228"
        "ALIGN_TRex700X|#1f2226|#37b24d|1.0|2|230"
        "Kestrel_K45XR|#37b24d|#1f2226|0.86|8|224")

set(_tarvo_pages_sources
    ${_pages}/include/Tarvo/tarvoidentity.h
    ${_pages}/include/Tarvo/tarvostatusoverview.h
    ${_pages}/include/Tarvo/tarvofblv50_tarvooverview.h
    ${_pages}/include/Tarvo/tarvooverview.h
    ${_pages}/include/Tarvo/tarvogearratio.h
    ${_pages}/include/Tarvo/tarvogovernortests.h
    ${_pages}/include/Tarvo/tarvogovernorpage.h
    ${_pages}/include/Tarvo/tarvofblv50governorview.h
    ${_pages}/include/Tarvo/tarvofblv52governorview.h
    ${_pages}/include/Tarvo/tarvofblv52expertview.h
    ${_pages}/include/Tarvo/tarvoreceiverwalk.h
    ${_pages}/include/Tarvo/tarvoreceiverpage.h
    ${_pages}/include/Tarvo/tarvofblv50receiverpage.h
    ${_pages}/include/Tarvo/tarvofblv53receiverpage.h
    ${_pages}/include/Tarvo/tarvofblv50receiverview.h
    ${_pages}/include/Tarvo/tarvofblv52receiverview.h
    ${_pages}/include/Tarvo/tarvofblv53receiverview.h
    ${_pages}/include/Tarvo/tarvoportsreceiverpage.h
    ${_pages}/include/Tarvo/tarvov57receiverview.h
    ${_pages}/include/Tarvo/tarvoanalyzerdata.h
    ${_pages}/include/Tarvo/tarvofblv50analyzeview.h
    ${_pages}/include/Tarvo/tarvofblv50debugview.h
    ${_pages}/include/Tarvo/tarvofblv50backuprestoreview.h
    ${_pages}/include/Tarvo/tarvobinding.h
    ${_pages}/include/Tarvo/tarvoattitudebanks.h
    ${_pages}/include/Tarvo/tarvofblv52parameterview.h
    ${_pages}/include/Tarvo/tarvofblv50parameterview.h
    ${_pages}/include/Tarvo/tarvofblv50wizard.h
    ${_pages}/include/Tarvo/tarvowizardengine.h
    ${_pages}/include/Tarvo/tarvofblv52wizard.h
    ${_pages}/include/Tarvo/tarvofblv53wizard.h
    ${_pages}/include/Tarvo/tarvowizardfeedback.h
    ${_pages}/src/tarvoidentity.cpp
    ${_pages}/src/tarvostatusoverview.cpp
    ${_pages}/src/tarvofblv50_tarvooverview.cpp
    ${_pages}/src/tarvofblv50_tarvooverview.ui
    ${_pages}/src/tarvooverview.cpp
    ${_pages}/src/tarvooverview.ui
    ${_pages}/src/tarvogovernortests.cpp
    ${_pages}/src/tarvogovernorpage.cpp
    ${_pages}/src/tarvofblv50governorview.cpp
    ${_pages}/src/tarvofblv50governorview.ui
    ${_pages}/src/tarvofblv52governorview.cpp
    ${_pages}/src/tarvofblv52governorview.ui
    ${_pages}/src/tarvofblv52expertview.cpp
    ${_pages}/src/tarvofblv52expertview.ui
    ${_pages}/src/tarvoreceiverwalk.cpp
    ${_pages}/src/tarvoreceiverpage.cpp
    ${_pages}/src/tarvofblv50receiverpage.cpp
    ${_pages}/src/tarvofblv53receiverpage.cpp
    ${_pages}/src/tarvofblv50receiverview.cpp
    ${_pages}/src/tarvofblv50receiverview.ui
    ${_pages}/src/tarvofblv53receiverview.cpp
    ${_pages}/src/tarvofblv53receiverview.ui
    ${_pages}/src/tarvoportsreceiverpage.cpp
    ${_pages}/src/tarvov57receiverview.cpp
    ${_pages}/src/tarvov57receiverview.ui
    ${_pages}/src/tarvoanalyzerdata.cpp
    ${_pages}/src/tarvofblv50analyzeview.cpp
    ${_pages}/src/tarvofblv50analyzeview.ui
    ${_pages}/src/tarvofblv50debugview.cpp
    ${_pages}/src/tarvofblv50debugview.ui
    ${_pages}/src/tarvofblv50backuprestoreview.cpp
    ${_pages}/src/tarvobinding.cpp
    ${_pages}/src/tarvoattitudebanks.cpp
    ${_pages}/src/tarvofblv52parameterview.cpp
    ${_pages}/src/tarvofblv52parameterview.ui
    ${_pages}/src/tarvofblv50parameterview.cpp
    ${_pages}/src/tarvofblv50parameterview.ui
    ${_pages}/src/tarvowizardfeedback.cpp
    ${_pages}/src/tarvofblv50wizard.cpp
    ${_pages}/src/tarvowizardengine.cpp
    ${_pages}/src/tarvofblv50wizard.ui
    ${_pages}/src/tarvofblv52wizard.cpp
    ${_pages}/src/tarvofblv52wizard.ui
    ${_pages}/src/tarvofblv53wizard.cpp
    ${_pages}/src/tarvofblv53wizard.ui
)
