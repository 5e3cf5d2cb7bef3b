# The form of the Brenic setup wizard (Brenicv54WizardWidget) is the Tarvo
# firmware-5.3 wizard's form under the Brenic names: the same twelve pages,
# widgets and value pairs, with the form's class, its button groups and
# default labels named for Brenic, the pictures taken from ":/Brenic/", the
# controller called "PELLAR VANTRO" in the help texts, the manual pages of
# the Brenic firmware, the swashplate preset of 300 Hz (the square
# generation's fastest analog-compatible rate) and the tail heading "Center
# position". It is made at configure time, so that one form is kept and
# the Brenic one follows every change of it; a substitution that no longer
# finds its text stops the configuration rather than build a form that
# silently differs.
#
# brenic_wizard_form(<output .ui>)
function(brenic_wizard_form output)
    set(_source ${PROJECT_SOURCE_DIR}/plugins/tarvo/pages/src/tarvofblv53wizard.ui)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_source})
    file(READ ${_source} _form)

    # Plain substitutions: text to find, its replacement.
    set(_plain
        "TarvoFblv53WizardWidget" "Brenicv54WizardWidget"
        "TarvoOverview" "BrenicOverview"
        ":/Tarvo/Resources/" ":/Brenic/Resources/"
        "Manuals:TarvoFblV52:" "Manuals:BrenicFblV52:"
        "TARVO" "PELLAR VANTRO"
        "<string>Tail servo</string>" "<string>Center position</string>")
    list(LENGTH _plain _count)
    math(EXPR _last "${_count} - 1")
    foreach(_i RANGE 0 ${_last} 2)
        math(EXPR _j "${_i} + 1")
        list(GET _plain ${_i} _from)
        list(GET _plain ${_j} _to)
        string(FIND "${_form}" "${_from}" _at)
        if(_at LESS 0)
            message(FATAL_ERROR "Brenic wizard form: \"${_from}\" is no longer in ${_source}")
        endif()
        string(REPLACE "${_from}" "${_to}" _form "${_form}")
    endforeach()

    # The fastest swashplate preset: 300 Hz, text and value.
    set(_fast "333 Hz \\(top end servo\\)(</string>[ \n]*</property>[ \n]*<property name=\"value\" stdset=\"0\">[ \n]*<number>)333<")
    string(REGEX MATCH "${_fast}" _found "${_form}")
    if(NOT _found)
        message(FATAL_ERROR "Brenic wizard form: the 333 Hz swashplate preset is no longer in ${_source}")
    endif()
    string(REGEX REPLACE "${_fast}" "300 Hz (top end servo)\\1300<" _form "${_form}")

    # Written only when it changed, so that a new configuration rebuilds
    # nothing.
    file(WRITE ${output}.tmp "${_form}")
    configure_file(${output}.tmp ${output} COPYONLY)
    file(REMOVE ${output}.tmp)
endfunction()
