#!/usr/bin/env node
// A local development store, for development and tests only: the game opens a purchase, the player pays or
// cancels on its checkout page, and the game collects a receipt signed with the store's key.
//   node devstore.js --key-file FILE [--port N] [--port-file FILE] [--address-file FILE]
// The signing key is read from --key-file (a hex private key) or, with --key-file new, made up for this run;
// the address that signs is printed and written to --address-file, and the game is given that address as its
// setting. It listens on 127.0.0.1 only, on port 8720 unless told; --port 0 takes a free port.
//
//   POST /purchase      productId=ID           -> {id, checkoutUrl}
//   GET  /checkout/ID                          -> the checkout page (Pay, Cancel)
//   GET  /purchase/ID                          -> {state: pending|paid|cancelled, receipt, signature}
//   POST /finish        id=ID                  -> the game credited it: no longer handed out
//   GET  /unfinished                           -> {purchases: [{receipt, signature}]}: paid, not finished
//   POST /redeliver     id=ID                  -> hands a finished purchase out again (as billing services may)
'use strict';
const http = require('http');
const crypto = require('crypto');
const fs = require('fs');
const { Wallet } = require('ethers');

const args = { port: '8720', 'port-file': '', 'key-file': '', 'address-file': '' };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in args) || i + 1 >= process.argv.length) {
    console.error(`devstore: unknown or incomplete option ${process.argv[i]}`);
    process.exit(2);
  }
  args[name] = process.argv[i + 1];
}
if (!args['key-file']) {
  console.error('devstore: --key-file FILE (or --key-file new) is required');
  process.exit(2);
}
const signer = args['key-file'] === 'new' ? Wallet.createRandom()
  : new Wallet(fs.readFileSync(args['key-file'], 'utf8').trim());

// The game's five packs, at test prices.
const products = new Map([
  ['500gold', { name: '5 000 coins', price: '$0.99' }],
  ['11000gold', { name: '11 000 coins', price: '$1.99' }],
  ['27000gold', { name: '27 000 coins', price: '$4.99' }],
  ['110000gold', { name: '110 000 coins', price: '$19.99' }],
  ['110000dealgold', { name: '110 000 coins deal', price: '$9.99' }],
]);
const purchases = new Map();  // id -> { productId, state, receipt, signature, finished }

const escapeHtml = (s) => String(s).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
function send(res, status, type, body) {
  res.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
  res.end(body);
}
const json = (res, status, value) => send(res, status, 'application/json', JSON.stringify(value));
const page = (res, status, title, inner) => send(res, status, 'text/html; charset=utf-8',
  `<!doctype html><meta charset="utf-8"><title>${title}</title><body style="font-family:sans-serif;margin:3em">
<h1>Tarvo dev store</h1>${inner}</body>`);

function readForm(req) {
  return new Promise((resolve) => {
    let body = '';
    req.on('data', (d) => { body += d; if (body.length > 4096) req.destroy(); });
    req.on('end', () => resolve(new URLSearchParams(body)));
  });
}

async function pay(p, id) {
  p.receipt = JSON.stringify({ store: 'tarvo-devstore', transactionId: id, productId: p.productId,
                               paidAt: new Date().toISOString() });
  p.signature = await signer.signMessage(p.receipt);
  p.state = 'paid';
}

async function handle(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  const parts = url.pathname.split('/').filter(Boolean);
  const p = parts[1] ? purchases.get(parts[1]) : undefined;
  if (req.method === 'POST' && url.pathname === '/purchase') {
    const productId = (await readForm(req)).get('productId') || '';
    if (!products.has(productId)) return json(res, 404, { error: 'unknown product' });
    const id = crypto.randomUUID();
    purchases.set(id, { productId, state: 'pending', finished: false });
    return json(res, 200, { id, checkoutUrl: `http://127.0.0.1:${server.address().port}/checkout/${id}` });
  }
  if (req.method === 'GET' && parts[0] === 'checkout' && parts.length === 2) {
    if (!p) return page(res, 404, 'Unknown purchase', '<p>There is no such purchase.</p>');
    if (p.state !== 'pending') return page(res, 409, 'Closed', `<p id="answer">This purchase is ${p.state}.</p>`);
    const product = products.get(p.productId);
    return page(res, 200, 'Checkout', `<p>Test checkout: nothing is charged.</p>
<p id="product">${escapeHtml(product.name)} (${escapeHtml(p.productId)})</p><p id="price">${escapeHtml(product.price)}</p>
<form method="post" action="/checkout/${parts[1]}/pay" style="display:inline"><button id="pay">Pay (test)</button></form>
<form method="post" action="/checkout/${parts[1]}/cancel" style="display:inline"><button id="cancel">Cancel</button></form>`);
  }
  if (req.method === 'POST' && parts[0] === 'checkout' && parts.length === 3) {
    if (!p) return page(res, 404, 'Unknown purchase', '<p>There is no such purchase.</p>');
    if (p.state === 'pending') {
      if (parts[2] === 'pay') await pay(p, parts[1]);
      else if (parts[2] === 'cancel') p.state = 'cancelled';
      else return page(res, 404, 'Unknown', '<p>Unknown action.</p>');
    }
    const text = p.state === 'paid' ? 'Paid. You can go back to the game.' : 'Cancelled. Nothing was charged.';
    return page(res, 200, 'Done', `<p id="answer">${text}</p>`);
  }
  if (req.method === 'GET' && parts[0] === 'purchase' && parts.length === 2) {
    if (!p) return json(res, 404, { error: 'unknown purchase' });
    return json(res, 200, { state: p.state, receipt: p.receipt, signature: p.signature });
  }
  if (req.method === 'GET' && url.pathname === '/unfinished') {
    const paid = [...purchases.values()].filter((x) => x.state === 'paid' && !x.finished);
    return json(res, 200, { purchases: paid.map((x) => ({ receipt: x.receipt, signature: x.signature })) });
  }
  if (req.method === 'POST' && (url.pathname === '/finish' || url.pathname === '/redeliver')) {
    const q = purchases.get((await readForm(req)).get('id') || '');
    if (!q || q.state !== 'paid') return json(res, 404, { error: 'no such paid purchase' });
    q.finished = url.pathname === '/finish';
    return json(res, 200, { ok: true });
  }
  if (req.method === 'GET' && url.pathname === '/products') {
    return json(res, 200, { products: [...products].map(([id, x]) => ({ id, price: x.price })) });
  }
  return json(res, 404, { error: 'not found' });
}

const server = http.createServer((req, res) => {
  handle(req, res).catch((e) => json(res, 500, { error: e.message }));
});
server.listen(Number(args.port), '127.0.0.1', () => {
  const port = server.address().port;
  if (args['address-file']) {
    fs.writeFileSync(`${args['address-file']}.tmp`, `${signer.address}\n`);
    fs.renameSync(`${args['address-file']}.tmp`, args['address-file']);
  }
  if (args['port-file']) {
    fs.writeFileSync(`${args['port-file']}.tmp`, `${port}\n`);
    fs.renameSync(`${args['port-file']}.tmp`, args['port-file']);
  }
  console.log(`devstore: http://127.0.0.1:${port}/ (receipts signed by ${signer.address})`);
});
