include(VelkorResources)

# Our pictures are kept as SVG sources only; the build renders them to the
# PNG files that forms, style sheets and code name (velkor_svgrender, built
# from buildtools/svgrender whatever part is built). Every set of pictures,
# the program's, a library's or a device family's, is rendered by this one
# function.
#
# velkor_add_pictures(<target>
#     [PREFIX <resource prefix>]
#     [NAME <resource name>]
#     [SVG_DIR <folder>]
#     [OUTPUT_FILES <variable>]
#     PICTURES "<svg>|<path>|<width>|<height>[|<NAME>=<value>,...]" ...)
#
# Each entry renders <svg> to a PNG of <width> x <height> pixels.
# - <svg>: a file in SVG_DIR (default: the current source folder) or an
#   absolute path; ".svg" is added when the name has no such ending. A name
#   ending in ".svg.in" is a template: its @NAME@ fields take the entry's
#   values (e.g. "statusled.svg.in|small/StatusLED_red.png|16|16|LED_COLOUR=#e0321f"),
#   so that one drawing gives several variants.
# - With PREFIX, the pictures are embedded in <target>'s resources as
#   ":<prefix>/<path>" (a device family uses its own prefix, e.g.
#   PREFIX /Brenic/Resources with paths "png/mid/..."). Without PREFIX they
#   are only rendered, for another build step that reads them (it depends on
#   the OUTPUT_FILES); <target>, which may be declared later in the same
#   folder, is then built after them.
# - NAME names the resource (unique within the target; default: the
#   target's name) and the folder below the current binary folder that
#   holds the rendered files, "pictures_<NAME>/<path>".
# - OUTPUT_FILES receives the list of the rendered files.
function(velkor_add_pictures target)
    cmake_parse_arguments(ARG "" "NAME;PREFIX;SVG_DIR;OUTPUT_FILES" "PICTURES" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "velkor_add_pictures(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT ARG_PICTURES)
        message(FATAL_ERROR "velkor_add_pictures(${target}): no PICTURES")
    endif()
    if(NOT ARG_NAME)
        set(ARG_NAME ${target})
    endif()
    if(NOT ARG_SVG_DIR)
        set(ARG_SVG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(_gen ${CMAKE_CURRENT_BINARY_DIR}/pictures_${ARG_NAME})
    set(_files)
    set(_resources)
    foreach(_entry IN LISTS ARG_PICTURES)
        string(REPLACE "|" ";" _fields "${_entry}")
        list(LENGTH _fields _count)
        if(_count LESS 4 OR _count GREATER 5)
            message(FATAL_ERROR "velkor_add_pictures(${target}): '${_entry}' is not "
                "<svg>|<path>|<width>|<height>[|<NAME>=<value>,...]")
        endif()
        list(GET _fields 0 _svg)
        list(GET _fields 1 _path)
        list(GET _fields 2 _width)
        list(GET _fields 3 _height)
        if(NOT IS_ABSOLUTE "${_svg}")
            set(_svg ${ARG_SVG_DIR}/${_svg})
        endif()
        if(NOT _svg MATCHES "\\.svg(\\.in)?$")
            string(APPEND _svg ".svg")
        endif()
        if(_svg MATCHES "\\.svg\\.in$")
            set(_names)
            if(_count EQUAL 5)
                list(GET _fields 4 _values)
                string(REPLACE "," ";" _values "${_values}")
                foreach(_value IN LISTS _values)
                    if(NOT _value MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
                        message(FATAL_ERROR "velkor_add_pictures(${target}): '${_value}' in '${_entry}' is not NAME=value")
                    endif()
                    set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
                    list(APPEND _names ${CMAKE_MATCH_1})
                endforeach()
            endif()
            string(REGEX REPLACE "\\.[^./]*$" "" _stem "${_path}")
            set(_configured ${_gen}/svg/${_stem}.svg)
            configure_file(${_svg} ${_configured} @ONLY)
            # The next entry sees only its own values.
            foreach(_name IN LISTS _names)
                unset(${_name})
            endforeach()
            set(_svg ${_configured})
        elseif(_count EQUAL 5)
            message(FATAL_ERROR "velkor_add_pictures(${target}): '${_entry}' gives values, but its source is no .svg.in template")
        endif()
        set(_out ${_gen}/${_path})
        add_custom_command(OUTPUT ${_out}
            COMMAND velkor_svgrender ${_svg} ${_out} ${_width} ${_height}
            DEPENDS velkor_svgrender ${_svg}
            COMMENT "Rendering picture ${_path}"
            VERBATIM)
        list(APPEND _files ${_out})
        list(APPEND _resources "${_path}|${_out}")
    endforeach()

    if(ARG_PREFIX)
        velkor_add_resources(${target} NAME ${ARG_NAME}_pictures PREFIX ${ARG_PREFIX} FILES ${_resources})
    else()
        # The target may be declared later in the folder; a deferred call
        # reads its arguments when it runs, so they are written out here.
        add_custom_target(${ARG_NAME}_pictures DEPENDS ${_files})
        cmake_language(EVAL CODE
            "cmake_language(DEFER CALL add_dependencies [[${target}]] [[${ARG_NAME}_pictures]])")
    endif()
    if(ARG_OUTPUT_FILES)
        set(${ARG_OUTPUT_FILES} ${_files} PARENT_SCOPE)
    endif()
endfunction()
