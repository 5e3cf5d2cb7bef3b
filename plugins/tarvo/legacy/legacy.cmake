# The menu pages of the older firmware (setup, parameter, governor and
# expert) with their value and mixer dialogs, in the plugin's pages layer
# with the pages of pages/ (included from the plugin's CMakeLists.txt). A
# device object made with legacyPages lists them (the composition's
# tarvolegacypages.cpp); no device class of this build asks for them.
# Their texts are in the plugin's catalogue "tarvo".

set(_legacy ${CMAKE_CURRENT_SOURCE_DIR}/legacy)
set(_tarvo_legacy_sources
    ${_legacy}/include/Tarvo/tarvomenupoints.h
    ${_legacy}/include/Tarvo/number.h
    ${_legacy}/include/Tarvo/customdorivud.h
    ${_legacy}/include/Tarvo/customswashmix.h
    ${_legacy}/include/Tarvo/setup.h
    ${_legacy}/include/Tarvo/parameter.h
    ${_legacy}/include/Tarvo/governor.h
    ${_legacy}/include/Tarvo/expert.h
    ${_legacy}/src/tarvomenupoints.cpp
    ${_legacy}/src/number.cpp
    ${_legacy}/src/number.ui
    ${_legacy}/src/customdorivud.cpp
    ${_legacy}/src/customdorivud.ui
    ${_legacy}/src/customswashmix.cpp
    ${_legacy}/src/customswashmix.ui
    ${_legacy}/src/setup.cpp
    ${_legacy}/src/setup.ui
    ${_legacy}/src/parameter.cpp
    ${_legacy}/src/parameter.ui
    ${_legacy}/src/governor.cpp
    ${_legacy}/src/governor.ui
    ${_legacy}/src/expert.cpp
    ${_legacy}/src/expert.ui
)
