/* Force-included into raylib's web build. raylib's web back end calls two
   functions of GLFW 3.3 that emscripten's GLFW (3.2) lacks; they serve only a
   resizable window and HiDPI scaling, which the page handles itself, so here
   they do nothing. */
#define glfwSetWindowAttrib(window, attrib, value) ((void)(window), (void)(attrib), (void)(value))
#define glfwSetWindowContentScaleCallback(window, callback) ((void)(window), (void)(callback))
