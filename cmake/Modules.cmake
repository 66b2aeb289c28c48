# Adds each listed folder that has a CMakeLists.txt, so a module appears in the build
# as soon as its folder does.
# The order is kept (SPINDLE_MODULE_ORDER), so the include check can hold it to the link graph.
function(spindle_add_dirs)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    if(found)
      set_property(GLOBAL APPEND PROPERTY SPINDLE_MODULE_ORDER ${dir})
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, in name order. The glob is re-checked at
# build time, so a new module folder joins the build without a manual re-configure.
function(spindle_add_all_subdirs)
  file(GLOB lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(child ${list_file} DIRECTORY)
    add_subdirectory(${child})
  endforeach()
endfunction()

# spindle_linked_targets(OUT targets...): the targets given and every target they link, directly or through
# others, as the build links them (the libraries of ours are all defined before the tests).
function(spindle_linked_targets out)
  set(seen "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(item ${CMAKE_MATCH_1})
    endif()
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(linked ${item} INTERFACE_LINK_LIBRARIES)
    if(linked)
      list(APPEND queue ${linked})
    endif()
    get_target_property(type ${item} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(linked ${item} LINK_LIBRARIES)
      if(linked)
        list(APPEND queue ${linked})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# spindle_test(NAME sources... LIBS libs...): one GoogleTest program, its cases registered with CTest. Every
# program links tests/support (ProcessStateGuard) and the guard's part of each library it links, whole.
function(spindle_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest_main GTest::gmock spindle_warnings)
  # The parts are picked once every library is defined, the test libraries of later folders too.
  list(JOIN T_LIBS "]] [[" libs)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL spindle_link_state_parts [[${name}]] [[${libs}]])")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# spindle_link_state_parts(PROGRAM libs...): links, whole, the guard's part of each library the program links.
function(spindle_link_state_parts program)
  spindle_linked_targets(linked ${ARGN})
  set(parts "")
  foreach(target IN LISTS linked)
    if(TARGET test_support_${target})
      list(APPEND parts "$<LINK_LIBRARY:WHOLE_ARCHIVE,test_support_${target}>")
    endif()
  endforeach()
  target_link_libraries(${program} PRIVATE ${parts})
endfunction()

# spindle_bench(NAME sources... LIBS libs... [OWN_MAIN]): one Google Benchmark program in build/bin. Without
# OWN_MAIN it gets the shared main (bench/support/BenchMain.h); with it, its own main calls RunBenchmarks.
function(spindle_bench name)
  cmake_parse_arguments(B "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES} ${B_UNPARSED_ARGUMENTS})
  if(B_OWN_MAIN)
    target_link_libraries(${name} PRIVATE bench_main_support)
  else()
    target_link_libraries(${name} PRIVATE bench_main)
  endif()
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark spindle_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
