# debian_games_dir.cmake: Debian keeps a game's program in /usr/games (its
# policy, section 11.11), so the package moves the installed program there
# before it is packed. The game finds its files from either folder, both one
# level below /usr. Run by CPack (CPACK_PRE_BUILD_SCRIPTS) in the staging tree.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/generation-ship")
if(NOT programs)
  message(FATAL_ERROR "no bin/generation-ship in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(prefix "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${prefix}/games")
  file(RENAME "${program}" "${prefix}/games/generation-ship")
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
