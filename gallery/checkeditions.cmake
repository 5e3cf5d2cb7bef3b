# Checks that the CTest entries of the galleries (gallery/CMakeLists.txt)
# are the editions each gallery shows.
#
#   cmake -DGALLERIES=<family>|<program>|<edition>,...#... -P checkeditions.cmake
#
# Each program is asked for its editions (--list-editions), which for a
# family on the Tarvo classes come from its table of lines; an edition the
# list lacks would never run in CI, one it has too many fails its entry.

string(REPLACE "#" ";" _galleries "${GALLERIES}")
set(_failed FALSE)
foreach(_entry IN LISTS _galleries)
    string(REPLACE "|" ";" _parts "${_entry}")
    list(GET _parts 0 _family)
    list(GET _parts 1 _program)
    list(GET _parts 2 _listed)
    string(REPLACE "," ";" _listed "${_listed}")
    execute_process(COMMAND ${_program} --list-editions
        RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _errors)
    if(NOT _result EQUAL 0)
        message("FAIL: ${_family}: ${_program} --list-editions exited with ${_result}\n${_errors}")
        set(_failed TRUE)
        continue()
    endif()
    string(STRIP "${_output}" _output)
    string(REPLACE "\n" ";" _shown "${_output}")
    set(_missing ${_shown})
    list(REMOVE_ITEM _missing ${_listed})
    set(_extra ${_listed})
    list(REMOVE_ITEM _extra ${_shown})
    if(_missing)
        list(JOIN _missing ", " _missing)
        message("FAIL: ${_family}: the gallery shows editions that gallery/CMakeLists.txt does "
            "not list, so no CTest entry runs them: ${_missing} (add them to the family's "
            "entry of _galleries)")
        set(_failed TRUE)
    endif()
    if(_extra)
        list(JOIN _extra ", " _extra)
        message("FAIL: ${_family}: gallery/CMakeLists.txt lists editions the gallery does not "
            "have: ${_extra}")
        set(_failed TRUE)
    endif()
    list(JOIN _shown ", " _shown)
    message("${_family}: ${_shown}")
endforeach()
if(_failed)
    message(FATAL_ERROR "The galleries' CTest entries and their editions differ")
endif()
