# Run by cpack once the files are staged and before the package is made from them: a Debian
# package keeps a game's programs in /usr/games, where an install under a prefix keeps them in
# bin. The launcher finds the game, the tool and the starter puzzles from its own folder, which
# lies as far from share/ in both.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${staged}/bin/*")
if(NOT programs)
  message(FATAL_ERROR "no programs staged in ${staged}/bin")
endif()
file(MAKE_DIRECTORY "${staged}/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${staged}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staged}/bin")
