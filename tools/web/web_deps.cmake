# The browser build's libraries, built by tools/web/build_deps.sh into BALLAST_WEB_DEPS, under the
# names the desktop build finds them by.
if(DEFINED ENV{BALLAST_WEB_DEPS})
  set(default_deps "$ENV{BALLAST_WEB_DEPS}")
else()
  set(default_deps "$ENV{HOME}/.cache/ballast-web/deps")
endif()
set(BALLAST_WEB_DEPS "${default_deps}" CACHE PATH "Libraries built for the browser")
unset(default_deps)
if(NOT EXISTS "${BALLAST_WEB_DEPS}/.built-v2")
  message(FATAL_ERROR "no browser libraries in ${BALLAST_WEB_DEPS}: run tools/web/build_deps.sh first")
endif()
set(dep "${BALLAST_WEB_DEPS}")

set(BULLET_INCLUDE_DIRS "${dep}/include/bullet")
set(BULLET_LIBRARIES "${dep}/lib/libBulletDynamics.a" "${dep}/lib/libBulletCollision.a" "${dep}/lib/libLinearMath.a")

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE "${dep}/include")
target_link_libraries(SQLite::SQLite3 INTERFACE "${dep}/lib/libsqlite3.a")

add_library(Freetype::Freetype INTERFACE IMPORTED)
target_include_directories(Freetype::Freetype INTERFACE "${dep}/include/freetype2")
target_link_libraries(Freetype::Freetype INTERFACE "${dep}/lib/libfreetype.a")

# SDL2 as <SDL.h>: its own headers come before emscripten's old ones.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${dep}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE "${dep}/lib/libSDL2.a")

# Header-only pieces of the system taken as they are: glm, and the GL entry points' types for the renderer
# (the system's whole include folder would shadow emscripten's C library).
set(inc "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${inc}/GL")
file(CREATE_LINK /usr/include/glm "${inc}/glm" SYMBOLIC)
file(CREATE_LINK /usr/include/GL/glcorearb.h "${inc}/GL/glcorearb.h" SYMBOLIC)
include_directories(SYSTEM "${inc}")
unset(inc)

# WebGL2 is the GL.
add_library(OpenGL::GL INTERFACE IMPORTED)
target_link_options(OpenGL::GL INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

add_library(Threads::Threads INTERFACE IMPORTED)

# Debian's stb is a shared library; the page compiles the two readers and writers it uses.
file(WRITE "${CMAKE_BINARY_DIR}/stb_impl.c"
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(stb STATIC "${CMAKE_BINARY_DIR}/stb_impl.c")
target_include_directories(stb SYSTEM PRIVATE /usr/include/stb)
unset(dep)
