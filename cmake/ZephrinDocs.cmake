# make docs (the target docs): an HTML reference of the public headers with docs/engine.md as
# its front page, from Debian's Doxygen, into <build>/docs/html. A warning fails the run.
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
  return()
endif()

set(DOXYGEN_PROJECT_NAME Zephrin)
set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/engine.md)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR})
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR})
# Every public declaration is listed, documented or not; what the engine keeps to itself is not.
set(DOXYGEN_EXTRACT_ALL YES)
set(DOXYGEN_EXTRACT_PRIVATE NO)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_EXCLUDE_SYMBOLS "zp::detail")
list(TRANSFORM ZEPHRIN_PUBLIC_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE ZEPHRIN_DOCUMENTED_HEADERS)
doxygen_add_docs(docs ${ZEPHRIN_DOCUMENTED_HEADERS} ${PROJECT_SOURCE_DIR}/docs/engine.md
  COMMENT "Building the engine's reference into ${DOXYGEN_OUTPUT_DIRECTORY}/html")
# The Doxyfile doxygen_add_docs wrote, for the test that runs it.
set(ZEPHRIN_DOXYFILE ${PROJECT_BINARY_DIR}/Doxyfile.docs)
