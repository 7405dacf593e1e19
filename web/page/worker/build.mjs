// Builds the service worker sw.js into the page's folder: service_worker.ts
// bundled by esbuild, with the list of the page's files and a digest of
// their bytes, so that each build of the page is a cache of its own.
//
// node build.mjs PAGE_FOLDER FILE...
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const [folder, ...files] = process.argv.slice(2);
const digest = createHash("sha256");
for (const file of files) digest.update(file).update("\0").update(readFileSync(join(folder, file)));
// "./" is the page itself, as a folder's address names it.
const pageFiles = ["./", ...files];
await build({
  entryPoints: [fileURLToPath(new URL("service_worker.ts", import.meta.url))],
  bundle: true,
  minify: true,
  format: "iife",
  target: "es2022",
  logLevel: "warning",
  outfile: join(folder, "sw.js"),
  define: {
    PAGE_FILES: JSON.stringify(pageFiles),
    PAGE_VERSION: JSON.stringify(digest.digest("hex").slice(0, 16)),
  },
});
