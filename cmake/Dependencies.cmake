# Every outside library comes from Debian's archive (scripts/setup; Bullet preferably built
# from its Debian source package by scripts/bullet); each gets one pr:: alias so the module
# list reads the same whatever the package calls itself.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(glm REQUIRED)
add_library(pr::glm INTERFACE IMPORTED)
target_link_libraries(pr::glm INTERFACE glm::glm)
target_compile_definitions(pr::glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

find_package(spdlog REQUIRED)
add_library(pr::spdlog INTERFACE IMPORTED)
target_link_libraries(pr::spdlog INTERFACE spdlog::spdlog Threads::Threads)

find_package(nlohmann_json REQUIRED)
add_library(pr::json INTERFACE IMPORTED)
target_link_libraries(pr::json INTERFACE nlohmann_json::nlohmann_json)

# Bullet: the static libraries scripts/bullet builds from Debian's source package when they
# are there (the physics steps faster), else Debian's shared ones, with the same results.
set(PEDALRUSH_BULLET_PREFIX ${PROJECT_SOURCE_DIR}/build-deps/bullet/prefix CACHE PATH
    "Where scripts/bullet installed the static Bullet libraries")
add_library(pr::bullet INTERFACE IMPORTED)
set(pr_bullet_lib ${PEDALRUSH_BULLET_PREFIX}/lib)
if(EXISTS ${pr_bullet_lib}/libBulletDynamics.a)
  message(STATUS "Bullet: static, from ${PEDALRUSH_BULLET_PREFIX}")
  target_include_directories(pr::bullet SYSTEM INTERFACE ${PEDALRUSH_BULLET_PREFIX}/include/bullet)
  target_link_libraries(pr::bullet INTERFACE ${pr_bullet_lib}/libBulletDynamics.a
                        ${pr_bullet_lib}/libBulletCollision.a ${pr_bullet_lib}/libLinearMath.a)
else()
  message(STATUS "Bullet: Debian's shared libraries (scripts/bullet builds the faster static ones)")
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
  target_link_libraries(pr::bullet INTERFACE PkgConfig::BULLET)
endif()

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
add_library(pr::sdl2 INTERFACE IMPORTED)
target_link_libraries(pr::sdl2 INTERFACE PkgConfig::SDL2)

pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
add_library(pr::sdl2_mixer INTERFACE IMPORTED)
target_link_libraries(pr::sdl2_mixer INTERFACE PkgConfig::SDL2_MIXER)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
add_library(pr::gles INTERFACE IMPORTED)
target_link_libraries(pr::gles INTERFACE PkgConfig::GLES)

add_library(pr::stb INTERFACE IMPORTED)
target_include_directories(pr::stb INTERFACE /usr/include/stb)

find_package(SQLite3 REQUIRED)
add_library(pr::sqlite3 INTERFACE IMPORTED)
target_link_libraries(pr::sqlite3 INTERFACE SQLite::SQLite3)

find_package(CURL REQUIRED)
add_library(pr::curl INTERFACE IMPORTED)
target_link_libraries(pr::curl INTERFACE CURL::libcurl)

find_package(CLI11 REQUIRED)
add_library(pr::cli11 INTERFACE IMPORTED)
target_link_libraries(pr::cli11 INTERFACE CLI11::CLI11)

if(PEDALRUSH_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_library(pr::httplib INTERFACE IMPORTED)
  target_include_directories(pr::httplib INTERFACE /usr/include)
  target_link_libraries(pr::httplib INTERFACE Threads::Threads)
endif()
if(PEDALRUSH_BENCH)
  find_package(benchmark REQUIRED)
endif()
