# The Debian package: `cpack -G DEB` in the build folder (or the package
# target) makes tarak_<version>_<arch>.deb from the install rules, installed
# under /usr and stripped. Its dependencies are computed from the libraries the
# programs link (dpkg-shlibdeps, from dpkg-dev); SDL2_mixer is opened at run
# time, so sound is a recommendation like Qt's Czech texts and the fonts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarak)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARAK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech chat with the computer, with an address book")
set(CPACK_PACKAGE_DESCRIPTION "Tarak is a companion you talk to in Czech: type a sentence and the program
answers from its dictionary of phrases. Around the conversation it keeps
profiles with passwords, greetings on birthdays and name days, a private
record of the conversations, jokes, an hourly gong, a music player and an
update of the dictionary.

Kartot, a small address book with vCard import and export, comes with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-mixer-2.0-0, qt6-translations-l10n, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "timgm6mb-soundfont")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
if(TARAK_MAKER_WEB)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARAK_MAKER_WEB}")
endif()

# Said when the package is made, not at every configure.
set(notice "")
if(TARAK_PACKAGE_MAINTAINER MATCHES "@example\\.org>$")
    string(CONCAT notice "message(WARNING [==[The package names no maintainer's address: configure with "
        "-DTARAK_MAKER_MAIL=name@host or -DTARAK_PACKAGE_MAINTAINER=\"Name <mail>\".]==])\n")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/TarakCPackOptions.cmake CONTENT "${notice}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/TarakCPackOptions.cmake)

include(CPack)
