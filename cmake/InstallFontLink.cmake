# Install-time step: the game's "zp-font.ttf" becomes a link to the system's font instead of a
# copy. Set by the caller: TTJ_FONT (the font's absolute path), TTJ_FONT_LINK (the link, relative
# to the prefix). Debian asks for relative links inside one tree (/usr in the package); a font
# outside the prefix (an install to /usr/local or a home folder) is linked by its absolute path.
set(link "${CMAKE_INSTALL_PREFIX}/${TTJ_FONT_LINK}")
cmake_path(GET link PARENT_PATH folder)
cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX "${TTJ_FONT}" NORMALIZE font_inside)
if(font_inside)
  cmake_path(RELATIVE_PATH TTJ_FONT BASE_DIRECTORY "${folder}" OUTPUT_VARIABLE target)
else()
  set(target "${TTJ_FONT}")
endif()
message(STATUS "Installing: $ENV{DESTDIR}${link} -> ${target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
file(CREATE_LINK "${target}" "$ENV{DESTDIR}${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
