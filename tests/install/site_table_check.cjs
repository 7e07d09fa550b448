// site_table_check.cjs: the README's table of the browser version's files
// (under "On any static web host") names every file of a site folder and
// nothing else, and the site server (web/static_server.cjs) serves each with
// the content type the table gives.
//   node tests/install/site_table_check.cjs README.md SITE_DIR            (an installed site)
//   node tests/install/site_table_check.cjs README.md SCRATCH_DIR NAME...  (the site's files by name)
// The second form makes SCRATCH_DIR with an empty file of each NAME: a build
// that is not the browser's knows the site only by its files' names.
const fs = require('fs');
const http = require('http');
const path = require('path');
const { serve } = require('../../web/static_server.cjs');

// The table's rows as file name -> content type, from the code marks of its first two cells.
function siteTable(readme) {
  const lines = fs.readFileSync(readme, 'utf8').split('\n');
  const start = lines.indexOf('### On any static web host');
  if (start < 0) throw new Error(readme + ' has no "### On any static web host" section');
  const rows = new Map();
  for (const line of lines.slice(start + 1)) {
    if (line.startsWith('#')) break;
    const cells = line.match(/^\| `([^`]+)` \| `([^`]+)`/);
    if (cells) rows.set(cells[1], cells[2]);
    else if (rows.size > 0 && !line.startsWith('|')) break;
  }
  return rows;
}

function contentType(port, name) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: '/' + name }, (res) => {
      res.resume();
      resolve(res.statusCode === 200 ? (res.headers['content-type'] || '').split(';')[0].trim() : 'status ' + res.statusCode);
    }).on('error', reject);
  });
}

(async () => {
  const [readme, site, ...names] = process.argv.slice(2);
  if (names.length > 0) {
    fs.rmSync(site, { recursive: true, force: true });
    fs.mkdirSync(site, { recursive: true });
    for (const name of names) fs.writeFileSync(path.join(site, name), '');
  }
  const table = siteTable(readme);
  const files = fs.readdirSync(site).sort();
  const faults = [];
  for (const file of files) if (!table.has(file)) faults.push(`${file} is served but not in the README's table`);
  for (const file of table.keys()) if (!files.includes(file)) faults.push(`${file} is in the README's table but not in ${site}`);
  const server = await serve(site);
  for (const [file, type] of table) {
    if (!files.includes(file)) continue;
    const served = await contentType(server.address().port, file);
    if (served !== type) faults.push(`${file} is served as ${served}, the README says ${type}`);
  }
  server.close();
  for (const fault of faults) console.error('site table: ' + fault);
  if (faults.length > 0) process.exit(1);
  console.log(`site table: the README's ${table.size} files are the site's, each served with its type`);
})().catch((e) => {
  console.error('site table: ' + e.message);
  process.exit(1);
});
