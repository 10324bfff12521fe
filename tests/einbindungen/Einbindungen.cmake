# Checks the #include lines of every source folder against the order of the layers:
#   adt <- graph <- datei <- aufgabe, zeichnung <- befehle <- blatt, web <- ui, cli
# A folder may include its own headers and those of the folders below it; folders on one step
# (aufgabe and zeichnung, blatt and web, ui and cli) stand side by side and include neither each
# other. web (the binding of the web page) reaches the core up to befehle and no Qt. The
# toolkit-free folders include no Qt header; blatt (the worksheet, painted with Qt) is reached
# from cli through headers without Qt.
#
#   cmake -DWURZEL=<source tree> -P Einbindungen.cmake
# Exits with an error that lists every include against the order.

cmake_minimum_required(VERSION 3.25)

if(NOT WURZEL)
  message(FATAL_ERROR "WURZEL fehlt")
endif()

set(stufe_adt 0)
set(stufe_graph 1)
set(stufe_datei 2)
set(stufe_aufgabe 3)
set(stufe_zeichnung 3)
set(stufe_befehle 4)
set(stufe_blatt 5)
set(stufe_ui 6)
set(stufe_cli 6)
set(stufe_web 5)
set(ordner adt graph datei aufgabe zeichnung befehle blatt ui cli web)
set(ohne_qt adt graph datei aufgabe zeichnung befehle cli web)

set(verstoesse "")
foreach(von IN LISTS ordner)
  file(GLOB_RECURSE dateien "${WURZEL}/${von}/*.h" "${WURZEL}/${von}/*.cpp")
  foreach(datei IN LISTS dateien)
    file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH name "${WURZEL}" "${datei}")
    foreach(zeile IN LISTS zeilen)
      if(zeile MATCHES "#[ \t]*include[ \t]*\"([A-Za-z_]+)/")
        set(nach "${CMAKE_MATCH_1}")
        if(DEFINED stufe_${nach} AND NOT nach STREQUAL von)
          if(NOT stufe_${nach} LESS stufe_${von})
            string(APPEND verstoesse "  ${name}: ${zeile} (${von} darf ${nach} nicht einbinden)\n")
          endif()
        endif()
      endif()
      if(von IN_LIST ohne_qt AND zeile MATCHES "#[ \t]*include[ \t]*<Q")
        string(APPEND verstoesse "  ${name}: ${zeile} (Qt in ${von})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(verstoesse)
  message(FATAL_ERROR "Einbindungen gegen die Schichtenfolge:\n${verstoesse}")
endif()
message(STATUS "Einbindungen in Ordnung")
