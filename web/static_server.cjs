// static_server.cjs: serves a browser build on the loopback address only, for
// the Chromium smoke test and the first-frame benchmark.
//   const server = await serve(root); server.address().port
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml' };

// The file under `base` that a request names, or null for a path outside it (a
// sibling folder whose name starts with the same letters included) or a bad escape.
function fileUnder(base, url) {
  let file;
  try {
    file = path.resolve(base, '.' + decodeURIComponent(new URL(url, 'http://x').pathname));
  } catch (e) {
    return null;
  }
  return file.startsWith(base + path.sep) ? file : null;
}

// Starts a server for the files under `root` on a free port; resolves once it listens.
function serve(root) {
  const base = path.resolve(root);
  const server = http.createServer((req, res) => {
    const file = fileUnder(base, req.url);
    if (!file || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
