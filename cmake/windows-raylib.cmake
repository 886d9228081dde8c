# raylib for 64-bit Windows: the static library that
# `scripts/fetch_raylib.sh --windows` cross-builds with mingw-w64 from the same
# source as the Linux one, on raylib's RGFW platform (no SDL, no GLFW).
set(CV_RAYLIB_PREFIX ${CMAKE_SOURCE_DIR}/.deps/raylib/install-windows)
set(CV_RAYLIB_INCLUDE ${CV_RAYLIB_PREFIX}/include)
set(CV_RAYLIB_LIB ${CV_RAYLIB_PREFIX}/lib/libraylib.a)
if(NOT EXISTS ${CV_RAYLIB_LIB})
  message(FATAL_ERROR "No Windows raylib in ${CV_RAYLIB_PREFIX}: run scripts/fetch_raylib.sh --windows")
endif()
# Its installed package names no link libraries: RGFW draws with OpenGL
# through GDI, and raylib sets the timer's resolution through winmm.
set(CV_RAYLIB_LINK ${CV_RAYLIB_LIB} opengl32 gdi32 winmm)
message(STATUS "Using raylib from ${CV_RAYLIB_PREFIX}")
