# The form of the ZR5410TQ setup wizard (ZR5410FblV50WizardWidget) is the
# Tarvo firmware-5.1 wizard's form under the ZR5410TQ names: the setup
# menu of the receiver-integrated controller runs its twelve steps in the
# 5.1 order (H servo centres, I servo directions, J cyclic throw, K
# collective pitch, L cyclic limit, M cyclic control directions), with the
# same widgets and value pairs. The form's class and button groups and
# default labels are named for the ZR5410TQ, the controller is called
# "ZR5410TQ" in the help texts, which link the manual pages of its own
# firmware, step H is headed "Swashplate servo center position", and the
# form is 331 x 627. It is made at configure time, so
# that one form is kept and the ZR5410TQ one follows every change of it; a
# substitution that no longer finds its text stops the configuration rather
# than build a form that silently differs.
#
# zr5410_wizard_form(<output .ui>)
function(zr5410_wizard_form output)
    set(_source ${PROJECT_SOURCE_DIR}/plugins/tarvo/pages/src/tarvofblv50wizard.ui)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_source})
    file(READ ${_source} _form)

    # Plain substitutions: text to find, its replacement.
    set(_plain
        "TarvoFblv50WizardWidget" "ZR5410FblV50WizardWidget"
        "TarvoOverview" "zr5410Overview"
        "Manuals:TarvoFblV5:setupLenu_" "Manuals:ZR5410FblV5:Setupmenu_"
        "TARVO" "ZR5410TQ"
        "<string>Swashplate servo center positions</string>" "<string>Swashplate servo center position</string>")
    list(LENGTH _plain _count)
    math(EXPR _last "${_count} - 1")
    foreach(_i RANGE 0 ${_last} 2)
        math(EXPR _j "${_i} + 1")
        list(GET _plain ${_i} _from)
        list(GET _plain ${_j} _to)
        string(FIND "${_form}" "${_from}" _at)
        if(_at LESS 0)
            message(FATAL_ERROR "ZR5410TQ wizard form: \"${_from}\" is no longer in ${_source}")
        endif()
        string(REPLACE "${_from}" "${_to}" _form "${_form}")
    endforeach()

    # The form's own size: the first geometry is the form's.
    set(_size "(<class>ZR5410FblV50WizardWidget</class>[ \n]*<widget class=\"QWidget\" name=\"ZR5410FblV50WizardWidget\">[ \n]*<property name=\"geometry\">[ \n]*<rect>[ \n]*<x>0</x>[ \n]*<y>0</y>[ \n]*<width>)[0-9]+(</width>[ \n]*<height>)[0-9]+<")
    string(REGEX MATCH "${_size}" _found "${_form}")
    if(NOT _found)
        message(FATAL_ERROR "ZR5410TQ wizard form: the form's geometry is no longer first in ${_source}")
    endif()
    string(REGEX REPLACE "${_size}" "\\1331\\2627<" _form "${_form}")

    # Written only when it changed, so that a new configuration rebuilds
    # nothing.
    file(WRITE ${output}.tmp "${_form}")
    configure_file(${output}.tmp ${output} COPYONLY)
    file(REMOVE ${output}.tmp)
endfunction()
