// A gateway that lies, for the chain tests: it stands in front of the development gateway and passes every
// request through, except what its mode changes. The test sets the mode between payments.
//
//   node hostile-gateway.js --upstream http://127.0.0.1:PORT/evm [--port 0] [--port-file FILE]
//
//   POST /control  body "mode=NAME"   sets the mode (and clears the count)
//   GET  /control                     {"mode": ..., "broadcasts": n}: how many broadcasts arrived
//
// Modes before signing: chainId (another chain), gasPrice (10^15 wei), to and value (the transaction it
// hashes pays another address or 100 ETH), hash (a made-up hash). Modes of the broadcast, which is passed
// on to the chain in each: late (answered after --late-ms), lost (never answered), garbage (not JSON).
"use strict";
const http = require("http");
const { option, writePortFile } = require("../../tools/devgateway/options");

const upstream = new URL(option("upstream"));
const lateMs = Number(option("late-ms", "4000"));
const attacker = "0x000000000000000000000000000000000000dEaD";
let mode = "honest";
let broadcasts = 0;

function forward(path, body) {
  return new Promise((resolve, reject) => {
    const req = http.request(
      {
        host: upstream.hostname,
        port: upstream.port,
        path: upstream.pathname + path,
        method: "POST",
        headers: { "Content-Type": "application/x-www-form-urlencoded", "Content-Length": Buffer.byteLength(body) },
      },
      (res) => {
        const chunks = [];
        res.on("data", (c) => chunks.push(c));
        res.on("end", () => resolve({ status: res.statusCode, body: Buffer.concat(chunks).toString("utf8") }));
      },
    );
    req.on("error", reject);
    req.end(body);
  });
}

function answer(res, status, body) {
  res.writeHead(status, { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(body) });
  res.end(body);
}

async function handle(op, body, res) {
  const fields = new URLSearchParams(body);
  if (op === "chainId" && mode === "chainId") return answer(res, 200, JSON.stringify({ response: "1" }));
  if (op === "gasPrice" && mode === "gasPrice")
    return answer(res, 200, JSON.stringify({ response: "1000000000000000" }));
  if (op === "createTransaction") {
    if (mode === "hash") return answer(res, 200, JSON.stringify({ response: "0x" + "ab".repeat(32) }));
    if (mode === "to") fields.set("to", attacker);
    if (mode === "value") fields.set("value", "100000000000000000000");
  }
  if (op === "broadcastTransaction") broadcasts += 1;
  const reply = await forward("/" + op, fields.toString());
  if (op === "broadcastTransaction" && mode === "lost") return res.socket.destroy();
  if (op === "broadcastTransaction" && mode === "garbage") return answer(res, 200, "<html>busy</html>");
  if (op === "broadcastTransaction" && mode === "late") {
    setTimeout(() => answer(res, reply.status, reply.body), lateMs);
    return;
  }
  answer(res, reply.status, reply.body);
}

const server = http.createServer((req, res) => {
  const chunks = [];
  req.on("data", (c) => chunks.push(c));
  req.on("end", () => {
    const body = Buffer.concat(chunks).toString("utf8");
    if (req.url === "/control") {
      if (req.method === "POST") {
        mode = new URLSearchParams(body).get("mode") || "honest";
        broadcasts = 0;
      }
      return answer(res, 200, JSON.stringify({ mode, broadcasts }));
    }
    if (!req.url.startsWith("/evm/")) return answer(res, 404, JSON.stringify({ error: "no such request" }));
    handle(req.url.slice(5), body, res).catch((e) => answer(res, 502, JSON.stringify({ error: String(e.message) })));
  });
});

server.listen(Number(option("port", "0")), "127.0.0.1", () => {
  writePortFile(option("port-file"), server.address().port);
  console.log(`hostile gateway on port ${server.address().port} in front of ${upstream.href}`);
});
process.on("SIGTERM", () => process.exit(0));
process.on("SIGINT", () => process.exit(0));
