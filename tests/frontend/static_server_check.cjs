// static_server_check.cjs: the loopback test server serves the files under its
// root and nothing beside it, whatever the request's path says.
//   node tests/frontend/static_server_check.cjs SCRATCH_DIR   (exit status 0 when it holds)
const fs = require('fs');
const http = require('http');
const path = require('path');
const { serve } = require('../../web/static_server.cjs');

// The status of a GET of `url` (sent as written, unnormalised).
function statusOf(port, url) {
  return new Promise((resolve) => {
    http.get({ host: '127.0.0.1', port, path: url }, (res) => {
      res.resume();
      resolve(res.statusCode);
    }).on('error', () => resolve(-1));
  });
}

(async () => {
  const scratch = process.argv[2];
  const site = path.join(scratch, 'site');
  fs.mkdirSync(path.join(site, 'sub'), { recursive: true });
  fs.mkdirSync(path.join(scratch, 'site-private'), { recursive: true });
  fs.writeFileSync(path.join(site, 'ok.txt'), 'ok');
  fs.writeFileSync(path.join(site, 'sub', 'deep.txt'), 'deep');
  fs.writeFileSync(path.join(scratch, 'site-private', 'secret.txt'), 'secret');
  fs.writeFileSync(path.join(scratch, 'outside.txt'), 'outside');
  // The root given as a relative path, as the scripts pass it ("build/web").
  const server = await serve(path.relative(process.cwd(), site));
  const port = server.address().port;
  const cases = [
    ['/ok.txt', 200], ['/sub/deep.txt', 200], ['/sub/../ok.txt', 200],
    ['/../site-private/secret.txt', 404], ['/..%2fsite-private/secret.txt', 404],
    ['/%2e%2e/site-private/secret.txt', 404], ['/..%2f..%2foutside.txt', 404], ['/%2e%2e%2foutside.txt', 404],
    ['/', 404], ['/sub', 404], ['/missing.txt', 404], ['/%E0%A4%A', 404],
  ];
  let failed = 0;
  for (const [url, expected] of cases) {
    const got = await statusOf(port, url);
    if (got !== expected) {
      console.error(`${url}: expected ${expected}, got ${got}`);
      ++failed;
    }
  }
  server.close();
  process.exit(failed ? 1 : 0);
})();
