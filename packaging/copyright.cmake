# copyright.cmake: gs_copyright_file(FILE) writes the copyright file in
# Debian's machine-readable form from the two licences the repository holds:
# LICENSE (MIT, the project's own code and assets) and the font's
# assets/fonts/DejaVuSans-LICENSE.txt (Bitstream Vera), each copied whole.
# Needs GS_HOMEPAGE and GS_MAINTAINER.

# A licence's text as the body of a copyright-file paragraph: one space before
# each line, " ." for an empty one.
function(gs_copyright_body text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

function(gs_copyright_file file)
  file(READ ${CMAKE_SOURCE_DIR}/LICENSE mit)
  if(NOT mit MATCHES "Copyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "LICENSE names no copyright holder")
  endif()
  set(holder "${CMAKE_MATCH_1}")
  # From "MIT License\n\nCopyright ...\n\n" on, the permission and the disclaimer.
  string(REGEX REPLACE "^MIT License\n\nCopyright [^\n]+\n\n" "" terms "${mit}")
  gs_copyright_body("${terms}" terms)

  # The font's own copyright file (Debian's, from fonts-dejavu-core): its paragraph for the fonts.
  file(READ ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-LICENSE.txt font)
  if(NOT font MATCHES "\nFiles: \\*\n(Copyright: .*\nLicense: bitstream-vera\n.*)\n\nFiles: debian")
    message(FATAL_ERROR "assets/fonts/DejaVuSans-LICENSE.txt: no bitstream-vera paragraph for Files: *")
  endif()
  set(font "${CMAKE_MATCH_1}")

  file(WRITE ${file}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Generation Ship
Upstream-Contact: ${GS_MAINTAINER}
Source: ${GS_HOMEPAGE}

Files: *
Copyright: ${holder}
License: Expat

Files: assets/fonts/*
${font}

Files: assets/atlas/*
Copyright: ${holder}
 2003 Bitstream, Inc. (the glyphs, drawn from DejaVu Sans)
License: Expat and bitstream-vera
Comment: The atlas holds the game's own pictures and the font's glyphs.

License: Expat
${terms}
")
endfunction()
