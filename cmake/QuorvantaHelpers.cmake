# quorvanta_warnings(<target>): the project's warning set, for our own code only.
function(quorvanta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A build folder made before the type descriptions were asked for holds moc output without them,
# and Qt would collect the descriptions before moc runs again: drop moc's stamp so it runs first.
function(quorvanta_rerun_moc_without_descriptions target)
  set(autogen ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
  file(GLOB_RECURSE descriptions ${autogen}/*.cpp.json)
  if(EXISTS ${autogen}/timestamp AND NOT descriptions)
    file(REMOVE ${autogen}/timestamp)
  endif()
endfunction()

# quorvanta_subsystem(<name> SOURCES ... [LIBS ...]): static library quorvanta_<name>,
# its directory on the include path as "<name>/..." from Quorvanta/. Its types' descriptions
# (metatypes) let the QML modules that link it, and qmllint, know them.
function(quorvanta_subsystem name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(quorvanta_${name} STATIC ${ARG_SOURCES})
  quorvanta_rerun_moc_without_descriptions(quorvanta_${name})
  qt_extract_metatypes(quorvanta_${name})
  target_include_directories(quorvanta_${name} PUBLIC ${CMAKE_SOURCE_DIR}/Quorvanta)
  target_link_libraries(quorvanta_${name} PUBLIC ${ARG_LIBS})
  quorvanta_warnings(quorvanta_${name})
  set_property(GLOBAL APPEND PROPERTY QUORVANTA_SUBSYSTEMS quorvanta_${name})
endfunction()

# quorvanta_test(<name> [GUI] SOURCES ... [LIBS ...] [FIXTURES ...] [ENVIRONMENT ...] [LABELS ...] [TIMEOUT s]
#                [SERIAL <gtest filter>])
# One GoogleTest executable registered as one CTest test; runs with a private HOME/XDG_* folder.
# GUI gives the test a QGuiApplication (offscreen) instead of a QCoreApplication.
# SERIAL names the cases (timing and CPU figures) that must run alone: they become the CTest test
# <name>.serial, run with nothing else beside it, and are left out of <name>.
# LABELS timing marks the cases that assert a timing figure, the only ones scripts/test may retry:
# with SERIAL it labels <name>.serial alone; without SERIAL the whole test is timing and runs alone.
function(quorvanta_test name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT;SERIAL" "SOURCES;LIBS;FIXTURES;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE quorvanta_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE quorvanta_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # Pictures are decoded by the decoder program beside it.
  add_dependencies(${name} quorvanta-picture-decoder)
  quorvanta_warnings(${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # A test that requires a fixture with a private session bus joins that bus.
  foreach(bus_fixture session-bus keyring tray-host)
    if(bus_fixture IN_LIST ARG_FIXTURES)
      list(APPEND ARG_ENVIRONMENT "QUORVANTA_TEST_SESSION_BUS=${bus_fixture}")
    endif()
  endforeach()
  set(runner ${CMAKE_SOURCE_DIR}/tests/env/with-private-home $<TARGET_FILE:${name}>)
  if(ARG_SERIAL)
    add_test(NAME ${name} COMMAND ${runner} --gtest_filter=-${ARG_SERIAL})
    add_test(NAME ${name}.serial COMMAND ${runner} --gtest_filter=${ARG_SERIAL})
    set_tests_properties(${name}.serial PROPERTIES RUN_SERIAL TRUE)
    set(registered ${name} ${name}.serial)
  else()
    add_test(NAME ${name} COMMAND ${runner})
    set(registered ${name})
  endif()
  set_tests_properties(${registered} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVANTA_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUORVANTA_BUILD_DIR=${CMAKE_BINARY_DIR};QUORVANTA_TEST_STATE_ROOT=${CMAKE_BINARY_DIR}/test-state;${ARG_ENVIRONMENT}")
  if(ARG_FIXTURES)
    set_tests_properties(${registered} PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  set(shared_labels ${ARG_LABELS})
  list(REMOVE_ITEM shared_labels timing)
  if(shared_labels)
    set_tests_properties(${registered} PROPERTIES LABELS "${shared_labels}")
  endif()
  if("timing" IN_LIST ARG_LABELS)
    if(ARG_SERIAL)
      set(timing_test ${name}.serial)
    else()
      set(timing_test ${name})
    endif()
    set_tests_properties(${timing_test} PROPERTIES RUN_SERIAL TRUE)
    set_property(TEST ${timing_test} APPEND PROPERTY LABELS timing)
  endif()
endfunction()

# quorvanta_benchmark(<name> SOURCES ... [LIBS ...])
# GUI: the benchmarks run inside a QGuiApplication.
function(quorvanta_benchmark name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE quorvanta_gui_benchmark_main ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${ARG_LIBS})
  endif()
  add_dependencies(${name} quorvanta-picture-decoder)
  quorvanta_warnings(${name})
endfunction()

# quorvanta_wayland_protocols(<target> client|server <protocol.xml>...): wayland-scanner's code for
# one side of those protocols, compiled into the target; each header is "<protocol>-<side>.h".
function(quorvanta_wayland_protocols target side)
  find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/wayland-${side})
  file(MAKE_DIRECTORY ${generated})
  foreach(xml ${ARGN})
    get_filename_component(protocol ${xml} NAME_WE)
    add_custom_command(OUTPUT ${generated}/${protocol}-${side}.h ${generated}/${protocol}.c
      COMMAND ${WAYLAND_SCANNER} ${side}-header ${xml} ${generated}/${protocol}-${side}.h
      COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${generated}/${protocol}.c
      DEPENDS ${xml} VERBATIM)
    target_sources(${target} PRIVATE ${generated}/${protocol}-${side}.h ${generated}/${protocol}.c)
  endforeach()
  target_include_directories(${target} PRIVATE ${generated})
endfunction()
