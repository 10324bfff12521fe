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
    share/applications/graphen.desktop
    share/icons/hicolor/scalable/apps/graphen.svg
    share/metainfo/de.graphen.Graphen.metainfo.xml)
  if(NOT EXISTS "${ZIEL}/${datei}")
    message(FATAL_ERROR "not installed: ${datei}")
  endif()
endforeach()
