# Writes the link graph of our library targets to module-links.txt in the build folder, so that the
# include check (scripts/check-includes --links) holds scripts/include-rules.txt to what CMake links: one
# line per library, "TARGET FOLDER LINKED...", the folder relative to the source root, then the targets
# it links directly (outside ones too, such as SDL2::SDL2); first a line "order: FOLDER..." with the folders in the order they were added.

# Every target defined in dir and below it.
function(spindle_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    spindle_collect_targets(${child} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(spindle_write_module_links)
  spindle_collect_targets(${PROJECT_SOURCE_DIR} targets)
  get_property(order GLOBAL PROPERTY SPINDLE_MODULE_ORDER)
  list(JOIN order " " order_text)
  set(text "order: ${order_text}\n")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    if(folder STREQUAL "")
      set(folder ".")
    endif()
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    set(names "")
    foreach(link IN LISTS links)
      # Links made from another folder come wrapped in ::@(folder) markers; generator expressions and
      # plain library names (m, -lm) say nothing about our modules. Outside targets (SDL2::SDL2) are
      # seen only in the folder that found them, so their namespace marks them.
      if(link MATCHES "^::@" OR link MATCHES "[$<>]" OR (NOT TARGET ${link} AND NOT link MATCHES "::"))
        continue()
      endif()
      list(APPEND names ${link})
    endforeach()
    list(JOIN names " " names_text)
    string(APPEND text "${target} ${folder} ${names_text}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/module-links.txt CONTENT "${text}")
endfunction()
