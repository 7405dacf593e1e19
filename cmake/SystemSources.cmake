# rinkedit_system_sources(<list variable>): keeps the sources of the system
# being built for. A file whose name ends in _posix.cpp (or _posix_test.cpp)
# holds the POSIX side of a unit, one ending in _windows.cpp (_windows_test.cpp)
# its Windows side; every other file is built everywhere.
function(rinkedit_system_sources variable)
  if(WIN32)
    list(FILTER ${variable} EXCLUDE REGEX "_posix(_test)?\\.cpp$")
  else()
    list(FILTER ${variable} EXCLUDE REGEX "_windows(_test)?\\.cpp$")
  endif()
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()
