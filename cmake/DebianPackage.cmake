# `cpack` builds a Debian package of what `install` installs, in the form
# Debian's policy asks: a stripped binary, the man page gzipped, a copyright
# file in the machine-readable format and a gzipped changelog in the
# documentation directory. `cmake --install` keeps installing the plain files.

set(ORVO_PACKAGE_MAINTAINER "The orvocli developers <maintainers@orvocli.org>")

# The copyright file is made from LICENSE, so that the two cannot disagree.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE ORVO_LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
if(NOT ORVO_LICENSE MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
  message(FATAL_ERROR "LICENSE is no longer the MIT licence the package's copyright file names")
endif()
set(ORVO_COPYRIGHT "${CMAKE_MATCH_1}")
# A paragraph's lines start with a blank, and an empty line is a lone full stop.
string(REPLACE "\n\n" "\n.\n" ORVO_LICENSE_TEXT " ${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " ORVO_LICENSE_TEXT "${ORVO_LICENSE_TEXT}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvocli)
set(CPACK_PACKAGE_CONTACT "${ORVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "console editor for the world files of a text MUD, with a zone reset simulator")
# Read here rather than named as CPACK_PACKAGE_DESCRIPTION_FILE, whose quotes
# cpack writes as XML entities. Double quotes do not survive cpack's own
# configuration file either: the text has none.
file(READ ${CMAKE_SOURCE_DIR}/packaging/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A console editor of the files a game is built from: not a game itself.
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library the maps render with is opened, not linked, so the shared
# library dependencies do not name it: Debian's package of libgvc.so.6 is libgvc6.
if(ORVO_GVC_SONAME MATCHES "^libgvc\\.so\\.([0-9]+)$")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgvc${CMAKE_MATCH_1}")
endif()
# So is the line editor's, opened on a terminal: Debian's package of
# libedit.so.2 is libedit2, which a builder at a terminal needs.
if(ORVO_EDIT_SONAME MATCHES "^libedit\\.so\\.([0-9]+)$")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libedit${CMAKE_MATCH_1}")
endif()
set(CPACK_STRIP_FILES ON)
# Read by the staging script below.
set(CPACK_ORVO_COPYRIGHT ${CMAKE_BINARY_DIR}/packaging/copyright)
set(CPACK_ORVO_CHANGELOG ${CMAKE_SOURCE_DIR}/packaging/changelog)
set(CPACK_ORVO_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_ORVO_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianStaging.cmake)
include(CPack)
