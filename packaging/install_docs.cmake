# SPDX-License-Identifier: MIT
# Run by the install step (cmake --install, and CPack for the package): installs the manual pages
# and the changelog compressed, as Debian wants them, with the README's folder in the pages filled
# in for the prefix installed to. Set by CMakeLists.txt before it: VKEDIT_MAN_PAGES, VKEDIT_STAGE,
# VKEDIT_CHANGELOG, VKEDIT_MANDIR, VKEDIT_DOCDIR (both relative to the prefix, or absolute).
cmake_policy(VERSION 3.20)
foreach(dir MANDIR DOCDIR)
  if(IS_ABSOLUTE "${VKEDIT_${dir}}")
    set(full_${dir} "${VKEDIT_${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${VKEDIT_${dir}}")
  endif()
endforeach()

find_program(VKEDIT_GZIP gzip REQUIRED)
# gzip -9n: the most compression, and no name or time stamp, so the same text gives the same bytes.
function(vkedit_gzip from to)
  execute_process(COMMAND "${VKEDIT_GZIP}" -9n -c "${from}" OUTPUT_FILE "${to}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${from}: ${failed}")
  endif()
endfunction()

file(MAKE_DIRECTORY "${VKEDIT_STAGE}/man1")
set(pages "")
foreach(page IN LISTS VKEDIT_MAN_PAGES)
  get_filename_component(name "${page}" NAME)
  file(READ "${page}" text)
  string(REPLACE "@VKEDIT_DOCDIR@" "${full_DOCDIR}" text "${text}")
  file(WRITE "${VKEDIT_STAGE}/man1/${name}" "${text}")
  vkedit_gzip("${VKEDIT_STAGE}/man1/${name}" "${VKEDIT_STAGE}/man1/${name}.gz")
  list(APPEND pages "${VKEDIT_STAGE}/man1/${name}.gz")
endforeach()
file(INSTALL DESTINATION "${full_MANDIR}/man1" TYPE FILE FILES ${pages})

vkedit_gzip("${VKEDIT_CHANGELOG}" "${VKEDIT_STAGE}/changelog.gz")
file(INSTALL DESTINATION "${full_DOCDIR}" TYPE FILE FILES "${VKEDIT_STAGE}/changelog.gz")
