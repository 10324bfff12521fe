# Installs the build tree into a fresh prefix and checks that every installed file is in place.
# Called by the test "install-tree": cmake -DBAUORDNER=... -DZIEL=... -P PruefeInstallation.cmake
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BAUORDNER}" --prefix "${ZIEL}"
                RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${ergebnis}")
endif()
foreach(datei
    bin/graphen
    bin/graphen-cli
    libexec/graphen/graphen-arbeitsblatt
    share/applications/graphen.desktop
    share/icons/hicolor/scalable/apps/graphen.svg
    share/metainfo/de.graphen.Graphen.metainfo.xml)
  if(NOT EXISTS "${ZIEL}/${datei}")
    message(FATAL_ERROR "not installed: ${datei}")
  endif()
endforeach()

# The installed graphen-cli finds the installed worksheet program.
file(WRITE "${ZIEL}/probe.txt" "2\r\nA\r\nB\r\n---------------------\r\n1\r\nAB,1\r\n")
execute_process(COMMAND "${ZIEL}/bin/graphen-cli" arbeitsblatt existenz "${ZIEL}/probe.txt" "${ZIEL}/probe.pdf"
                RESULT_VARIABLE ergebnis ERROR_VARIABLE meldung)
if(NOT ergebnis EQUAL 0 OR NOT EXISTS "${ZIEL}/probe.pdf")
  message(FATAL_ERROR "the installed graphen-cli wrote no worksheet: ${ergebnis} ${meldung}")
endif()
