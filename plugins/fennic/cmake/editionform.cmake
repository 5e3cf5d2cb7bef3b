# Writes an edition's overview form (or parameter form) from the 5.x line's
# form (run at build time: cmake -DINPUT=... -DOUTPUT=...
# -DEDITION=v58|coraxt7|v58parameters -P this file).
# The form keeps every widget and name; its own form name makes its texts
# translate in the edition's context. The helicopter edition's form
# differs in four details. Every change must find its place in the form,
# so that an edit of the form cannot silently drop one.
file(READ "${INPUT}" form)

function(edition_replace from to)
    string(FIND "${form}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "editionform: '${from}' is not in ${INPUT}")
    endif()
    string(REPLACE "${from}" "${to}" changed "${form}")
    set(form "${changed}" PARENT_SCOPE)
endfunction()

if(EDITION STREQUAL "v58")
    edition_replace("FennicV50OverviewWidget" "FennicV58OverviewWidget")
elseif(EDITION STREQUAL "v58parameters")
    edition_replace("FennicV50ParametersWidget" "FennicV58ParametersWidget")
elseif(EDITION STREQUAL "coraxt7")
    edition_replace("FennicV50OverviewWidget" "CoraxT7v50OverviewWidget")
    edition_replace("<string>Backup and Presets</string>" "<string>Backup and Reset</string>")
    # The serial number cannot be selected.
    edition_replace("<set>Qt::TextSelectableByKeyboard|Qt::TextSelectableByMouse</set>"
                    "<set>Qt::NoTextInteraction</set>")
    # The "Features" caption in Arial.
    edition_replace("<string>Features</string>
           </property>
           <property name=\"font\">
            <font>
             <pointsize>12</pointsize>"
                    "<string>Features</string>
           </property>
           <property name=\"font\">
            <font>
             <family>Arial</family>
             <pointsize>12</pointsize>")
    # The notice's OK button without a minimum height.
    edition_replace("<widget class=\"QPushButton\" name=\"pb_updateOk\">
            <property name=\"minimumSize\">
             <size>
              <width>100</width>
              <height>35</height>"
                    "<widget class=\"QPushButton\" name=\"pb_updateOk\">
            <property name=\"minimumSize\">
             <size>
              <width>100</width>
              <height>0</height>")
else()
    message(FATAL_ERROR "editionform: unknown edition '${EDITION}'")
endif()

file(WRITE "${OUTPUT}" "${form}")
