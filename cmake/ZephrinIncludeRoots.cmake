# Include roots made of symbolic links in the build tree, so that each target sees exactly the
# headers it may use, in the one include form "folder/.../X.hpp", while the files stay where they
# are edited. Made again at every configure, so a removed or moved header leaves no stale link.

# Links each header (a path relative to the source tree) into root, keeping its folders.
function(zephrin_link_headers root)
  file(REMOVE_RECURSE ${root})
  foreach(header ${ARGN})
    get_filename_component(folder ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
  endforeach()
endfunction()

# Sets out_var to a root that holds only the source folder folder (one link to it), so that
# "#include "folder/X.hpp"" works and nothing else of the source tree is reachable through it.
function(zephrin_source_root out_var folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()
