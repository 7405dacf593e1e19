# The Debian package (`make package`): the installation under /usr, its
# summary and description taken from the AppStream metadata, and its Depends
# worked out by dpkg-shlibdeps from the libraries the programs link, so that
# it installs on any Debian with what the editor needs to start.
set(RINKEDIT_MAINTAINER "The rinkedit developers <maintainers@rinkedit.org>" CACHE STRING
    "The Maintainer field of the Debian package")
rinkedit_metainfo_text(${metainfo_source} package_summary package_description)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rinkedit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${package_summary}")
set(CPACK_PACKAGE_DESCRIPTION "${package_description}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${RINKEDIT_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RINKEDIT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin (xcb, for X11) at start-up, so no library
# dependency names it; without it the editor cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
