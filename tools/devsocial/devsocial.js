#!/usr/bin/env node
// A local stand-in for the social network's login and Graph, for development and tests only: a login page
// (Allow / Cancel), the code-for-token exchange with PKCE, and the two Graph answers the game asks for.
//   node devsocial.js [--port N] [--port-file FILE] [--app-id ID] [--first-name A] [--last-name B]
// It listens on 127.0.0.1 only, on port 8719 (the social check scene's) unless told; --port 0 takes a free
// port and writes it to --port-file.
'use strict';
const http = require('http');
const crypto = require('crypto');
const zlib = require('zlib');
const fs = require('fs');

const args = { port: '8719', 'port-file': '', 'app-id': 'tarvo-dev', 'first-name': 'Ada', 'last-name': 'Tester' };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in args) || i + 1 >= process.argv.length) {
    console.error(`devsocial: unknown or incomplete option ${process.argv[i]}`);
    process.exit(2);
  }
  args[name] = process.argv[i + 1];
}

const profile = { first_name: args['first-name'], last_name: args['last-name'], id: '100000000000001',
                  email: 'player@devsocial.test' };
const codes = new Map();   // code -> { challenge, redirect, clientId, expires }
const tokens = new Set();

const escapeHtml = (s) => String(s).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
const base64url = (buf) => buf.toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');

// Only a loopback address may receive a code: that is where a desktop game listens.
function loopbackRedirect(text) {
  try {
    const u = new URL(text);
    return u.protocol === 'http:' && u.hostname === '127.0.0.1' && u.port !== '' && !u.username && !u.password
      ? u : null;
  } catch {
    return null;
  }
}

function send(res, status, type, body, extra = {}) {
  res.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store', ...extra });
  res.end(body);
}
const json = (res, status, value) => send(res, status, 'application/json', JSON.stringify(value));

function loginPage(res, q) {
  const redirect = loopbackRedirect(q.get('redirect_uri') || '');
  if (q.get('client_id') !== args['app-id'] || !redirect || q.get('response_type') !== 'code' ||
      q.get('code_challenge_method') !== 'S256' || !/^[A-Za-z0-9_-]{43}$/.test(q.get('code_challenge') || '') ||
      !q.get('state')) {
    return send(res, 400, 'text/html; charset=utf-8', '<p>This login request is not valid.</p>');
  }
  const hidden = ['redirect_uri', 'state', 'code_challenge', 'client_id']
    .map((n) => `<input type="hidden" name="${n}" value="${escapeHtml(q.get(n))}">`).join('');
  const scope = escapeHtml(q.get('scope') || '');
  send(res, 200, 'text/html; charset=utf-8', `<!doctype html><meta charset="utf-8"><title>Dev social login</title>
<body style="font-family:sans-serif;margin:3em">
<h1>Dev social</h1>
<p>Tarvo Slots asks for: <span id="scope">${scope}</span></p>
<p>You will log in as <b id="who">${escapeHtml(profile.first_name)} ${escapeHtml(profile.last_name)}</b>.</p>
<form method="post" action="/dialog/oauth/answer">${hidden}
<button id="allow" name="choice" value="allow">Allow</button>
<button id="cancel" name="choice" value="cancel">Cancel</button>
</form></body>`);
}

function readForm(req, done) {
  let body = '';
  req.on('data', (d) => {
    body += d;
    if (body.length > 16384) req.destroy();
  });
  req.on('end', () => done(new URLSearchParams(body)));
}

function answer(res, f) {
  const redirect = loopbackRedirect(f.get('redirect_uri') || '');
  if (!redirect || f.get('client_id') !== args['app-id']) return send(res, 400, 'text/plain', 'bad answer');
  redirect.searchParams.set('state', f.get('state') || '');
  if (f.get('choice') === 'allow') {
    const code = base64url(crypto.randomBytes(24));
    codes.set(code, { challenge: f.get('code_challenge'), redirect: f.get('redirect_uri'),
                      clientId: f.get('client_id'), expires: Date.now() + 120000 });
    redirect.searchParams.set('code', code);
  } else {
    redirect.searchParams.set('error', 'access_denied');
  }
  send(res, 302, 'text/plain', '', { Location: redirect.toString() });
}

function exchange(res, f) {
  const code = f.get('code') || '';
  const grant = codes.get(code);
  codes.delete(code);  // a code is good once
  const verifier = f.get('code_verifier') || '';
  if (!grant || grant.expires < Date.now() || f.get('grant_type') !== 'authorization_code' ||
      f.get('client_id') !== grant.clientId || f.get('redirect_uri') !== grant.redirect ||
      base64url(crypto.createHash('sha256').update(verifier).digest()) !== grant.challenge) {
    return json(res, 400, { error: { message: 'invalid code or verifier', type: 'OAuthException' } });
  }
  const token = base64url(crypto.randomBytes(32));
  tokens.add(token);
  json(res, 200, { access_token: token, token_type: 'bearer', expires_in: 3600 });
}

// A 128 x 128 PNG: a round face on a purple ground.
function picture() {
  const size = 128;
  const raw = Buffer.alloc((size * 4 + 1) * size);
  for (let y = 0; y < size; y++) {
    raw[y * (size * 4 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      const o = y * (size * 4 + 1) + 1 + x * 4;
      const head = (x - 64) ** 2 + (y - 50) ** 2 < 26 ** 2;
      const body = (x - 64) ** 2 + (y - 128) ** 2 < 50 ** 2;
      const [r, g, b] = head || body ? [255, 210, 60] : [90, 40, 160];
      raw[o] = r; raw[o + 1] = g; raw[o + 2] = b; raw[o + 3] = 255;
    }
  }
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (buf) => {
    let c = 0xffffffff;
    for (const byte of buf) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type), data]);
    const c = Buffer.alloc(4); c.writeUInt32BE(crc(td));
    return Buffer.concat([len, td, c]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0); ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8; ihdr[9] = 6; ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}
const png = picture();

function authorized(req) {
  const m = /^Bearer (\S+)$/.exec(req.headers.authorization || '');
  return m && tokens.has(m[1]);
}

const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  const route = `${req.method} ${url.pathname}`;
  if (route === 'GET /dialog/oauth') return loginPage(res, url.searchParams);
  if (route === 'POST /dialog/oauth/answer') return readForm(req, (f) => answer(res, f));
  if (route === 'POST /oauth/access_token') return readForm(req, (f) => exchange(res, f));
  if (route === 'GET /me' || route === 'GET /me/picture') {
    if (!authorized(req)) return json(res, 401, { error: { message: 'no valid token', type: 'OAuthException' } });
    if (url.pathname === '/me/picture') return send(res, 200, 'image/png', png);
    const fields = (url.searchParams.get('fields') || 'id').split(',');
    const out = {};
    for (const f of fields) if (f in profile) out[f] = profile[f];
    return json(res, 200, out);
  }
  send(res, 404, 'text/plain', 'not found');
});

server.listen(Number(args.port), '127.0.0.1', () => {
  const port = server.address().port;
  console.log(`devsocial: serving on http://127.0.0.1:${port} for app id ${args['app-id']}`);
  if (args['port-file']) {
    fs.writeFileSync(`${args['port-file']}.tmp`, String(port));
    fs.renameSync(`${args['port-file']}.tmp`, args['port-file']);
  }
});
for (const sig of ['SIGTERM', 'SIGINT']) process.on(sig, () => server.close(() => process.exit(0)));
