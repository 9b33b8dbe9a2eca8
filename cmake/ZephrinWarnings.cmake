# The warnings every target of this project is built with, set per target so that a project that
# adds the engine with add_subdirectory keeps its own flags. ZEPHRIN_WARNINGS_AS_ERRORS turns them
# into errors (make test does, for every build).
option(ZEPHRIN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(zephrin_set_warnings target)
  set(common -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wdouble-promotion -Wformat=2 -Wformat-nonliteral
             -Wold-style-cast -Wconversion)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang's -Wconversion also reports every signed/unsigned mix, which GCC keeps apart; the two
    # compilers report the same set this way.
    set(compiler -Wno-sign-conversion -Wshadow-field-in-constructor-modified -Wshadow-uncaptured-local)
  else()
    set(compiler)
  endif()
  target_compile_options(${target} PRIVATE ${common} ${compiler})
  if(ZEPHRIN_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
