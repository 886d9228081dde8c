// The page's part in playing by touch (built into index.js ahead of the game):
// the canvas's touches go to the game finger by finger, the browser's own
// touch gestures (scrolling, zooming) stay off the canvas, the first touch asks for fullscreen where the browser allows it and
// turns a phone to landscape where it can (the page itself shows a phone held
// upright a hint to turn it), and the web app manifest lets "Add to Home
// Screen" open the game like an app.
(function () {
  "use strict";
  if (typeof document === "undefined") return;
  const canvas = document.getElementById("canvas");
  if (!canvas) return;
  canvas.style.touchAction = "none";
  document.documentElement.style.overscrollBehavior = "none";

  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.appendChild(manifest);

  // The first touch that ends on the canvas: fullscreen (a user gesture is
  // needed for it), then landscape where the browser lets a page lock it.
  let asked = false;
  function askFullscreen() {
    document.body.classList.add("touched");
    if (asked) return;
    asked = true;
    const root = document.documentElement;
    if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: "hide" }).then(function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function () {});
    }, function () {});
  }
  canvas.addEventListener("touchend", askFullscreen, { passive: true });

  // Each finger that came down, moved, lifted or was cancelled, at its place
  // in the canvas's own pixels. The browser makes no mouse clicks of them
  // where it lets the page say so (a touch it has made uncancellable cannot be).
  const phases = { touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 2 };
  function onTouch(event) {
    if (event.cancelable) event.preventDefault();
    if (!window.Module || !Module.calledRun || !Module._Web_Finger) return;
    const box = canvas.getBoundingClientRect();
    const sx = box.width > 0 ? canvas.width / box.width : 1;
    const sy = box.height > 0 ? canvas.height / box.height : 1;
    for (const touch of event.changedTouches) {
      Module._Web_Finger(phases[event.type], touch.identifier, (touch.clientX - box.left) * sx, (touch.clientY - box.top) * sy);
    }
  }
  for (const type of Object.keys(phases)) canvas.addEventListener(type, onTouch, { passive: false });
})();
