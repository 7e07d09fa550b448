# build_info.cmake: writes build_info.h with the text --version prints: the
# project's version and, when the source is a git checkout, its commit. Run at
# every build; the file is replaced only when the text changes.
#   cmake -DVERSION=X.Y -DSOURCE_DIR=DIR [-DGIT=git] -DOUTPUT=FILE -P build_info.cmake
set(text "${VERSION}")
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND commit)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes ERROR_QUIET)
    if(changes)
      string(APPEND text " (commit ${commit}, with local changes)")
    else()
      string(APPEND text " (commit ${commit})")
    endif()
  endif()
endif()
file(WRITE "${OUTPUT}.new" "// Written by packaging/build_info.cmake at build time.\n#define GS_VERSION_TEXT \"${text}\"\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
