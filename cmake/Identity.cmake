# What the programs say of themselves.
#
# RINKEDIT_APP_ID: the editor's reverse-DNS application id, the name of its
# desktop entry (QGuiApplication::desktopFileName), its AppStream id and its
# icon's name. Changing it renames all four together.
#
# rinkedit_version: rinkedit::VersionText() (base/version.h). The text is
# written at every build, not at configure time, so that a build after a new
# commit names that commit.
set(RINKEDIT_APP_ID org.rinkedit.rinkedit)

set(version_source ${CMAKE_BINARY_DIR}/generated/version.cpp)
add_custom_target(rinkedit_version_text
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
          -DOUTPUT=${version_source} -P ${CMAKE_SOURCE_DIR}/cmake/WriteVersion.cmake
  BYPRODUCTS ${version_source}
  VERBATIM)
add_library(rinkedit_version STATIC ${version_source})
add_dependencies(rinkedit_version rinkedit_version_text)
target_include_directories(rinkedit_version PUBLIC ${CMAKE_SOURCE_DIR})
