// Compares a frame drawn in the browser with the desktop's picture of it.
// The two rasterisers (Chromium's SwiftShader, Mesa's llvmpipe) round blends
// by a step or two now and then, and put a pixel on one side or the other of
// a shape's edge: there each picture's colour is still found right beside the
// pixel in the other picture. What a player would see as different (another
// letter, a text cut off, a shape elsewhere) brings colours that the other
// picture has nowhere near. So a pixel counts when it differs by more than
// `kRounding` in a channel, its colour in one picture is found in neither of
// its eight neighbours nor itself in the other (within `kRounding`), and a
// neighbour counts so too: a lone such pixel is a corner where two edges met
// a little differently.
//   node frame_compare.mjs WANT GOT WHERE   prints "COUNTED DIFFERING MAX" and
//   writes WHERE, a picture of the counted pixels (white) and the other
//   differing ones (grey)
import { execFileSync } from "node:child_process";

const kRounding = 2;  // of 255: blends rounded the other way

function rgb(file) {
  const size = execFileSync("convert", [file, "-format", "%w %h", "info:"]).toString().split(" ").map(Number);
  const data = execFileSync("convert", [file, "-depth", "8", "rgb:-"], { maxBuffer: 1 << 26 });
  return { width: size[0], height: size[1], data };
}

export function compare(want, got) {
  if (want.width !== got.width || want.height !== got.height) return null;
  const { width, height } = want;
  const near = (a, i, b, j) => {
    for (let c = 0; c < 3; c++) if (Math.abs(a.data[i * 3 + c] - b.data[j * 3 + c]) > kRounding) return false;
    return true;
  };
  // Whether the colour of picture `a` at (x, y) is found at or beside (x, y) in `b`.
  const foundBeside = (a, b, x, y) => {
    for (let ny = Math.max(0, y - 1); ny <= Math.min(height - 1, y + 1); ny++)
      for (let nx = Math.max(0, x - 1); nx <= Math.min(width - 1, x + 1); nx++)
        if (near(a, y * width + x, b, ny * width + nx)) return true;
    return false;
  };
  const unexplained = new Uint8Array(width * height);
  let differing = 0, max = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = y * width + x;
      let m = 0;
      for (let c = 0; c < 3; c++) m = Math.max(m, Math.abs(want.data[i * 3 + c] - got.data[i * 3 + c]));
      if (m === 0) continue;
      differing++;
      max = Math.max(max, m);
      if (m > kRounding && !(foundBeside(want, got, x, y) && foundBeside(got, want, x, y))) unexplained[i] = 1;
    }
  }
  const where = new Uint8Array(width * height);
  let counted = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = y * width + x;
      if (!unexplained[i]) {
        if (want.data[i * 3] !== got.data[i * 3] || want.data[i * 3 + 1] !== got.data[i * 3 + 1] ||
            want.data[i * 3 + 2] !== got.data[i * 3 + 2]) where[i] = 96;
        continue;
      }
      let neighbour = false;
      for (let ny = Math.max(0, y - 1); ny <= Math.min(height - 1, y + 1) && !neighbour; ny++)
        for (let nx = Math.max(0, x - 1); nx <= Math.min(width - 1, x + 1); nx++)
          if ((nx !== x || ny !== y) && unexplained[ny * width + nx]) { neighbour = true; break; }
      if (neighbour) { counted++; where[i] = 255; } else where[i] = 160;
    }
  }
  return { counted, differing, max, where, width, height };
}

if (process.argv[1] && process.argv[1].endsWith("frame_compare.mjs")) {
  const [wantFile, gotFile, whereFile] = process.argv.slice(2);
  const r = compare(rgb(wantFile), rgb(gotFile));
  if (!r) { console.log("size differs"); process.exit(2); }
  execFileSync("convert", ["-size", `${r.width}x${r.height}`, "-depth", "8", "gray:-", whereFile], { input: r.where });
  console.log(`${r.counted} ${r.differing} ${r.max}`);
}
