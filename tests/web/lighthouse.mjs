// Lighthouse's mobile audit (its default profile: a phone on slow 4G with
// the CPU slowed four times, simulated) of one page, in Debian's Chromium on
// software rendering. Prints one line of JSON: the four category scores, the
// timings, the bytes sent and the longest main-thread tasks.
//   node lighthouse.mjs URL [REPORT.json]
import fs from "node:fs";
import lighthouse from "lighthouse";
import puppeteer from "puppeteer-core";

const [url, reportFile] = process.argv.slice(2);
const browser = await puppeteer.launch({
  executablePath: process.env.CV_CHROMIUM || "/usr/lib/chromium/chromium",
  headless: true,
  args: [
    "--no-sandbox", "--use-angle=swiftshader", "--use-gl=angle", "--enable-unsafe-swiftshader",
    "--no-first-run", "--no-default-browser-check", "--disable-sync",
    "--disable-background-networking", "--disable-component-update", "--disable-default-apps",
  ],
});
try {
  const page = await browser.newPage();
  const result = await lighthouse(url, {
    output: "json", logLevel: "error",
    onlyCategories: ["performance", "accessibility", "best-practices", "seo"],
  }, undefined, page);
  const lhr = result.lhr;
  if (reportFile) fs.writeFileSync(reportFile, result.report);
  const audit = (id) => lhr.audits[id] || {};
  const items = (id) => ((audit(id).details || {}).items || []);
  const bytes = {};
  for (const r of items("network-requests")) {
    if (r.url.startsWith("blob:")) continue;  // the page's own copy of the script, not sent
    bytes[new URL(r.url).pathname.replace(/^\//, "") || "index.html"] = { sent: r.transferSize, size: r.resourceSize };
  }
  const longTasks = items("long-tasks").map((t) => Math.round(t.duration)).sort((a, b) => b - a);
  const score = (id) => (lhr.categories[id] ? lhr.categories[id].score : null);
  console.log(JSON.stringify({
    performance: score("performance"),
    accessibility: score("accessibility"),
    bestPractices: score("best-practices"),
    seo: score("seo"),
    firstContentfulPaintMs: Math.round(audit("first-contentful-paint").numericValue),
    largestContentfulPaintMs: Math.round(audit("largest-contentful-paint").numericValue),
    interactiveMs: Math.round(audit("interactive").numericValue),
    totalBlockingTimeMs: Math.round(audit("total-blocking-time").numericValue),
    speedIndexMs: Math.round(audit("speed-index").numericValue),
    bootupMs: Math.round(audit("bootup-time").numericValue),
    mainThreadMs: Math.round(audit("mainthread-work-breakdown").numericValue),
    totalKiB: Math.round(audit("total-byte-weight").numericValue / 1024),
    longTasksMs: longTasks,
    bytes,
    runWarnings: lhr.runWarnings,
  }));
} finally {
  await browser.close();
}
