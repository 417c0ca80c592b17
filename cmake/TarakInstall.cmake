# Installing tarak. Under the prefix, lib/tarak/ is the program folder laid
# out exactly as in the build (build/program/): the programs find it from the
# real location of their own executable, so bin/ only holds relative links
# into it. The desktop entries, icons, AppStream data and manual pages go to
# share/ (packaging/).
include(GNUInstallDirs)

# Programs and their data side by side, the same on every architecture, so
# not CMAKE_INSTALL_LIBDIR (lib/x86_64-linux-gnu on Debian).
set(TARAK_INSTALL_PROGRAM_DIR lib/tarak)

# The reverse domain of whoever distributes the build. Desktop entries,
# icons and AppStream ids are <prefix>.Tarak and <prefix>.Kartot; the
# default is the reserved example domain, since the program has none of its own.
set(TARAK_APP_ID_PREFIX "org.example" CACHE STRING
    "Reverse domain for the desktop entries, icons and AppStream ids (for example cz.novakova)")
if(NOT TARAK_APP_ID_PREFIX MATCHES "^[a-z][a-z0-9_]*(\\.[a-z][a-z0-9_]*)+$")
    message(FATAL_ERROR "TARAK_APP_ID_PREFIX=\"${TARAK_APP_ID_PREFIX}\" is not a reverse domain in lower case "
        "(letters, digits and _ , at least two parts, for example cz.novakova)")
endif()
set(TARAK_APP_ID ${TARAK_APP_ID_PREFIX}.Tarak)
set(KARTOT_APP_ID ${TARAK_APP_ID_PREFIX}.Kartot)
# The day the version of project() was released (AppStream, Debian changelog).
set(TARAK_RELEASE_DATE 2026-12-13)

# What the package and the AppStream data say about the distribution. The
# program itself names no licence: until its authors choose one, the build
# says that no rights are granted.
set(TARAK_LICENSE "LicenseRef-proprietary" CACHE STRING
    "SPDX licence expression of the program (AppStream, Debian copyright file)")
if(TARAK_LICENSE STREQUAL "LicenseRef-proprietary")
    string(CONCAT TARAK_LICENSE_TEXT " All rights reserved by the authors. No licence to copy, change or pass on\n"
        " the program has been granted.")
else()
    set(TARAK_LICENSE_TEXT " The text of the licence: https://spdx.org/licenses/${TARAK_LICENSE}.html")
endif()
if(TARAK_MAKER_MAIL)
    set(maintainer_default "${TARAK_MAKER_NAME} <${TARAK_MAKER_MAIL}>")
else()
    # A package must name a mail address; the example domain says plainly
    # that none was set.
    set(maintainer_default "${TARAK_MAKER_NAME} <tarak@example.org>")
endif()
set(TARAK_PACKAGE_MAINTAINER "${maintainer_default}" CACHE STRING
    "Maintainer of the Debian package, \"Name <mail>\" (default: the maker's name and mail)")
if(TARAK_MAKER_WEB)
    set(screenshot_default "${TARAK_MAKER_WEB}/screenshot.png")
else()
    set(screenshot_default "")
endif()
set(TARAK_SCREENSHOT_URL "${screenshot_default}" CACHE STRING
    "Web address where packaging/screenshot.png is published, for the AppStream data (empty: none)")
tarak_maker_check(TARAK_SCREENSHOT_URL "^https?://[^ \t\"<>&]+$" "a web address (http:// or https://)")

# The version and the desktop ids for the programs, from this one place.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/tarak_build_info.h CONTENT [[
#pragma once

namespace tarak::build {

inline constexpr const char* kVersion = "@PROJECT_VERSION@";
inline constexpr const char* kTarakAppId = "@TARAK_APP_ID@";
inline constexpr const char* kKartotAppId = "@KARTOT_APP_ID@";

}  // namespace tarak::build
]] @ONLY)
add_library(tarak_build_info INTERFACE)
target_include_directories(tarak_build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)

# tarak_add_to_program_folder(TARGET [FOLDER SUBFOLDER]): a program or a
# module (a library loaded at run time) of the program folder, built into
# build/program/[SUBFOLDER] and installed into lib/tarak/[SUBFOLDER].
function(tarak_add_to_program_folder target)
    cmake_parse_arguments(ARG "" "FOLDER" "" ${ARGN})
    set(folder ${TARAK_PROGRAM_DIR})
    set(destination ${TARAK_INSTALL_PROGRAM_DIR})
    if(ARG_FOLDER)
        string(APPEND folder /${ARG_FOLDER})
        string(APPEND destination /${ARG_FOLDER})
    endif()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder} LIBRARY_OUTPUT_DIRECTORY ${folder})
    # A module is read, not run: not executable, as Debian wants shared libraries.
    install(TARGETS ${target} RUNTIME DESTINATION ${destination}
        LIBRARY DESTINATION ${destination} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# tarak_add_plugin(TARGET): a program that tarak starts from pluginy/.
function(tarak_add_plugin target)
    tarak_add_to_program_folder(${target} FOLDER pluginy)
endfunction()

# tarak_install_command(NAME PATH): bin/NAME, a relative link to PATH inside
# the program folder (for example pluginy/kartot), so that the command runs
# from any current folder and the program still finds its own folder.
function(tarak_install_command name path)
    file(RELATIVE_PATH to_program /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TARAK_INSTALL_PROGRAM_DIR})
    set(link ${CMAKE_BINARY_DIR}/command-links/${name})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/command-links)
    file(CREATE_LINK ${to_program}/${path} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
