# SPDX-License-Identifier: MIT
# Run by CPack on its staging folder, after the install step and before the package is made:
# strips the programs as a Debian package has them (the symbols and the .comment and .note
# sections), and adds what belongs to the package alone, not to `make install`: lintian's
# overrides, each with its reason.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB programs "${root}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_VKEDIT_STRIP}" --remove-section=.comment --remove-section=.note
    "${program}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip ${program}: ${failed}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${root}/usr/share/lintian/overrides")
file(COPY_FILE "${CPACK_VKEDIT_SOURCE_DIR}/packaging/lintian-overrides"
  "${root}/usr/share/lintian/overrides/vkedit")
