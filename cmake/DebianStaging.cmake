# Run by cpack on the files installed for the Debian package, before it packs
# them: adds the copyright file and the changelog and gzips the changelog and
# the man pages, as Debian's policy asks.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# The changelog's latest entry is the version being packaged.
file(STRINGS "${CPACK_ORVO_CHANGELOG}" latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^orvocli \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "packaging/changelog has no entry for version ${CPACK_PACKAGE_VERSION} "
                      "at its top: add one before packaging it")
endif()

set(docdir "${root}/${CPACK_ORVO_DOCDIR}")
file(COPY "${CPACK_ORVO_COPYRIGHT}" "${CPACK_ORVO_CHANGELOG}" DESTINATION "${docdir}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# -n leaves out the name and time, so that the same files make the same package.
file(GLOB_RECURSE manpages "${root}/${CPACK_ORVO_MANDIR}/*.[1-9]")
foreach(file IN LISTS manpages ITEMS "${docdir}/changelog")
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed: ${status}")
  endif()
endforeach()
