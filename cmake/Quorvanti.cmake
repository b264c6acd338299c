# Helpers shared by every folder's CMakeLists.txt.

# qv_library(<target> SOURCES <files...> DEPS <targets...>)
# One library per folder; warnings are errors on project code.
function(qv_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# qv_exact_floats(<target>): the target's own sources round each product and sum on its own,
# whatever the compiler's default: no multiply and add fused into one rounding (a fused
# multiply-add rounds once, so fused and unfused builds give other battles).
function(qv_exact_floats target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()

# qv_test(<target> LABEL <unit|gl|net|jvm> SOURCES <files...> DEPS <targets...>)
# One GoogleTest executable per folder, registered with CTest under its label.
function(qv_test target)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    QV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QV_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  # A hung test (a server that never stops, a wait that never ends) fails alone instead of holding the run.
  gtest_discover_tests(${target} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} DISCOVERY_TIMEOUT 60)
endfunction()

# qv_tool(<target> SOURCES <files...> DEPS <targets...>)
function(qv_tool target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
endfunction()

# Folders shared by several authors glob their sources, so that adding a file never edits this list.
# Dependencies are linked at the end of configuration and only when the target exists, so a folder
# can name a sibling library that has not been written yet.
function(qv_link_when_defined target scope)
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep})
      target_link_libraries(${target} ${scope} ${dep})
    else()
      message(STATUS "${target}: library ${dep} does not exist yet; not linked")
    endif()
  endforeach()
endfunction()

# Deferred arguments are read when the call runs, so the values are written into the call here.
function(qv_defer_link target scope)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL qv_link_when_defined ${target} ${scope} ${ARGN})")
endfunction()

# qv_folder_library(<target> DEPS <targets...>): every .cpp of the current folder.
function(qv_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT sources)
    return()  # a folder whose first source has not been written yet
  endif()
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(ARG_SYSTEM_LIBS)
    target_link_libraries(${target} PUBLIC ${ARG_SYSTEM_LIBS})
  endif()
  qv_defer_link(${target} PUBLIC ${ARG_DEPS})
endfunction()

# qv_folder_test(<target> LABEL <label> DEPS <targets...>): every .cpp of the current folder.
function(qv_folder_test target)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  qv_test(${target} LABEL ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} SOURCES ${sources})
  qv_defer_link(${target} PRIVATE ${ARG_DEPS})
endfunction()
