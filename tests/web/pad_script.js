// A gamepad for the web scenarios (never part of a normal page load), put into
// the page before its own scripts: navigator.getGamepads reports it as the
// browser reports a standard-mapping pad, and plugging it in or out sends the
// window the events a browser sends. window.__cvPad plugs, unplugs and
// presses it.
// eslint-disable-next-line no-unused-vars
function CvPad() {
  "use strict";
  const kButtons = 17;
  const pad = {
    id: "Scripted gamepad (STANDARD GAMEPAD)",
    index: 0,
    mapping: "standard",
    connected: false,
    timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: kButtons }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  Navigator.prototype.getGamepads = function () { return [pad.connected ? pad : null, null, null, null]; };
  function tell(type) {
    const event = new Event(type);
    event.gamepad = pad;
    window.dispatchEvent(event);
  }
  function set(button, down) {
    pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
    pad.timestamp = performance.now();
  }
  window.__cvPad = {
    plug: () => { pad.connected = true; pad.timestamp = performance.now(); tell("gamepadconnected"); },
    unplug: () => { pad.connected = false; tell("gamepaddisconnected"); },
    down: (button) => set(button, true),
    up: (button) => set(button, false),
  };
}
