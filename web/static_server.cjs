// static_server.cjs: serves an installed browser build (the folder that
// `cmake --install build/web` fills with the game's files and nothing else) as
// any static host would: only the files at the top of that folder, compressed
// with brotli or gzip where the browser accepts it, revalidated on every load.
//   node web/static_server.cjs SITE_DIR [PORT] [BIND]            (./dev web)
//   const server = await serve(root, { prefix: '/games/gs/' });   (tests, benchmark)
//   server.address().port; server.stallMs = 20000;   // hold every answer, as a stalled network does
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
                '.txt': 'text/plain; charset=utf-8' };

// The served files by name, each read and compressed once and again when it changes on disk.
function fileTable(root) {
  const table = new Map();
  return (name) => {
    if (!/^[A-Za-z0-9][A-Za-z0-9._-]*$/.test(name)) return null;  // one plain name, never a path
    const file = path.join(root, name);
    let stat;
    try { stat = fs.statSync(file); } catch (e) { return null; }
    if (!stat.isFile()) return null;
    const known = table.get(name);
    if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known;
    const body = fs.readFileSync(file);
    const entry = {
      mtimeMs: stat.mtimeMs, size: stat.size, body,
      type: types[path.extname(name)] || 'application/octet-stream',
      etag: '"' + crypto.createHash('sha256').update(body).digest('hex').slice(0, 20) + '"',
      br: zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } }),
      gzip: zlib.gzipSync(body, { level: 9 }),
    };
    table.set(name, entry);
    return entry;
  };
}

// The smallest form of a file the browser accepts.
function encodingFor(entry, accepted) {
  const offers = (accepted || '').split(',').map((s) => s.trim().split(';')[0]);
  if (offers.includes('br') && entry.br.length < entry.body.length) return ['br', entry.br];
  if (offers.includes('gzip') && entry.gzip.length < entry.body.length) return ['gzip', entry.gzip];
  return [null, entry.body];
}

// Starts a server for the files of `root` on a port (0: any free one); resolves once it listens.
function serve(root, { port = 0, bind = '127.0.0.1', prefix = '/' } = {}) {
  const lookup = fileTable(path.resolve(root));
  const server = http.createServer((req, res) => {
    const answer = () => {
      let pathname = '';
      try {
        pathname = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      } catch (e) {
        // A bad escape names nothing.
      }
      const name = pathname === prefix ? 'index.html' : pathname.startsWith(prefix) ? pathname.slice(prefix.length) : '';
      const entry = (req.method === 'GET' || req.method === 'HEAD') && lookup(name);
      if (!entry) {
        res.writeHead(404, { 'Content-Type': 'text/plain' });
        res.end('not found\n');
        return;
      }
      const headers = { 'Content-Type': entry.type, 'ETag': entry.etag, 'Cache-Control': 'no-cache',
                        'Vary': 'Accept-Encoding' };
      if (req.headers['if-none-match'] === entry.etag) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      const [encoding, body] = encodingFor(entry, req.headers['accept-encoding']);
      if (encoding) headers['Content-Encoding'] = encoding;
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    };
    if (server.stallMs > 0) setTimeout(answer, server.stallMs);
    else answer();
  });
  server.stallMs = 0;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, bind, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [root, port = '8765', bind = '127.0.0.1'] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('usage: node web/static_server.cjs SITE_DIR [PORT] [BIND]  (SITE_DIR holds index.html)');
    process.exit(2);
  }
  serve(root, { port: Number(port), bind }).catch((e) => {
    console.error('static server: ' + e.message);
    process.exit(1);
  });
}
