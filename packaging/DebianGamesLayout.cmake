# Run by CPack after staging the package's files: Debian keeps games in /usr/games, so the game moves there
# from /usr/bin (its assets are found the same way from either, ../share/spindle-rush). The tools stay.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/spindle-rush")
if(NOT staged)
  file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/bin/spindle-rush")
endif()
foreach(game IN LISTS staged)
  get_filename_component(bin ${game} DIRECTORY)
  get_filename_component(usr ${bin} DIRECTORY)
  file(MAKE_DIRECTORY ${usr}/games)
  file(RENAME ${game} ${usr}/games/spindle-rush)
endforeach()
