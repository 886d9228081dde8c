// The frame comparison on made-up frames: what the two rasterisers do to the
// same picture passes, what a player would see as different does not.
import assert from "node:assert/strict";
import test from "node:test";
import { compare } from "./frame_compare.mjs";

const W = 64, H = 48;
function frame(paint) {
  const data = Buffer.alloc(W * H * 3);
  paint((x, y, r, g, b) => { const i = (y * W + x) * 3; data[i] = r; data[i + 1] = g; data[i + 2] = b; });
  return { width: W, height: H, data };
}
function rect(set, x0, y0, w, h, c) {
  for (let y = y0; y < y0 + h; y++) for (let x = x0; x < x0 + w; x++) set(x, y, ...c);
}
const grey = [120, 120, 120], white = [255, 255, 255];
// A grey block whose right side slants out as a staircase.
const block = (set, slant = 0) => {
  rect(set, 10, 10, 30, 20, grey);
  for (let y = 10; y < 30; y++) rect(set, 40, y, Math.floor((y - 10) / 2) + slant, 1, grey);
};
const base = frame((set) => block(set));

const red = [200, 50, 50];
const cases = [
  { name: "the same frame", frame: base, seen: false },
  { name: "every blend rounded one or two steps the other way",
    frame: frame((set) => { rect(set, 0, 0, W, H, [2, 1, 2]); block(set); rect(set, 10, 10, 30, 20, [122, 119, 121]); }),
    seen: false },
  { name: "a shape's edge one pixel further out",
    frame: frame((set) => { block(set); rect(set, 10, 9, 30, 1, grey); }), seen: false },
  { name: "a slanted edge's staircase one pixel further out",
    frame: frame((set) => block(set, 1)), seen: false },
  { name: "a lone pixel where two edges met differently",
    frame: frame((set) => { block(set); set(39, 30, ...red); }), seen: false },
  { name: "the bottom bar of an E gone, one pixel high: E becomes F",
    frame: frame((set) => { block(set); rect(set, 50, 40, 5, 1, white); }), seen: true },
  { name: "a text cut off",
    frame: frame((set) => { block(set); rect(set, 10, 20, 30, 10, [0, 0, 0]); }), seen: true },
  { name: "a shape drawn in another colour",
    frame: frame((set) => { block(set); rect(set, 10, 10, 30, 20, red); }), seen: true },
];
for (const c of cases) {
  test(c.name, () => assert.equal(compare(base, c.frame).counted > 0, c.seen));
}
test("frames of different sizes are not compared", () => {
  assert.equal(compare(base, { width: W + 1, height: H, data: Buffer.alloc((W + 1) * H * 3) }), null);
});
