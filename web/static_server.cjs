// static_server.cjs: serves an installed browser build (the folder that
// `cmake --install build/web` fills with the game's files and nothing else) as
// any static host would: only the files at the top of that folder, compressed
// with brotli or gzip where the browser accepts it (a weight of q=0 refuses an
// encoding), revalidated on every load. A file it cannot read is refused (403,
// or 404 once gone) and the server goes on.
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
    let body;
    try {
      body = fs.readFileSync(file);
    } catch (e) {
      // Unreadable (its rights) or gone since the stat: this request is refused, the server goes on.
      table.delete(name);
      return { status: e.code === 'EACCES' || e.code === 'EPERM' ? 403 : 404 };
    }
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

// Whether an Accept-Encoding header takes `encoding`: named, or by "*", with a weight above 0
// ("br;q=0" refuses brotli, "*;q=0" every encoding not named).
function accepts(header, encoding) {
  const weights = new Map();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((p) => p.trim());
    if (!name) continue;
    const q = params.find((p) => p.startsWith('q='));
    const weight = q === undefined ? 1 : Number(q.slice(2));
    weights.set(name, Number.isFinite(weight) ? weight : 0);
  }
  const weight = weights.has(encoding) ? weights.get(encoding) : weights.get('*');
  return weight !== undefined && weight > 0;
}

// The smallest form of a file the browser accepts.
function encodingFor(entry, header) {
  if (accepts(header, 'br') && entry.br.length < entry.body.length) return ['br', entry.br];
  if (accepts(header, 'gzip') && entry.gzip.length < entry.body.length) return ['gzip', entry.gzip];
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
      if (!entry || entry.status) {
        const status = entry ? entry.status : 404;
        res.writeHead(status, { 'Content-Type': 'text/plain' });
        res.end(status === 403 ? 'forbidden\n' : 'not found\n');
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
    // Whatever else goes wrong with one request ends that request alone.
    const answerSafely = () => {
      try {
        answer();
      } catch (e) {
        console.error('static server: ' + req.url + ': ' + e.message);
        if (!res.headersSent) res.writeHead(500, { 'Content-Type': 'text/plain' });
        res.end();
      }
    };
    if (server.stallMs > 0) setTimeout(answerSafely, server.stallMs);
    else answerSafely();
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
