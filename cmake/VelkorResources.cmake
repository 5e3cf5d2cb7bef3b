include_guard(GLOBAL)

# velkor_add_resources(<target> NAME <resource name> PREFIX <resource prefix>
#                      FILES "<path>|<file>" ...)
#
# Embeds files in <target>'s resources: what the build generates (rendered
# pictures, compiled catalogues and presets) or takes from the system. In
# the resources each stands as ":<prefix>/<path>"; the resource compiler's
# step waits for each <file>. NAME is unique within the target.
function(velkor_add_resources target)
    cmake_parse_arguments(ARG "" "NAME;PREFIX" "FILES" ${ARGN})
    if(NOT ARG_NAME OR NOT ARG_PREFIX OR NOT ARG_FILES OR ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "velkor_add_resources(${target}): give NAME, PREFIX and FILES")
    endif()
    set(_content "")
    foreach(_entry IN LISTS ARG_FILES)
        if(NOT _entry MATCHES "^([^|]+)\\|([^|]+)$")
            message(FATAL_ERROR "velkor_add_resources(${target}): '${_entry}' is not <path>|<file>")
        endif()
        string(APPEND _content "    <file alias=\"${CMAKE_MATCH_1}\">${CMAKE_MATCH_2}</file>\n")
    endforeach()
    set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.qrc)
    # Written at configure time, so that the resource compiler's step knows
    # the generated files it lists and waits for them.
    file(CONFIGURE OUTPUT ${_qrc} CONTENT
        "<RCC>\n  <qresource prefix=\"${ARG_PREFIX}\">\n${_content}  </qresource>\n</RCC>\n")
    set_source_files_properties(${_qrc} PROPERTIES SKIP_AUTORCC ON GENERATED ON)
    qt5_add_resources(_rcc ${_qrc} OPTIONS -name ${ARG_NAME})
    target_sources(${target} PRIVATE ${_rcc})
endfunction()
