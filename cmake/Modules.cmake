# Warnings every target of ours is built with.
add_library(pr_warnings INTERFACE)
target_compile_options(pr_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
                       $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
# GCC 12 reports -Wrestrict inside libstdc++ for `"literal" + std::string` in optimised
# builds (GCC bug 105651); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pr_warnings INTERFACE -Wno-restrict)
endif()

if(PEDALRUSH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# One source tree, two platforms: Browser*.cpp are the browser's backends, built only by
# emscripten; the files they replace (listed here) are built only natively.
set(pr_native_only_sources platform/net/CurlHttpClient.cpp platform/net/CurlTransfer.cpp
                           platform/net/MainLoopCurlHttpClient.cpp platform/net/PlatformHttpClient.cpp
                           platform/net/UrlPolicy.cpp platform/store/PersistentFiles.cpp)
function(pr_keep_platform_sources list_name)
  set(kept "")
  foreach(file IN LISTS ${list_name})
    get_filename_component(base ${file} NAME)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${file})
    if(EMSCRIPTEN)
      if(relative IN_LIST pr_native_only_sources)
        continue()
      endif()
    elseif(base MATCHES "^Browser")
      continue()
    endif()
    list(APPEND kept ${file})
  endforeach()
  set(${list_name} ${kept} PARENT_SCOPE)
endfunction()

# pedalrush_module(NAME DIR [RECURSE] [ONLY SUBDIR...] [TESTS_FROM SUBDIR...] [NO_TESTS] DEPS ...)
# Builds src/DIR into the static library NAME (an interface library while the folder has
# no sources yet) and, when tests are on, tests/DIR into the gtest program NAME_tests.
# ONLY limits a recursive module to the named subfolders of DIR; TESTS_FROM takes the
# tests of other subfolders than ONLY names, NO_TESTS none (a higher module runs them).
function(pedalrush_module name dir)
  cmake_parse_arguments(ARG "RECURSE;NO_TESTS" "" "DEPS;ONLY;TESTS_FROM" ${ARGN})
  if(ARG_ONLY)
    set(sources "")
    set(tests "")
    foreach(sub IN LISTS ARG_ONLY)
      file(GLOB_RECURSE sub_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/${sub}/*.cpp)
      file(GLOB_RECURSE sub_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/${sub}/*.cpp)
      list(APPEND sources ${sub_sources})
      list(APPEND tests ${sub_tests})
    endforeach()
    if(ARG_TESTS_FROM)
      set(tests "")
      foreach(sub IN LISTS ARG_TESTS_FROM)
        file(GLOB_RECURSE sub_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/${sub}/*.cpp)
        list(APPEND tests ${sub_tests})
      endforeach()
    endif()
  elseif(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  endif()
  pr_keep_platform_sources(sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE pr_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_NO_TESTS)
    set(tests "")
  endif()
  if(PEDALRUSH_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${name} pr_test_support GTest::gtest GTest::gmock GTest::gtest_main pr_warnings)
    gtest_discover_tests(${name}_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "PEDALRUSH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# pedalrush_game_layer(TARGET FOLDER [ALLOWED FOLDER...])
# Before TARGET builds, checks that src/game/FOLDER includes no game folder but itself and
# the ALLOWED ones below it; an include running the wrong way stops the build, naming it.
function(pedalrush_game_layer target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/game/${folder}/*.h
       ${PROJECT_SOURCE_DIR}/src/game/${folder}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers/${folder}.checked)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DALLOWED=${ARGN}" -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                             -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckGameIncludes.cmake
                     DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckGameIncludes.cmake
                     COMMENT "Checking the includes of game/${folder}" VERBATIM)
  add_custom_target(${target}_${folder}_layer DEPENDS ${stamp})
  add_dependencies(${target} ${target}_${folder}_layer)
endfunction()
