# Every command's knowledge stands in its row of the command table: outside the table
# (befehle/Befehlstabelle.cpp) and the row's declaration (befehle/Befehl.h) no source file names a
# command kind (Befehlsart::...). The tests may.
#
#   cmake -DWURZEL=<source tree> -P Befehlsarten.cmake
# Exits with an error that lists every place.

cmake_minimum_required(VERSION 3.25)

if(NOT WURZEL)
  message(FATAL_ERROR "WURZEL fehlt")
endif()

set(ordner adt graph datei aufgabe zeichnung befehle blatt ui cli web fuzz bench)
set(erlaubt befehle/Befehlstabelle.cpp befehle/Befehl.h)

set(verstoesse "")
foreach(von IN LISTS ordner)
  file(GLOB_RECURSE dateien "${WURZEL}/${von}/*.h" "${WURZEL}/${von}/*.cpp")
  foreach(datei IN LISTS dateien)
    file(RELATIVE_PATH name "${WURZEL}" "${datei}")
    if(name IN_LIST erlaubt)
      continue()
    endif()
    file(STRINGS "${datei}" zeilen REGEX "Befehlsart::")
    foreach(zeile IN LISTS zeilen)
      string(STRIP "${zeile}" zeile)
      string(APPEND verstoesse "  ${name}: ${zeile}\n")
    endforeach()
  endforeach()
endforeach()

if(verstoesse)
  message(FATAL_ERROR "Befehlsarten außerhalb der Befehlstabelle:\n${verstoesse}")
endif()
message(STATUS "Befehlsarten nur in der Befehlstabelle")
