# cmake --install puts into the prefix: the static library, the public headers under
# include/zephrin/engine/<subsystem>/, the CMake package (find_package(Zephrin 0.2)) and a
# pkg-config file (pkg-config --cflags --libs zephrin).
# Everything goes into the component "zephrin" (cmake --install <build> --component zephrin
# installs the engine alone), apart from the game's component.
include(CMakePackageConfigHelpers)

set(ZEPHRIN_INSTALL_COMPONENT zephrin)

set(ZEPHRIN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zephrin)

install(TARGETS zephrin EXPORT ZephrinTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${ZEPHRIN_INSTALL_COMPONENT})
foreach(header ${ZEPHRIN_PUBLIC_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zephrin/${folder}
    COMPONENT ${ZEPHRIN_INSTALL_COMPONENT})
endforeach()
install(EXPORT ZephrinTargets NAMESPACE zephrin:: DESTINATION ${ZEPHRIN_CMAKE_DIR} COMPONENT ${ZEPHRIN_INSTALL_COMPONENT})

if(ZEPHRIN_SFML_MAJOR EQUAL 3)
  set(ZEPHRIN_SFML_VERSION_FOR_USERS 3)
  set(ZEPHRIN_SFML_COMPONENTS "Graphics Window System Audio")
else()
  set(ZEPHRIN_SFML_VERSION_FOR_USERS 2.5)
  set(ZEPHRIN_SFML_COMPONENTS "graphics window system audio")
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZephrinConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZephrinConfig.cmake INSTALL_DESTINATION ${ZEPHRIN_CMAKE_DIR})
# Before 1.0 a new minor version may change the API.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZephrinConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZephrinConfig.cmake ${PROJECT_BINARY_DIR}/ZephrinConfigVersion.cmake
  DESTINATION ${ZEPHRIN_CMAKE_DIR} COMPONENT ${ZEPHRIN_INSTALL_COMPONENT})

# The .pc file finds the prefix from its own place, so the tree can be installed anywhere.
set(ZEPHRIN_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
string(REGEX REPLACE "[^/]+" ".." ZEPHRIN_PC_TO_PREFIX ${ZEPHRIN_PC_DIR})
set(ZEPHRIN_PC_SFML "sfml-graphics >= ${ZEPHRIN_SFML_VERSION_FOR_USERS} sfml-window sfml-system sfml-audio")
set(ZEPHRIN_PC_DL "")
foreach(library ${CMAKE_DL_LIBS})
  string(APPEND ZEPHRIN_PC_DL " -l${library}")
endforeach()
string(STRIP "${ZEPHRIN_PC_DL}" ZEPHRIN_PC_DL)
configure_file(${PROJECT_SOURCE_DIR}/cmake/zephrin.pc.in ${PROJECT_BINARY_DIR}/zephrin.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zephrin.pc DESTINATION ${ZEPHRIN_PC_DIR} COMPONENT ${ZEPHRIN_INSTALL_COMPONENT})
