# Writes an edition's analysis form from the 5.x line's form (run at build
# time: cmake -DINPUT=... -DOUTPUT=... -DEDITION=v58|coraxt7 -P this file).
# Only the form's name changes, so that its texts translate in the
# edition's context; the newer line's form keeps the 5.x line's window
# title.
file(READ "${INPUT}" form)
if(EDITION STREQUAL "v58")
    set(name FennicV58AnalyzeView)
    set(title FennicV50AnalyzeView)
elseif(EDITION STREQUAL "coraxt7")
    set(name CoraxT7v50AnalyzeView)
    set(title CoraxT7v50AnalyzeView)
else()
    message(FATAL_ERROR "analyzeform: unknown edition '${EDITION}'")
endif()
foreach(from IN ITEMS "<class>FennicV50AnalyzeView</class>"
                      "name=\"FennicV50AnalyzeView\""
                      "<string>FennicV50AnalyzeView</string>")
    string(FIND "${form}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "analyzeform: '${from}' is not in ${INPUT}")
    endif()
endforeach()
string(REPLACE "<class>FennicV50AnalyzeView</class>" "<class>${name}</class>" form "${form}")
string(REPLACE "name=\"FennicV50AnalyzeView\"" "name=\"${name}\"" form "${form}")
string(REPLACE "<string>FennicV50AnalyzeView</string>" "<string>${title}</string>" form "${form}")
file(WRITE "${OUTPUT}" "${form}")
