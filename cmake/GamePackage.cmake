# The game as a Debian package, built by `make package` (CPack's DEB generator): only the game's
# install component, under /usr, stripped, its Depends computed by dpkg-shlibdeps from the
# libraries the game links plus the font it uses. Included from game/CMakeLists.txt, where the
# game's version and install component are set.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME thump-tap-jab)
set(CPACK_PACKAGE_VERSION ${TTJ_VERSION})
set(CPACK_PACKAGE_VENDOR "Thump & Tap & Jab developers")
set(CPACK_PACKAGE_CONTACT "Thump & Tap & Jab developers <thump-tap-jab@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};${TTJ_INSTALL_COMPONENT};/")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_FILE_NAME "thump-tap-jab_${TTJ_VERSION}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # thump-tap-jab_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is set apart: CPack would otherwise take the project's own (the engine's) summary.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard rhythm game drawn in coloured text characters")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Notes fly from the top of the screen towards four zones: strike each one
with its key, E, F, J or I, while it crosses its zone, and every note
struck scores a point. Three levels, each with its own music, are chosen
from a menu with the arrow keys and Space.
.
Everything on screen is drawn as coloured characters on a grid of 80 by
24, in the manner of a text terminal.")

include(CPack)
