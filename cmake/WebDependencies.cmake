# The browser build's libraries (scripts/web): SDL2, SDL_mixer, Bullet and SQLite built by
# emscripten from Debian's source packages into PEDALRUSH_WEB_PREFIX; the header-only
# libraries straight from their Debian packages. Each gets the same pr:: alias as natively.
set(PEDALRUSH_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the browser builds of the libraries")
if(NOT PEDALRUSH_WEB_PREFIX)
  message(FATAL_ERROR "the web build needs -DPEDALRUSH_WEB_PREFIX (run scripts/web)")
endif()

# /usr/include as a whole would shadow emscripten's own C library, so the header-only
# packages are reached through a folder of links to just their own directories.
set(pr_web_headers ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${pr_web_headers})
foreach(dir glm nlohmann CLI spdlog fmt stb)
  if(NOT EXISTS ${pr_web_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${pr_web_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

# No worker threads in the browser: the code that would start one runs its work as
# main-loop tasks instead (PEDALRUSH_NO_THREADS).
add_library(Threads::Threads INTERFACE IMPORTED)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
add_compile_definitions(PEDALRUSH_NO_THREADS=1)

function(pr_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS} ${ARG_OPTIONS})
  target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
endfunction()

set(pr_lib ${PEDALRUSH_WEB_PREFIX}/lib)
pr_web_library(pr::glm INCLUDES ${pr_web_headers} DEFINES GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
pr_web_library(pr::spdlog INCLUDES ${pr_web_headers} DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
pr_web_library(pr::json INCLUDES ${pr_web_headers})
pr_web_library(pr::cli11 INCLUDES ${pr_web_headers})
pr_web_library(pr::stb INCLUDES ${pr_web_headers} /usr/include/stb)
pr_web_library(pr::bullet INCLUDES ${PEDALRUSH_WEB_PREFIX}/include/bullet
               LIBS ${pr_lib}/libBulletDynamics.a ${pr_lib}/libBulletCollision.a ${pr_lib}/libLinearMath.a)
pr_web_library(pr::sdl2 INCLUDES ${PEDALRUSH_WEB_PREFIX}/include/SDL2 ${PEDALRUSH_WEB_PREFIX}/include
               LIBS ${pr_lib}/libSDL2.a)
pr_web_library(pr::sdl2_mixer INCLUDES ${PEDALRUSH_WEB_PREFIX}/include/SDL2 LIBS ${pr_lib}/libSDL2_mixer.a pr::sdl2)
pr_web_library(pr::gles OPTIONS "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2")
pr_web_library(pr::sqlite3 INCLUDES ${PEDALRUSH_WEB_PREFIX}/include LIBS ${pr_lib}/libsqlite3.a)
# The browser talks HTTP through fetch, not curl.
pr_web_library(pr::curl OPTIONS "-sFETCH=1")

# The game reports failures by exception in places (a bad level file, an unreadable store),
# so the browser build keeps C++ exceptions working rather than aborting on the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
