# The Windows build's zip, rinkedit-cli-<version>-windows-x64.zip (`make
# windows`): rinkedit-cli.exe beside its README, licence and man page as text
# files with Windows line ends, in one folder of the zip's name.
find_program(GROFF_PROGRAM groff REQUIRED)
set(texts_folder ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(texts)
# windows_text(INPUT NAME [GROFF]): INPUT as the text file NAME, a man page
# rendered first when GROFF is given.
function(windows_text input name)
  set(render)
  if(ARGN STREQUAL "GROFF")
    set(render -DGROFF=${GROFF_PROGRAM})
  endif()
  add_custom_command(
    OUTPUT ${texts_folder}/${name}
    COMMAND ${CMAKE_COMMAND} ${render} -DINPUT=${input} -DOUTPUT=${texts_folder}/${name} -P
            ${CMAKE_SOURCE_DIR}/cmake/WindowsText.cmake
    DEPENDS ${input} ${CMAKE_SOURCE_DIR}/cmake/WindowsText.cmake
    COMMENT "${name} for Windows"
    VERBATIM)
  set(texts ${texts} ${texts_folder}/${name} PARENT_SCOPE)
endfunction()
windows_text(${CMAKE_SOURCE_DIR}/README.md README.txt)
windows_text(${CMAKE_SOURCE_DIR}/LICENSE LICENSE.txt)
windows_text(${CMAKE_CURRENT_BINARY_DIR}/man/rinkedit-cli.1 rinkedit-cli.txt GROFF)
add_custom_target(rinkedit_windows_texts ALL DEPENDS ${texts})

install(TARGETS rinkedit-cli RUNTIME DESTINATION .)
install(FILES ${texts} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME rinkedit-cli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME rinkedit-cli-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
