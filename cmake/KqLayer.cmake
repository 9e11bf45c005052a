# Helpers that turn a layer folder into a library and its tests/ folders into test programs.
# Sources are globbed (CONFIGURE_DEPENDS) so adding a file never means editing a list.
# Where tests are built, each layer is a shared library (KQ_SHARED_LAYERS): the fifty-odd test
# programs then share one copy of every layer instead of each carrying all of them (a test tree a
# fraction of the size, and links in seconds). The game's own build links statically.

# Our own libraries are linked whole: classes that only data names (created through the class
# registry) are referenced by nothing else, and a plain static link would drop their registration.
# Shared layers are loaded whole anyway.
function(kq_whole_archive OUT)
  if(KQ_SHARED_LAYERS)
    set(${OUT} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(items)
  get_property(interface_libs GLOBAL PROPERTY KQ_INTERFACE_LIBRARIES)
  foreach(lib IN LISTS ARGN)
    set(type "")
    if(TARGET ${lib})
      get_target_property(type ${lib} TYPE)
    endif()
    if(lib MATCHES "::" OR lib MATCHES "^-" OR lib IN_LIST interface_libs OR type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND items ${lib})
    else()
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    endif()
  endforeach()
  set(${OUT} ${items} PARENT_SCOPE)
endfunction()

# kq_library(NAME SRC <dir> [INCLUDE <dir>] [DEPS targets...] [EXCLUDE regex...])
function(kq_library NAME)
  cmake_parse_arguments(A "" "SRC;INCLUDE" "DEPS;EXCLUDE" ${ARGN})
  if(NOT A_INCLUDE)
    set(A_INCLUDE ${A_SRC})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_SRC}/*.cpp ${A_SRC}/*.c)
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  kq_whole_archive(deps ${A_DEPS})
  if(srcs)
    if(KQ_SHARED_LAYERS)
      add_library(${NAME} SHARED ${srcs})
      set_property(GLOBAL APPEND PROPERTY KQ_SHARED_LIBRARIES ${NAME})
    else()
      add_library(${NAME} STATIC ${srcs})
    endif()
    target_include_directories(${NAME} PUBLIC ${A_INCLUDE})
    target_link_libraries(${NAME} PUBLIC ${deps})
    # The engine's and the game's headers dominate a file's compile: a few files to a unit parse
    # them once per unit. A file's own names stay in its anonymous namespace or its class.
    set_target_properties(${NAME} PROPERTIES UNITY_BUILD ${KQ_UNITY_LAYERS} UNITY_BUILD_BATCH_SIZE 8)
    # The sanitizer test build compiles the layers with -Og (still instrumented, stack traces still
    # exact): unoptimised, reading the bundle's large JSON files and building their clips took most
    # of many suites' time, four times as long; -Og compiles as fast as no optimisation, -O1 slower.
    if(KQ_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_compile_options(${NAME} PRIVATE -Og)
    endif()
  else()
    # A layer with no sources yet: nothing to link whole.
    set_property(GLOBAL APPEND PROPERTY KQ_INTERFACE_LIBRARIES ${NAME})
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${A_INCLUDE})
    target_link_libraries(${NAME} INTERFACE ${deps})
  endif()
endfunction()

# Every program gets the sanitizers' default options where a sanitizer build makes them.
# An inline function a program compiles (the Dynamic value's variant code, say) would stand in for
# the layers' copy wherever the program loads them: in the sanitizer test build that made the layers'
# hottest code the test program's unoptimised copy. Hidden, each keeps its own (statics inside stay
# shared). Compiling the test programs with -Og instead costs half as long again per file.
function(kq_program exe)
  if(TARGET kq_sanitizer_options)
    target_link_libraries(${exe} PRIVATE kq_sanitizer_options)
  endif()
  if(KQ_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${exe} PRIVATE -fvisibility-inlines-hidden)
  endif()
endfunction()

set(_KQ_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KqTestSuites.cmake)

# One CTest test per suite of a test program, named <program without _tests>.<suite>, listed when
# CTest starts (as gtest_discover_tests' PRE_TEST mode does). A sanitizer test program takes about a
# second to start (loading and relocating the layers' sanitizer data) before its first test, and
# fixtures share what they load within a process: a process per suite instead of per test saves
# most of that. A failed suite's failed tests are named by scripts/ctest_failures.py. Suites given
# after the program keep a process per test: those whose tests disturb one another in one process
# (threads or sockets outliving a test).
function(kq_test_suites exe)
  string(REGEX REPLACE "_tests$" "" name ${exe})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(KQ_TEST_PROGRAM [==[$<TARGET_FILE:${exe}>]==])
set(KQ_TEST_NAME [==[${name}]==])
set(KQ_TEST_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites.cmake]==])
set(KQ_TEST_WORKDIR [==[${CMAKE_BINARY_DIR}]==])
set(KQ_TEST_ISOLATED [==[${ARGN}]==])
set(KQ_TEST_INCLUDE [==[${include_file}]==])
include([==[${_KQ_TEST_SUITES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# kq_tests(PREFIX ROOT <dir> LIBS targets... [OVERRIDE sub=target...] [NAMED sub...] [ISOLATED suite...])
# One test program per sub-folder of ROOT that holds .cpp files, named PREFIX_<sub>_tests.
# OVERRIDE links a sub-folder against a lower library only, so it builds without the rest of the layer.
# NAMED sub-folders' tests are listed one by one as <sub>.<suite>.<test>, each its own process (the
# program's flows, minutes each, run side by side); the other programs' tests run a suite to a
# process, listed as <program>.<suite> (see kq_test_suites), but for the ISOLATED suites.
function(kq_tests PREFIX)
  if(NOT KQ_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "ROOT" "LIBS;OVERRIDE;NAMED;ISOLATED" ${ARGN})
  file(GLOB subs LIST_DIRECTORIES true ${A_ROOT}/*)
  foreach(sub IN LISTS subs)
    if(NOT IS_DIRECTORY ${sub})
      continue()
    endif()
    get_filename_component(subname ${sub} NAME)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${sub}/*.cpp)
    if(NOT tsrcs)
      continue()
    endif()
    set(libs ${A_LIBS})
    foreach(ov IN LISTS A_OVERRIDE)
      string(REPLACE "=" ";" pair ${ov})
      list(GET pair 0 ovsub)
      list(GET pair 1 ovlib)
      if(ovsub STREQUAL subname)
        set(libs ${ovlib})
      endif()
    endforeach()
    set(exe ${PREFIX}_${subname}_tests)
    add_executable(${exe} ${tsrcs} ${CMAKE_SOURCE_DIR}/testing/src/TestEnvironment.cpp)
    kq_program(${exe})
    # The test files themselves also leave out the dynamic-type check of every pointer use, a tenth
    # of a test file's compile; the layers under test keep it.
    if(KQ_SANITIZE)
      target_compile_options(${exe} PRIVATE -fno-sanitize=vptr)
    endif()
    # Optimised, GCC 12 reports overlapping copies inside libstdc++'s string code wherever a test
    # puts a literal before a temporary string ("p" + std::to_string(i)), a false report (GCC bug
    # 105329) that test code makes in dozens of places. Off for test programs of such builds only:
    # the layers and the game keep it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${exe} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
    endif()
    kq_whole_archive(libs ${libs})
    target_link_libraries(${exe} PRIVATE ${libs} GTest::gmock GTest::gtest_main)
    target_include_directories(${exe} PRIVATE ${sub} ${CMAKE_SOURCE_DIR}/testing/include)
    target_compile_definitions(${exe} PRIVATE
      KQ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KQ_BUILD_DIR="${CMAKE_BINARY_DIR}" KQ_TEST_DIR="${sub}")
    # Test files share heavy headers (the test framework, the engine): compiled a few to a unit,
    # those are parsed and instantiated once per unit instead of once per file.
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ${KQ_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 8)
    if(subname IN_LIST A_NAMED)
      # Listing the tests of a sanitizer build can take a while on a small machine. The flows are
      # the longest tests: a high cost starts them first where CTest has no timings yet (a fresh
      # tree), so that none is left running alone at the end of the run. They play in real time
      # and use about half a core: one slot each, where a test suite takes two.
      gtest_discover_tests(${exe}
        TEST_PREFIX "${subname}."
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES COST 1000 PROCESSORS 1)
    else()
      kq_test_suites(${exe} ${A_ISOLATED})
    endif()
  endforeach()
endfunction()

# One program per .cpp in ROOT, named PREFIX_<file><SUFFIX>, linked with LIBS; the names made go
# to OUT. Shared by the benchmark and fuzz programs.
function(_kq_program_per_file OUT PREFIX SUFFIX ROOT)
  file(GLOB srcs CONFIGURE_DEPENDS ${ROOT}/*.cpp)
  set(made)
  foreach(src IN LISTS srcs)
    get_filename_component(base ${src} NAME_WE)
    set(exe ${PREFIX}_${base}${SUFFIX})
    add_executable(${exe} ${src})
    kq_program(${exe})
    # Linked whole like the tests, so records and classes named only by data are registered.
    kq_whole_archive(libs ${ARGN})
    target_link_libraries(${exe} PRIVATE ${libs})
    list(APPEND made ${exe})
  endforeach()
  set(${OUT} ${made} PARENT_SCOPE)
endfunction()

# kq_benchmarks(PREFIX ROOT <dir> LIBS targets...)
# One Google Benchmark program per .cpp in ROOT, named PREFIX_<file>_bench; built with -DKQ_BENCHMARKS=ON.
function(kq_benchmarks PREFIX)
  if(NOT KQ_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "ROOT" "LIBS" ${ARGN})
  _kq_program_per_file(exes ${PREFIX} _bench ${A_ROOT} ${A_LIBS} benchmark::benchmark)
  foreach(exe IN LISTS exes)
    # Headless like the tests, with their build tree's bundle.
    target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/testing/src/TestEnvironment.cpp)
    target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/testing/include)
    target_compile_definitions(${exe} PRIVATE KQ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KQ_BUILD_DIR="${CMAKE_BINARY_DIR}")
  endforeach()
endfunction()

# kq_fuzzers(PREFIX ROOT <dir> LIBS targets... [INCLUDES dirs...])
# One libFuzzer program per .cpp in ROOT (each defines LLVMFuzzerTestOneInput), named PREFIX_<file>;
# built only with -DKQ_FUZZ=ON and clang. tools/fuzz.sh runs every one for a bounded time.
# INCLUDES adds folders of helpers shared with another layer's fuzzers.
function(kq_fuzzers PREFIX)
  if(NOT KQ_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "ROOT" "LIBS;INCLUDES" ${ARGN})
  _kq_program_per_file(exes ${PREFIX} "" ${A_ROOT} ${A_LIBS})
  foreach(exe IN LISTS exes)
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
    # A target may play a peer with the test servers (a hostile HTTP answer, for one).
    target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/testing/include ${A_INCLUDES})
    # A target may read the build's asset bundle (records that outside data names).
    target_compile_definitions(${exe} PRIVATE KQ_BUILD_DIR="${CMAKE_BINARY_DIR}")
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endforeach()
endfunction()
