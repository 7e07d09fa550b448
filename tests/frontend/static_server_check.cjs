// static_server_check.cjs: the site server (web/static_server.cjs) serves the
// files at the top of its folder and nothing else, whatever the request's path
// says, compressed where the browser accepts it (never in an encoding it gives
// a weight of 0), revalidated by ETag, and from a subfolder when given one; a
// file it cannot read, or one that is gone, is refused and it goes on.
//   node tests/frontend/static_server_check.cjs SCRATCH_DIR   (exit status 0 when it holds)
const fs = require('fs');
const http = require('http');
const path = require('path');
const { serve } = require('../../web/static_server.cjs');

// One GET of `url` as written (unnormalised) and undecoded: its status, headers and bytes.
function get(port, url, headers = {}) {
  return new Promise((resolve) => {
    http.get({ host: '127.0.0.1', port, path: url, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on('error', () => resolve({ status: -1, headers: {}, body: Buffer.alloc(0) }));
  });
}

(async () => {
  const scratch = process.argv[2];
  const site = path.join(scratch, 'site');
  fs.mkdirSync(path.join(site, 'sub'), { recursive: true });
  fs.mkdirSync(path.join(scratch, 'site-private'), { recursive: true });
  fs.writeFileSync(path.join(site, 'ok.txt'), 'ok');
  fs.writeFileSync(path.join(site, 'game.js'), 'var x = 1;\n'.repeat(500));
  fs.writeFileSync(path.join(site, 'sub', 'deep.txt'), 'deep');
  fs.writeFileSync(path.join(scratch, 'site-private', 'secret.txt'), 'secret');
  fs.writeFileSync(path.join(scratch, 'outside.txt'), 'outside');
  let failed = 0;
  const expect = (what, ok) => {
    if (!ok) {
      console.error(what);
      ++failed;
    }
  };
  // The root given as a relative path, as the scripts pass it ("build/web-site").
  let server = await serve(path.relative(process.cwd(), site));
  let port = server.address().port;
  const cases = [
    ['/ok.txt', 200], ['/sub/../ok.txt', 200], ['/sub/deep.txt', 404],
    ['/../site-private/secret.txt', 404], ['/..%2fsite-private/secret.txt', 404],
    ['/%2e%2e/site-private/secret.txt', 404], ['/..%2f..%2foutside.txt', 404], ['/%2e%2e%2foutside.txt', 404],
    ['/', 404], ['/sub', 404], ['/missing.txt', 404], ['/%E0%A4%A', 404], ['/.hidden', 404],
  ];
  for (const [url, expected] of cases) {
    const got = (await get(port, url)).status;
    expect(`${url}: expected ${expected}, got ${got}`, got === expected);
  }
  // Compressed as the browser accepts, smallest first; plain for a browser that takes neither.
  const size = fs.statSync(path.join(site, 'game.js')).size;
  for (const [accepted, sent] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['', undefined]]) {
    const r = await get(port, '/game.js', accepted ? { 'Accept-Encoding': accepted } : {});
    expect(`game.js for '${accepted}': sent as ${r.headers['content-encoding']}`, r.headers['content-encoding'] === sent);
    expect(`game.js for '${accepted}': ${r.body.length} bytes of ${size}`, sent ? r.body.length < size : r.body.length === size);
    expect(`game.js for '${accepted}': no Vary`, r.headers.vary === 'Accept-Encoding');
  }
  // A weight of 0 refuses an encoding, by its name or by "*".
  for (const [accepted, sent] of [['br;q=0, gzip;q=0', undefined], ['br;q=0, gzip', 'gzip'], ['br; q=0.0, *', 'gzip'],
                                  ['gzip;q=0.5, br;q=1', 'br'], ['*;q=0', undefined], ['*', 'br'], ['BR', 'br'],
                                  ['br;q=0.001', 'br'], ['br;q=x', undefined]]) {
    const r = await get(port, '/game.js', { 'Accept-Encoding': accepted });
    expect(`game.js for '${accepted}': sent as ${r.headers['content-encoding']}`, r.headers['content-encoding'] === sent);
  }
  // A file the server cannot read is refused; the server goes on serving the others.
  fs.writeFileSync(path.join(site, 'locked.txt'), 'locked');
  const readFileSync = fs.readFileSync;
  fs.readFileSync = (file, ...rest) => {
    if (path.basename(String(file)) === 'locked.txt') throw Object.assign(new Error('EACCES: permission denied'), { code: 'EACCES' });
    return readFileSync(file, ...rest);
  };
  try {
    const locked = await get(port, '/locked.txt');
    expect(`an unreadable file: ${locked.status}`, locked.status === 403);
  } finally {
    fs.readFileSync = readFileSync;
  }
  // One whose reads fail (the kernel's own memory file refuses them), and one gone between its look and its read.
  fs.symlinkSync('/proc/self/mem', path.join(site, 'failing.txt'));
  expect('a file whose read fails', (await get(port, '/failing.txt')).status === 404);
  const statSync = fs.statSync;
  fs.statSync = (file, ...rest) => {
    const st = statSync(file, ...rest);
    if (path.basename(String(file)) === 'going.txt') fs.unlinkSync(file);
    return st;
  };
  fs.writeFileSync(path.join(site, 'going.txt'), 'going');
  try {
    expect('a file gone before its read', (await get(port, '/going.txt')).status === 404);
  } finally {
    fs.statSync = statSync;
  }
  expect('the server goes on after them', (await get(port, '/ok.txt')).status === 200);
  expect('a file readable again is served', (await get(port, '/locked.txt')).body.toString() === 'locked');
  const first = await get(port, '/game.js');
  const again = await get(port, '/game.js', { 'If-None-Match': first.headers.etag });
  expect(`an unchanged file is not sent again: ${again.status}`, again.status === 304);
  // A changed file is read again.
  fs.writeFileSync(path.join(site, 'ok.txt'), 'changed');
  expect('a changed file is served changed', (await get(port, '/ok.txt')).body.toString() === 'changed');
  server.close();

  // From a subfolder, as a static host shows a game among others; its folder's address is its page.
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html>');
  server = await serve(site, { prefix: '/games/gs/' });
  port = server.address().port;
  for (const [url, expected] of [['/games/gs/ok.txt', 200], ['/games/gs/', 200], ['/ok.txt', 404], ['/games/ok.txt', 404]]) {
    const got = (await get(port, url)).status;
    expect(`${url} under /games/gs/: expected ${expected}, got ${got}`, got === expected);
  }
  server.close();
  process.exit(failed ? 1 : 0);
})();
