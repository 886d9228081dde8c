// Drives Debian's Chromium, headless, for the web scenarios and measurements:
// one command a line on standard input, one answer a line on standard output
// ("ok [RESULT]" or "fail REASON"). Started by weblib.sh; see there for the
// commands as the scenarios use them.
//   node driver.mjs PROFILE_DIR [CHROMIUM FLAGS...]
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const probeSource = fs.readFileSync(path.join(here, "page_probe.js"), "utf8");
const [profile, ...extraFlags] = process.argv.slice(2);
const chromium = process.env.CV_CHROMIUM || "/usr/lib/chromium/chromium";

// Software rendering through SwiftShader, as on a machine without a GPU; no
// sandbox (the tests run as root); nothing fetched from anywhere.
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  defaultViewport: { width: 800, height: 600 },
  args: [
    "--no-sandbox", "--use-angle=swiftshader", "--use-gl=angle", "--enable-unsafe-swiftshader",
    "--window-size=800,600", "--no-first-run", "--no-default-browser-check", "--disable-sync",
    "--disable-background-networking", "--disable-component-update", "--disable-default-apps",
    ...extraFlags,
  ],
});

let page = null;
let other = null;         // a second tab, brought to the front to hide the game's
let problems = [];        // console errors, page errors, failed requests
let emulation = null;     // the device the next pages open on (emulate), or a desktop window
let touchSession = null;  // { page, cdp }: the DevTools session the page's touches go through
let holding = [];         // parts of addresses whose requests wait for "release"
let held = [];            // the requests waiting
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function open(url, stepped, withoutScript) {
  problems = [];
  const fresh = await browser.newPage();
  if (withoutScript) await fresh.setJavaScriptEnabled(false);
  // Only the game's tab (and the one that hides it): the previous one and the
  // blank one a browser starts with go.
  for (const p of await browser.pages()) if (p !== fresh && p !== other) await p.close();
  page = fresh;
  page.on("console", (m) => { if (m.type() === "error") problems.push("console: " + m.text()); });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  page.on("requestfailed", (r) => problems.push("request failed: " + r.url() + " " + (r.failure() || {}).errorText));
  page.on("response", (r) => { if (r.status() >= 400) problems.push("HTTP " + r.status() + ": " + r.url()); });
  // The page asks nothing of any host but the one that serves it.
  page.on("request", (r) => {
    const u = new URL(r.url());
    if (/^(https?|wss?):$/.test(u.protocol) && u.hostname !== "127.0.0.1") problems.push("request to another host: " + r.url());
  });
  if (holding.length) {
    await page.setRequestInterception(true);
    page.on("request", (r) => {
      if (holding.some((part) => r.url().includes(part))) held.push(r);
      else r.continue();
    });
  }
  await page.evaluateOnNewDocument(probeSource + "\nCvProbe(" + JSON.stringify(stepped || {}) + ");");
  if (emulation) await page.setViewport(emulation);
  await page.goto(url, { waitUntil: "load" });
}

// Waits until the stepped session has run its last frame, then writes the
// frames it read back as OUTDIR/frame-N.ppm.
async function finishStepped(outdir, limitSeconds) {
  const last = await page.evaluate(() => window.__cvProbe.last);
  const until = Date.now() + limitSeconds * 1000;
  for (;;) {
    const frame = await page.evaluate(() => window.__cvProbe.frame);
    if (frame >= last) break;
    if (Date.now() > until) throw new Error("the session stopped at frame " + frame + " of " + last);
    await sleep(200);
  }
  fs.mkdirSync(outdir, { recursive: true });
  const numbers = await page.evaluate(() => Object.keys(window.__cvProbe.dumps));
  for (const n of numbers) {
    const d = await page.evaluate((k) => window.__cvProbe.dumps[k], n);
    const header = Buffer.from(`P6 ${d.width} ${d.height} 255\n`);
    fs.writeFileSync(path.join(outdir, `frame-${n}.ppm`), Buffer.concat([header, Buffer.from(d.rgb, "base64")]));
  }
  return numbers.join(",");
}

// Waits until the page has shown `n` more frames, or 10 s have passed.
async function framesPass(n) {
  const shown = () => page.evaluate(() => window.__cvProbe.framesShown);
  const until = (await shown()) + n;
  const limit = Date.now() + 10000;
  while ((await shown()) < until && Date.now() < limit) await sleep(20);
}

const commands = {
  // open URL: a fresh tab on the page, probed.
  open: async (url) => { await open(url, null); },
  // open-without-script URL: the page as a browser with JavaScript turned off shows it.
  "open-without-script": async (url) => { await open(url, null, true); },
  // display SELECTOR: how the element is displayed ("none", "block", ...), or
  // "absent"; read through DevTools, so that it works with JavaScript off.
  display: async (selector) => {
    const session = await page.target().createCDPSession();
    try {
      await session.send("DOM.enable");
      await session.send("CSS.enable");
      const { root } = await session.send("DOM.getDocument", { depth: -1 });
      const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector });
      if (!nodeId) return "absent";
      const { computedStyle } = await session.send("CSS.getComputedStyleForNode", { nodeId });
      return (computedStyle.find((p) => p.name === "display") || {}).value || "";
    } finally {
      await session.detach();
    }
  },
  // open-without-wasm URL: the page in a browser that has no WebAssembly.
  "open-without-wasm": async (url) => {
    problems = [];
    const fresh = await browser.newPage();
    for (const p of await browser.pages()) if (p !== fresh && p !== other) await p.close();
    page = fresh;
    page.on("pageerror", (e) => problems.push("page error: " + e.message));
    await page.evaluateOnNewDocument("delete window.WebAssembly;");
    await page.goto(url, { waitUntil: "load" });
  },

  // stepped URL KEYS DUMPS LAST: the page on the stepped clock (page_probe.js).
  stepped: (url, keys, dumps, last) => open(url, { stepped: true, keys, dumps, last: Number(last) }),
  // finish OUTDIR [LIMIT]: waits out the stepped session, writes its frames.
  finish: (outdir, limit) => finishStepped(outdir, Number(limit || 600)),
  // key NAME [HOLD_MS]: a key pressed as a player presses it, held (default
  // 150 ms) and then left up, each for at least two frames of the game, so
  // that a frame sees it go down and another sees it go up before it is
  // pressed again, however slow the frames.
  key: async (name, hold) => {
    await page.keyboard.down(name);
    await Promise.all([sleep(Number(hold || 150)), framesPass(2)]);
    await page.keyboard.up(name);
    await Promise.all([sleep(Number(hold || 150)), framesPass(2)]);
  },
  // frames-pass N: waits until the page has shown N more frames (10 s at most).
  "frames-pass": (n) => framesPass(Number(n)),
  down: (name) => page.keyboard.down(name),
  up: (name) => page.keyboard.up(name),
  click: (selector) => page.click(selector),
  // On an emulated device the shot is taken as the screen stands: capturing
  // beyond the viewport would resize it for a moment, and a finger held on
  // the screen would then move.
  shot: async (file) => { await page.screenshot(emulation ? { path: file, captureBeyondViewport: false } : { path: file }); },
  eval: async (...words) => JSON.stringify(await page.evaluate(words.join(" "))),
  level: async (seconds) => String(await page.evaluate((s) => window.__cvProbe.level(s), Number(seconds))),
  // hide / show: another tab in front of the game's, then the game's again.
  hide: async () => {
    if (!other) other = await browser.newPage();
    await other.bringToFront();
  },
  show: async () => { await page.bringToFront(); },
  viewport: async (w, h) => { await page.setViewport({ width: Number(w), height: Number(h) }); },
  problems: async () => JSON.stringify(problems),
  // cpu: every browser process with its kind and CPU seconds so far.
  cpu: async () => {
    const session = await browser.target().createCDPSession();
    const info = await session.send("SystemInfo.getProcessInfo");
    await session.detach();
    return JSON.stringify(info.processInfo.map((p) => ({ type: p.type, pid: p.id, cpu: p.cpuTime })));
  },
  sleep: (ms) => sleep(Number(ms)),
  // first-frame LIMIT: ms from the page's opening to its first frame shown.
  "first-frame": async (limit) => {
    const until = Date.now() + Number(limit || 30) * 1000;
    for (;;) {
      const ms = await page.evaluate(() =>
        window.__cvProbe.firstShownAt === null ? null : window.__cvProbe.firstShownAt - performance.timeOrigin);
      if (ms !== null) return String(Math.round(ms));
      if (Date.now() > until) throw new Error("no frame shown within " + limit + " s");
      await sleep(50);
    }
  },
  // measure SECONDS [MOVE]: frames shown per second over SECONDS and the CPU
  // seconds each browser process used meanwhile; with MOVE 1 the ship runs
  // left and right (1.5 s each way) all the while.
  measure: async (seconds, move) => {
    const cpu = async () => JSON.parse(await commands.cpu());
    const shown = () => page.evaluate(() => window.__cvProbe.framesShown);
    const [c0, f0, t0] = [await cpu(), await shown(), Date.now()];
    const end = t0 + Number(seconds) * 1000;
    while (Date.now() < end) {
      if (Number(move)) {
        for (const k of ["ArrowLeft", "ArrowRight"]) {
          await page.keyboard.down(k);
          await sleep(Math.max(0, Math.min(1500, end - Date.now())));
          await page.keyboard.up(k);
        }
      } else await sleep(Math.min(200, end - Date.now()));
    }
    const [c1, f1, t1] = [await cpu(), await shown(), Date.now()];
    const processes = c1.map((p) => {
      const before = c0.find((q) => q.pid === p.pid);
      return { type: p.type, pid: p.pid, cpu: p.cpu - (before ? before.cpu : 0) };
    });
    return JSON.stringify({ seconds: (t1 - t0) / 1000, frames: f1 - f0, processes });
  },
  // ---- Phones, tablets and gamepads ----
  // emulate W H RATIO [mobile]: this page and the next ones on a screen of W
  // by H points at RATIO pixels a point; "mobile" makes it a phone with a
  // touch screen (puppeteer's isMobile and hasTouch).
  emulate: async (w, h, ratio, kind) => {
    const mobile = kind === "mobile";
    emulation = { width: Number(w), height: Number(h), deviceScaleFactor: Number(ratio), isMobile: mobile, hasTouch: mobile };
    if (page) await page.setViewport(emulation);
  },
  // touch TYPE [ID:X:Y]...: one touch event of the screen (touchStart,
  // touchMove, touchEnd, touchCancel) with the fingers still on it, at X, Y
  // points of the page, as the browser's own touch input makes it.
  touch: async (type, ...points) => {
    // One session for the page's touches: a touch begun in one ends in it.
    if (!touchSession || touchSession.page !== page) {
      touchSession = { page, cdp: await page.target().createCDPSession() };
    }
    const touchPoints = points.map((p) => {
      const [id, x, y] = p.split(":").map(Number);
      return { id, x, y, radiusX: 8, radiusY: 8, force: 1 };
    });
    await touchSession.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  },
  // pad plug | unplug | down BUTTON | up BUTTON | press BUTTON: the page
  // probe's gamepad (standard mapping: 0 A, 1 B, 9 Start, 12 to 15 the
  // D-pad's up, down, left, right); a press is held as a key press is.
  pad: async (what, button) => {
    const act = (w, b) => page.evaluate((w2, b2) => {
      const p = window.__cvProbe;
      if (w2 === "plug") p.connectGamepad();
      else if (w2 === "unplug") p.disconnectGamepad();
      else p.gamepadButton(b2, w2 === "down");
    }, w, Number(b));
    if (what !== "press") return act(what, button);
    await act("down", button);
    await Promise.all([sleep(150), framesPass(2)]);
    await act("up", button);
    await Promise.all([sleep(150), framesPass(2)]);
  },
  // hold PART: the next page's requests whose address contains PART wait,
  // as on a slow connection, until "release PART" (or "release", all) lets them go.
  hold: async (part) => { holding.push(part); },
  release: async (part) => {
    const goes = (r) => part === undefined || r.url().includes(part);
    holding = part === undefined ? [] : holding.filter((p) => p !== part);
    const going = held.filter(goes);
    held = held.filter((r) => !goes(r));
    for (const r of going) await r.continue();
  },
  // frames: frames shown so far (for the log of a failed check).
  frames: async () => String(await page.evaluate(() => window.__cvProbe.framesShown)),
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  const [name, ...args] = line.trim().split(/\s+/);
  if (!name) continue;
  if (name === "quit") break;
  try {
    if (!commands[name]) throw new Error("no such command: " + name);
    const result = await commands[name](...args);
    process.stdout.write("ok" + (result === undefined ? "" : " " + result) + "\n");
  } catch (e) {
    process.stdout.write("fail " + String(e.message || e).replace(/\s+/g, " ") + "\n");
  }
}
await browser.close();
