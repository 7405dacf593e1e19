# Writes OUTPUT, the definition of rinkedit::VersionText(): VERSION, and the
# commit of SOURCE_DIR when it is a git checkout. Run at every build so that a
# new commit shows; the file is rewritten only when its text changes, so an
# unchanged version compiles and links nothing again.
set(text "${VERSION}")
find_package(Git QUIET)
# Only a checkout of this project itself: a source tree unpacked inside some
# other repository has no .git of its own and gets no commit.
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  # Building must never write into the checkout, not even git's index refresh.
  set(ENV{GIT_OPTIONAL_LOCKS} 0)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(status EQUAL 0 AND commit)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" status --porcelain
                            --untracked-files=no
                    OUTPUT_VARIABLE changes RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND NOT changes STREQUAL "")
      string(APPEND commit "-dirty")
    endif()
    string(APPEND text " (git ${commit})")
  endif()
endif()

set(content "// Written at build time by cmake/WriteVersion.cmake.
#include \"base/version.h\"

std::string_view rinkedit::VersionText() { return \"${text}\"; }
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old_content)
endif()
if(NOT old_content STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
