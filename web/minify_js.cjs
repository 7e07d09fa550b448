// minify_js.cjs: shrinks the browser build's generated JavaScript in place with
// terser (Debian's node-terser). Names the page and its tests reach from outside
// (Module, FS, AL) keep theirs.
//   NODE_PATH=/usr/share/nodejs node web/minify_js.cjs FILE.js
const fs = require('fs');
const { minify } = require('terser');

async function main() {
  const file = process.argv[2];
  const result = await minify(fs.readFileSync(file, 'utf8'), {
    ecma: 2017,
    toplevel: true,
    mangle: { reserved: ['Module', 'FS', 'AL'] },
  });
  fs.writeFileSync(file, result.code);
}

main().catch((e) => {
  console.error('minify_js: ' + e.message);
  process.exit(1);
});
