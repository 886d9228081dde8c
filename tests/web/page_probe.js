// What the tests put into the game's page before its own scripts run (never
// part of a normal page load). Always: a count of the frames the page shows,
// the autoplay rule of a browser, and a tap on the sound on its way to the
// speakers. When asked (`stepped`):
// the page's clock stands still within a browser frame and steps one game
// frame (1/30 s and a nanosecond, as the desktop's probe steps it) at each,
// keys go down and up at given frames, and given frames are read back as
// they are drawn.
// eslint-disable-next-line no-unused-vars
function CvProbe(config) {
  "use strict";
  const probe = {
    framesShown: 0,      // browser frames in which the canvas was drawn into
    firstShownAt: null,  // Date.now() of the first of them
    frame: 0,            // stepped: the game frames run so far
    dumps: {},           // stepped: frame number -> base64 RGB rows, top first
    analysers: [],
  };
  window.__cvProbe = probe;

  // ---- Frames shown: a frame counts when something was drawn to the canvas
  // itself (not to a texture) since the browser's last frame.
  let drawingToCanvas = true;
  let drawn = false;
  const gl = WebGLRenderingContext.prototype;
  const bind = gl.bindFramebuffer;
  gl.bindFramebuffer = function (target, framebuffer) {
    drawingToCanvas = framebuffer === null;
    return bind.call(this, target, framebuffer);
  };
  for (const name of ["clear", "drawArrays", "drawElements"]) {
    const draw = gl[name];
    gl[name] = function (...args) {
      if (drawingToCanvas) drawn = true;
      return draw.apply(this, args);
    };
  }
  const realFrame = window.requestAnimationFrame.bind(window);
  function countShown() {
    if (drawn) {
      drawn = false;
      probe.framesShown++;
      if (probe.firstShownAt === null) probe.firstShownAt = Date.now();
    }
    realFrame(countShown);
  }
  realFrame(countShown);

  // ---- The browser's autoplay rule, which headless Chromium does not apply
  // (its AudioContext runs at once whatever --autoplay-policy says, and the
  // page counts as activated from the start): sound starts only after the
  // player's first key press or click on the page.
  let gesture = false;
  for (const type of ["keydown", "mousedown", "pointerdown", "touchend"]) {
    window.addEventListener(type, (e) => { if (e.isTrusted) gesture = true; }, true);
  }
  const RealAudioContext = window.AudioContext;
  window.AudioContext = class extends RealAudioContext {
    constructor(...args) {
      super(...args);
      if (!gesture) super.suspend();
    }
    resume() {
      // Without a gesture a real browser leaves the promise waiting.
      return gesture ? super.resume() : new Promise(() => {});
    }
  };
  window.webkitAudioContext = window.AudioContext;

  // ---- The sound: an analyser between every node and the speakers.
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const analyser = this.context.createAnalyser();
      analyser.fftSize = 2048;
      probe.analysers.push(analyser);
      connect.call(this, analyser);
      connect.call(analyser, target);
      return target;
    }
    return connect.call(this, target, ...rest);
  };
  // RMS of what reached the speakers over `seconds`, sampled every 40 ms (one
  // analyser window is about 46 ms at 44.1 kHz): the mean square of every
  // sample seen.
  probe.level = function (seconds) {
    return new Promise((resolve) => {
      let sum = 0;
      let count = 0;
      const started = Date.now();
      const timer = setInterval(() => {
        for (const a of probe.analysers) {
          const samples = new Float32Array(a.fftSize);
          a.getFloatTimeDomainData(samples);
          for (const s of samples) sum += s * s;
          count += samples.length;
        }
        if (Date.now() - started >= seconds * 1000) {
          clearInterval(timer);
          resolve(count ? Math.sqrt(sum / count) : -1);
        }
      }, 40);
    });
  };
  probe.audioState = () =>
    ((window.miniaudio && window.miniaudio.devices) || []).filter((d) => d && d.webaudio).map((d) => d.webaudio.state);

  // ---- A gamepad as the browser's Gamepad API shows one: connected on
  // request, its standard buttons pressed and released by the test.
  const pad = {
    id: "test gamepad", index: 0, connected: true, mapping: "standard", timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  let padConnected = false;
  const getGamepads = navigator.getGamepads.bind(navigator);
  navigator.getGamepads = () => (padConnected ? [pad, null, null, null] : getGamepads());
  probe.connectGamepad = () => {
    padConnected = true;
    const event = new Event("gamepadconnected");
    Object.defineProperty(event, "gamepad", { get: () => pad });
    window.dispatchEvent(event);
  };
  // Pulled out: the browser reports no pad, and tells the page.
  probe.disconnectGamepad = () => {
    padConnected = false;
    const event = new Event("gamepaddisconnected");
    Object.defineProperty(event, "gamepad", { get: () => ({ ...pad, connected: false }) });
    window.dispatchEvent(event);
  };
  probe.gamepadButton = (index, pressed) => {
    pad.buttons[index] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
    pad.timestamp++;
  };

  if (!config.stepped) return;

  // ---- The stepped clock: frame N of the game runs in browser frame N, at
  // N steps; before the first, the clock reads 0.
  const step = 1000 / 30 + 1e-6;  // ms: one frame and one nanosecond
  performance.now = () => probe.frame * step;
  const keys = parseKeys(config.keys || "");
  const dumps = new Set(String(config.dumps || "").split(",").filter(Boolean).map(Number));
  const last = Number(config.last || 0);
  probe.last = last;
  window.requestAnimationFrame = function (callback) {
    return realFrame(() => {
      if (last && probe.frame >= last) return;  // the session is over: the game stands still
      probe.frame++;
      callback(performance.now());
      if (dumps.has(probe.frame)) probe.dumps[probe.frame] = readCanvas();
      for (const k of keys.filter((k) => k.frame === probe.frame)) pressKey(k.down, k.keyCode);
    });
  };

  // "FRAME+SCANCODE" or "FRAME-SCANCODE" (SDL scancodes), comma-separated.
  function parseKeys(script) {
    return script.split(",").filter(Boolean).map((entry) => {
      const m = /^(\d+)([+-])(\d+)$/.exec(entry.trim());
      if (!m) throw new Error("bad key script entry: " + entry);
      return { frame: Number(m[1]), down: m[2] === "+", keyCode: domKeyCode(Number(m[3])) };
    });
  }
  // The browser's key code of an SDL scancode.
  function domKeyCode(scancode) {
    if (scancode >= 4 && scancode <= 29) return 65 + scancode - 4;   // A to Z
    if (scancode >= 30 && scancode <= 38) return 49 + scancode - 30; // 1 to 9
    if (scancode >= 58 && scancode <= 69) return 112 + scancode - 58; // F1 to F12
    const named = { 39: 48, 40: 13, 41: 27, 42: 8, 79: 39, 80: 37, 81: 40, 82: 38 };
    if (scancode in named) return named[scancode];
    throw new Error("no key code for SDL scancode " + scancode);
  }
  function pressKey(down, keyCode) {
    const event = new KeyboardEvent(down ? "keydown" : "keyup", { bubbles: true, cancelable: true });
    Object.defineProperty(event, "keyCode", { get: () => keyCode });
    Object.defineProperty(event, "which", { get: () => keyCode });
    window.dispatchEvent(event);
  }
  // The canvas as drawn this frame, RGB rows from the top, base64.
  function readCanvas() {
    const canvas = document.getElementById("canvas");
    const c = canvas.getContext("webgl");
    const w = c.drawingBufferWidth;
    const h = c.drawingBufferHeight;
    const bound = c.getParameter(c.FRAMEBUFFER_BINDING);
    bind.call(c, c.FRAMEBUFFER, null);
    const rgba = new Uint8Array(w * h * 4);
    c.readPixels(0, 0, w, h, c.RGBA, c.UNSIGNED_BYTE, rgba);
    bind.call(c, c.FRAMEBUFFER, bound);
    const rgb = new Uint8Array(w * h * 3);
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        const from = ((h - 1 - y) * w + x) * 4;
        const to = (y * w + x) * 3;
        rgb[to] = rgba[from];
        rgb[to + 1] = rgba[from + 1];
        rgb[to + 2] = rgba[from + 2];
      }
    }
    let binary = "";
    for (let i = 0; i < rgb.length; i += 0x8000) binary += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return { width: w, height: h, rgb: btoa(binary) };
  }
}
