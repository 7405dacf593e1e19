# What the web edition's core links in place of the system's libraries: zlib's
# CRC32 and Nettle's SHA-1, compiled for WebAssembly from Debian's sources of
# the very libraries the native build links (scripts/web-deps unpacks them into
# RINKEDIT_WEB_SOURCES).
enable_language(C)
set(RINKEDIT_WEB_SOURCES ${CMAKE_BINARY_DIR}/sources CACHE PATH
    "Where zlib/ and nettle/ hold the unpacked sources (scripts/web-deps)")
foreach(package zlib nettle)
  if(NOT IS_DIRECTORY ${RINKEDIT_WEB_SOURCES}/${package})
    message(FATAL_ERROR "${RINKEDIT_WEB_SOURCES}/${package} is missing: run scripts/web-deps")
  endif()
endforeach()

# crc32_z needs crc32.c alone (its tables are static: no DYNAMIC_CRC_TABLE).
add_library(rinkedit_web_zlib STATIC ${RINKEDIT_WEB_SOURCES}/zlib/crc32.c)
target_include_directories(rinkedit_web_zlib SYSTEM PUBLIC ${RINKEDIT_WEB_SOURCES}/zlib)
target_compile_options(rinkedit_web_zlib PRIVATE -Wno-error)


# Nettle's portable C SHA-1 (no assembly, no fat build, no config.h needed).
# Its headers are included as <nettle/...>: a folder of our own names the tree so.
set(nettle_headers ${CMAKE_BINARY_DIR}/nettle-headers)
file(MAKE_DIRECTORY ${nettle_headers})
file(CREATE_LINK ${RINKEDIT_WEB_SOURCES}/nettle ${nettle_headers}/nettle SYMBOLIC)
add_library(rinkedit_web_nettle STATIC
  ${RINKEDIT_WEB_SOURCES}/nettle/sha1.c ${RINKEDIT_WEB_SOURCES}/nettle/sha1-compress.c
  ${RINKEDIT_WEB_SOURCES}/nettle/write-be32.c)
target_include_directories(rinkedit_web_nettle SYSTEM PUBLIC ${nettle_headers})
target_compile_options(rinkedit_web_nettle PRIVATE -Wno-error)
