# tarvo_add_layers(<name> EXPORT <definition> [ON <plugin>]
#     DEVICE <source>... PAGES <source>... COMPOSITION <source>...
#     [PAGE_INCLUDES <folder>...] [LINKS <library>...])
#
# Builds a plugin that speaks the Tarvo protocol in three layers and links
# their objects into its one shared library <name>. Each layer is an object
# library with an include root of its own and sees what it links, and only
# that, as a plugin's declared dependencies are all it sees:
#
#   <name>Device       include/              links <plugin>Device
#   <name>Pages        pages/include/        links <name>Device, <plugin>Pages
#   <name>Composition  composition/include/  links <name>Pages, <plugin>Composition
#
# So the device side (include/ and src/) sees its own headers and those of
# the device side it is built on; the pages (pages/) also both pages; and
# the composition (composition/), which alone knows which firmware line
# gets which pages, sees everything. A device file that includes a header
# of the pages or the composition, or a page file one of the composition,
# finds no such file; tst_tarvolayers holds the build to it and checks
# what each file really includes, also by a path of its own.
#
# ON names the plugin the family is built on (Tarvo, for the families on
# its classes); none for Tarvo itself. PAGE_INCLUDES gives the pages
# further include roots of their own (Tarvo's older menu pages in legacy/),
# LINKS what every layer and the library use besides. EXPORT is the
# definition that makes the library's export macro export. The users of
# <name> see every layer's headers, and those of ON.
function(tarvo_add_layers name)
    cmake_parse_arguments(ARG "" "EXPORT;ON" "DEVICE;PAGES;COMPOSITION;PAGE_INCLUDES;LINKS"
        ${ARGN})
    set(_folder ${CMAKE_CURRENT_SOURCE_DIR})
    set(_roots_Device ${_folder}/include)
    set(_roots_Pages ${_folder}/pages/include ${ARG_PAGE_INCLUDES})
    set(_roots_Composition)
    if(IS_DIRECTORY ${_folder}/composition/include)
        set(_roots_Composition ${_folder}/composition/include)
    endif()
    # The layer of its own each layer stands on.
    set(_on_Device)
    set(_on_Pages ${name}Device)
    set(_on_Composition ${name}Pages)
    foreach(_layer Device Pages Composition)
        string(TOUPPER ${_layer} _sources)
        set(_target ${name}${_layer})
        add_library(${_target} OBJECT ${ARG_${_sources}})
        if(_roots_${_layer})
            target_include_directories(${_target} PUBLIC ${_roots_${_layer}})
        endif()
        target_link_libraries(${_target} PUBLIC ${_on_${_layer}} ${ARG_LINKS})
        if(ARG_ON)
            target_link_libraries(${_target} PUBLIC ${ARG_ON}${_layer})
        endif()
        target_compile_definitions(${_target} PRIVATE ${ARG_EXPORT})
        set_target_properties(${_target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        # Forms are the pages': no other layer runs uic, so none has a
        # form's header to include (nor claims to make the pages' ones).
        if(NOT _layer STREQUAL "Pages")
            set_target_properties(${_target} PROPERTIES AUTOUIC OFF)
        endif()
    endforeach()

    # The one library: the layers' objects (an object library's objects go
    # only into a target that links it directly, so the base's stay in the
    # base's library).
    add_library(${name} SHARED)
    set_target_properties(${name} PROPERTIES AUTOUIC OFF)
    target_compile_definitions(${name} PRIVATE ${ARG_EXPORT})
    target_link_libraries(${name} PRIVATE ${name}Device ${name}Pages ${name}Composition)
    target_include_directories(${name} INTERFACE ${_roots_Device} ${_roots_Pages}
        ${_roots_Composition})
    target_link_libraries(${name} PUBLIC ${ARG_ON} ${ARG_LINKS})
endfunction()
