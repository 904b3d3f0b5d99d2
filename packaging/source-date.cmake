# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Run by CPack on the staged files before it packs them: each gets the time
# SOURCE_DATE_EPOCH names, where it is set, so that what was built at another
# time packs the same.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
if(staged)
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
