# `cmake --install build --prefix P`: the game and its two tools in P/bin, the assets in P/share/spindle-rush
# (found from the executable, so the tree may move), and what a desktop expects of a game: a menu entry, icons,
# AppStream metadata and manual pages.
include(GNUInstallDirs)

set(SPINDLE_APP_ID "org.spindlerush.SpindleRush")
set(SPINDLE_PROGRAMS spindle-rush spindle-chart spindle-song-server)

foreach(program IN LISTS SPINDLE_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The sources of the songs (plain MIDI) stay in the tree; the game reads the encrypted charts.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/spindle-rush
  PATTERN "*.mid" EXCLUDE
  PATTERN "README.md" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/spindle-rush.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${SPINDLE_APP_ID}.desktop)
configure_file(${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${SPINDLE_APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SPINDLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian's documentation files: the copyright and a compressed changelog.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_BINARY_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_target(spindle_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/spindle-rush)

# Manual pages from each program's --help and --version (help2man), compressed as Debian wants them.
find_program(HELP2MAN_PROGRAM help2man)
if(HELP2MAN_PROGRAM)
  set(man_pages)
  foreach(entry "spindle-rush|6|a rhythm game: throw snowballs in time with the song"
                "spindle-chart|1|read, check and convert Spindle Rush charts"
                "spindle-song-server|1|serve Spindle Rush song files over HTTP")
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 program)
    list(GET fields 1 section)
    list(GET fields 2 summary)
    if(NOT TARGET ${program})
      continue()
    endif()
    set(page ${PROJECT_BINARY_DIR}/man/${program}.${section})
    # Sections that --help does not give (environment, files) come from packaging/PROGRAM.h2m.
    set(include_file ${PROJECT_SOURCE_DIR}/packaging/${program}.h2m)
    set(include_option)
    set(include_depends)
    if(EXISTS ${include_file})
      set(include_option --include=${include_file})
      set(include_depends ${include_file})
    endif()
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${HELP2MAN_PROGRAM} --no-info --section=${section} --name=${summary} ${include_option}
              --output=${page} $<TARGET_FILE:${program}>
      COMMAND ${GZIP_PROGRAM} -9nf ${page}
      DEPENDS ${program} ${include_depends}
      VERBATIM)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
    list(APPEND man_pages ${page}.gz)
  endforeach()
  add_custom_target(spindle_man_pages ALL DEPENDS ${man_pages})
else()
  message(STATUS "help2man not found: no manual pages (install the Debian package help2man)")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
