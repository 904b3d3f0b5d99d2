# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Run by CPack on the staged files before it packs them: the list of files
# the installer puts in place, one NSIS macro call per file, beside the
# staging folder. The installer sets the earlier installation's files aside
# by this list, and brings them back if its own install fails.
file(GLOB_RECURSE staged RELATIVE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(SORT staged)
set(lines "")
foreach(path IN LISTS staged)
    string(REPLACE "/" "\\" path "${path}")
    string(APPEND lines "!insertmacro EACH_FILE_DO \"${path}\"\n")
endforeach()
file(WRITE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}.files.nsh" "${lines}")
