// The page sizes the canvas and takes it in and out of fullscreen itself.
// emscripten's GLFW would turn a window of the screen's size into fullscreen,
// and any other size out of it: here a new size only resizes the canvas's
// pixels and tells raylib.
mergeInto(LibraryManager.library, {
  glfwSetWindowSize__deps: ['$GLFW', '$Browser'],
  glfwSetWindowSize: function(winid, width, height) {
    var win = GLFW.WindowFromId(winid);
    if (!win) return;
    Browser.setCanvasSize(width, height, true);
    win.width = width;
    win.height = height;
    if (win.windowSizeFunc) {{{ makeDynCall('viii', 'win.windowSizeFunc') }}}(win.id, width, height);
  },
});
