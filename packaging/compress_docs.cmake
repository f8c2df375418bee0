# Run by CPack on the package's files before it packs them: Debian keeps the
# documents of a package gzipped, all but the copyright notice, which stays
# readable as it is. An install with `cmake --install` keeps them plain, for
# reading where they are.
file(GLOB_RECURSE documents "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/briskel/*")
foreach(document ${documents})
  get_filename_component(name "${document}" NAME)
  if(name STREQUAL "copyright" OR name MATCHES "\\.gz$")
    continue()
  endif()
  execute_process(COMMAND gzip -9n "${document}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${document}")
  endif()
endforeach()
