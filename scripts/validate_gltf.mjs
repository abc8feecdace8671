// Runs the reference glTF validator over every binary glTF under a folder and prints a line for each file that has
// errors or warnings. Exits with 1 when any file has an error.
import { readFileSync, readdirSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, relative, resolve } from "node:path";

const [validatorFolder, assets] = process.argv.slice(2);
const validator = createRequire(join(validatorFolder, "package.json"))("gltf-validator");

function* Files(folder) {
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) yield* Files(path);
    else if (name.endsWith(".glb") || name.endsWith(".gltf")) yield path;
  }
}

let files = 0;
let failed = 0;
let warned = 0;
for (const path of Files(assets)) {
  const report = await validator.validateBytes(new Uint8Array(readFileSync(path)), {
    uri: relative(assets, path),
    maxIssues: 0,
    writeTimestamp: false,
    externalResourceFunction: async (uri) => new Uint8Array(readFileSync(resolve(dirname(path), decodeURIComponent(uri)))),
  });
  const { numErrors, numWarnings, messages } = report.issues;
  ++files;
  if (numErrors > 0) ++failed;
  if (numWarnings > 0) ++warned;
  if (numErrors + numWarnings === 0) continue;
  console.log(`${report.uri}: ${numErrors} errors, ${numWarnings} warnings`);
  const seen = new Set();
  for (const message of messages) {
    if (message.severity > 1 || seen.has(message.code)) continue;
    seen.add(message.code);
    console.log(`  ${message.severity === 0 ? "error" : "warning"} ${message.code} at ${message.pointer ?? `byte ${message.offset}`}: ${message.message}`);
  }
}
console.log(`${files} files, ${failed} with errors, ${warned} with warnings (validator ${validator.version()})`);
process.exit(failed > 0 || files === 0 ? 1 : 0);
