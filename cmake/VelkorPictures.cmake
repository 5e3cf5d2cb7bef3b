# velkor_add_pictures(<target> NAME <resource name> PREFIX <resource prefix>
#                     SVG_DIR <dir> PICTURES "<svg>|<alias>|<width>|<height>" ...)
#
# Renders each <SVG_DIR>/<svg>.svg to a PNG of the given size at build time
# (velkor_svgrender) and embeds it in <target>'s resources as
# ":<prefix>/<alias>". Our pictures are kept as SVG sources only.
function(velkor_add_pictures target)
    cmake_parse_arguments(ARG "" "NAME;PREFIX;SVG_DIR" "PICTURES" ${ARGN})
    set(_gen ${CMAKE_CURRENT_BINARY_DIR}/pictures_${ARG_NAME})
    set(_content "<RCC>\n  <qresource prefix=\"${ARG_PREFIX}\">\n")
    foreach(_entry IN LISTS ARG_PICTURES)
        string(REPLACE "|" ";" _fields "${_entry}")
        list(GET _fields 0 _svg)
        list(GET _fields 1 _alias)
        list(GET _fields 2 _width)
        list(GET _fields 3 _height)
        set(_out ${_gen}/${_alias})
        add_custom_command(OUTPUT ${_out}
            COMMAND velkor_svgrender ${ARG_SVG_DIR}/${_svg}.svg ${_out} ${_width} ${_height}
            DEPENDS velkor_svgrender ${ARG_SVG_DIR}/${_svg}.svg
            COMMENT "Rendering ${_alias}"
            VERBATIM)
        string(APPEND _content "    <file alias=\"${_alias}\">${_out}</file>\n")
    endforeach()
    string(APPEND _content "  </qresource>\n</RCC>\n")
    set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_pictures.qrc)
    # Written at configure time so that the resource compiler waits for the
    # rendered files it lists.
    file(CONFIGURE OUTPUT ${_qrc} CONTENT "${_content}")
    set_source_files_properties(${_qrc} PROPERTIES SKIP_AUTORCC ON GENERATED ON)
    qt5_add_resources(_rcc ${_qrc} OPTIONS -name ${ARG_NAME}_pictures)
    target_sources(${target} PRIVATE ${_rcc})
endfunction()
