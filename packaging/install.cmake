# install.cmake: the desktop game's install (cmake --install) and its Debian
# package (cpack --preset deb; ./dev package checks it with lintian).
# Included by CMakeLists.txt in every build but the browser's.
#
# The install: the program in bin/ (the package's in /usr/games), the whole assets/
# tree (whatever is added there ships), a desktop entry, the icon, AppStream
# metadata, a man page made from --help, and in share/doc/generation-ship the
# copyright file (our licence and the font's) and the changelog.

# ---------------------------------------------------------------------------
# Who and where: written once for the package, the metainfo and the copyright
# file. The project has no public address yet: the reserved .invalid domain
# stands in until it has one.
# ---------------------------------------------------------------------------
set(GS_PACKAGE generation-ship)
set(GS_MAINTAINER "Generation Ship developers <developers@generation-ship.invalid>")
set(GS_HOMEPAGE "https://generation-ship.invalid/")
set(GS_APPSTREAM_ID invalid.generation_ship.GenerationShip)
# What a software centre and the package manager show under the summary, at most 76 columns a line.
string(CONCAT GS_LONG_DESCRIPTION
  "A 2D game for touch screens and the desktop: keep the colony aboard a\n"
  "generation ship supplied, spend what it gathers on upgrades, travel between\n"
  "star systems, land an astronaut on their planets for materials, and\n"
  "fight the creatures there when the colony riots.")
set(GS_PACKAGE_FILES ${CMAKE_BINARY_DIR}/packaging)
set(GS_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${GS_PACKAGE})
file(MAKE_DIRECTORY ${GS_PACKAGE_FILES})

install(TARGETS generation-ship RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${GS_INSTALL_ASSETS_DIR})
configure_file(packaging/generation-ship.desktop.in ${GS_PACKAGE_FILES}/generation-ship.desktop @ONLY)
install(FILES ${GS_PACKAGE_FILES}/generation-ship.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES web/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME generation-ship.svg)

# AppStream: the releases come from CHANGELOG.md, the screenshots from docs/screens.
gs_appstream_releases(GS_APPSTREAM_RELEASES)
configure_file(packaging/generation-ship.metainfo.xml.in ${GS_PACKAGE_FILES}/${GS_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${GS_PACKAGE_FILES}/${GS_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, compressed as Debian wants it (-n: no name or time in the file, so builds repeat).
add_custom_command(OUTPUT generation-ship.6.gz
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:generation-ship> "-DSUMMARY=${PROJECT_DESCRIPTION}"
          -DOUTPUT=${CMAKE_BINARY_DIR}/generation-ship.6 -P ${CMAKE_SOURCE_DIR}/packaging/help_to_man.cmake
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/generation-ship.6
  DEPENDS generation-ship packaging/help_to_man.cmake
  COMMENT "Writing the man page from --help"
  VERBATIM)
add_custom_target(gs_man_page ALL DEPENDS generation-ship.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/generation-ship.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright file and the changelog, in Debian's forms.
include(packaging/copyright.cmake)
gs_copyright_file(${GS_PACKAGE_FILES}/copyright)
gs_debian_changelog(${GS_PACKAGE} "${GS_MAINTAINER}" ${GS_PACKAGE_FILES}/changelog)
execute_process(COMMAND gzip -9nc ${GS_PACKAGE_FILES}/changelog OUTPUT_FILE ${GS_PACKAGE_FILES}/changelog.gz
                COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${GS_PACKAGE_FILES}/copyright ${GS_PACKAGE_FILES}/changelog.gz DESTINATION ${GS_INSTALL_DOC_DIR})

# ---------------------------------------------------------------------------
# Package: `cpack -G DEB` in a configured build tree (./dev package: the
# release preset). dpkg-shlibdeps declares the libraries the program links.
# ---------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME ${GS_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Generation Ship")
set(CPACK_PACKAGE_CONTACT "${GS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "${GS_LONG_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/debian_games_dir.cmake)
include(CPack)
