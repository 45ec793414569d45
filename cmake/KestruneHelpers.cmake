# kestrune_add_library(NAME SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
#   A static library for one folder; its folder is its public include root, so
#   callers include "deck/Deck.h" style paths from the repository root. LIBS are
#   the dependencies its headers expose; PRIVATE_LIBS those only its sources use.
function(kestrune_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# kestrune_add_test(NAME SOURCES ... [LIBS ...])
#   A Qt Test program run by ctest. Every test runs headless on the offscreen
#   platform, with Qt's asserts on and QStandardPaths in test mode expected to be
#   switched on by the test itself where it touches user folders.
function(kestrune_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  # Shared test helpers (tests/support/...) by their path from the root.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE QT_FORCE_ASSERTS
      KESTRUNE_BIN_DIR="${KESTRUNE_BIN_DIR}"
      KESTRUNE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
