// The game's wallet page for development and tests. The game opens it in the system browser with its request
// in the query ("?action=sign&message=..." or "?action=send&chainId=...&to=...&value=..."); the page shows
// exactly what will be signed or sent, acts only when the player clicks, and puts the signature or the
// transaction hash on the clipboard, which is how the game hears the answer.
//
//   node wallet.js --settings FILE --node http://127.0.0.1:8545 [--host 127.0.0.1] [--port 8601] [--port-file F]
//
// FILE is JSON: { "walletKey": "0x<64 hex digits>" }, the test account that signs. Like the dev node, the
// key comes from a file, never from the command line, and is never logged or sent to the page.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const { ethers } = require("ethers");

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

function log(line) {
  console.log(`${new Date().toISOString()} ${line}`);
}

class RequestError extends Error {}

const maxBody = 64 * 1024;
const page = fs.readFileSync(path.join(__dirname, "page.html"));
const script = fs.readFileSync(path.join(__dirname, "page.js"));

// What the page may ask to sign or send, checked again here: the page is only a view.
function checkSend(q) {
  const digits = /^[0-9]+$/;
  if (!digits.test(q.chainId || "")) throw new RequestError("chainId must be decimal digits");
  if (!/^0x[0-9a-fA-F]{40}$/.test(q.to || "")) throw new RequestError("to must be an address");
  if (!digits.test(q.value || "")) throw new RequestError("value must be decimal digits");
  if (q.data && !/^0x([0-9a-fA-F]{2})*$/.test(q.data)) throw new RequestError("data must be 0x and hex bytes");
  if (q.gasLimit && !digits.test(q.gasLimit)) throw new RequestError("gasLimit must be decimal digits");
  if (q.gasPrice && !digits.test(q.gasPrice)) throw new RequestError("gasPrice must be decimal digits");
}

function handlers(signer, provider) {
  return {
    "/api/account": async () => signer.address,
    "/api/sign": async (q) => {
      if (typeof q.message !== "string") throw new RequestError("message must be text");
      return signer.signMessage(q.message);
    },
    "/api/send": async (q) => {
      checkSend(q);
      const { chainId } = await provider.getNetwork();
      if (BigInt(q.chainId) !== chainId) throw new RequestError(`this wallet is on chain ${chainId}, not ${q.chainId}`);
      const tx = await signer.sendTransaction({
        to: ethers.getAddress(q.to),
        value: BigInt(q.value),
        data: q.data || "0x",
        gasLimit: q.gasLimit ? BigInt(q.gasLimit) : undefined,
        gasPrice: q.gasPrice ? BigInt(q.gasPrice) : undefined,
        type: 0,
      });
      return tx.hash;
    },
    "/api/status": async (q) => {
      if (!/^0x[0-9a-fA-F]{64}$/.test(q.hash || "")) throw new RequestError("hash must be 0x and 64 hex digits");
      const receipt = await provider.getTransactionReceipt(q.hash);
      if (receipt) return receipt.status === 1 ? "success" : "fail";
      return (await provider.getTransaction(q.hash)) ? "pending" : "unknown";
    },
  };
}

function reply(res, status, type, body) {
  res.writeHead(status, {
    "Content-Type": type,
    "Content-Length": Buffer.byteLength(body),
    // The page runs its own script only and is never framed by another site.
    "Content-Security-Policy": "default-src 'none'; script-src 'self'; connect-src 'self'; style-src 'unsafe-inline'; frame-ancestors 'none'",
    "X-Content-Type-Options": "nosniff",
    "Cache-Control": "no-store",
  });
  res.end(body);
}

function serve(routes) {
  return http.createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    if (req.method === "GET" && (url.pathname === "/" || url.pathname.startsWith("/tx/"))) {
      return reply(res, 200, "text/html; charset=utf-8", page);
    }
    if (req.method === "GET" && url.pathname === "/page.js") return reply(res, 200, "text/javascript", script);
    const handler = req.method === "POST" && Object.hasOwn(routes, url.pathname) ? routes[url.pathname] : null;
    if (!handler) {
      req.resume();
      return reply(res, 404, "text/plain", "not found");
    }
    // Only the page itself may ask: the Host must be this machine by name or address (a page of another
    // site whose name was pointed at 127.0.0.1 sends its own name) and the Origin must be that same page.
    const host = req.headers.host || "";
    const origin = req.headers.origin;
    const hostName = host.replace(/:\d+$/, "");
    if ((hostName !== "127.0.0.1" && hostName !== "localhost") || origin !== `http://${host}`) {
      req.resume();
      log(`POST ${url.pathname} -> 403 (host or origin not this page's)`);
      return reply(res, 403, "application/json", JSON.stringify({ error: "another origin" }));
    }
    const chunks = [];
    let size = 0;
    req.on("data", (c) => {
      size += c.length;
      if (size > maxBody) req.destroy();
      else chunks.push(c);
    });
    req.on("end", async () => {
      try {
        const query = JSON.parse(Buffer.concat(chunks).toString("utf8") || "{}");
        const answer = await handler(query);
        log(`POST ${url.pathname} -> 200`);
        reply(res, 200, "application/json", JSON.stringify({ answer }));
      } catch (e) {
        const message = e instanceof RequestError ? e.message : e.shortMessage || e.message;
        log(`POST ${url.pathname} -> 400 ${message}`);
        reply(res, 400, "application/json", JSON.stringify({ error: message }));
      }
    });
  });
}

async function main() {
  const settingsFile = option("settings");
  if (!settingsFile) throw new Error("--settings FILE is required");
  const settings = JSON.parse(fs.readFileSync(settingsFile, "utf8"));
  const key = settings.walletKey || settings.fundedKey;
  if (!/^(0x)?[0-9a-fA-F]{64}$/.test(key || "")) throw new Error("walletKey must be 64 hex digits");
  const nodeUrl = option("node");
  if (!nodeUrl) throw new Error("--node URL is required");
  const provider = new ethers.JsonRpcProvider(nodeUrl, undefined, { staticNetwork: true, cacheTimeout: -1 });
  const signer = new ethers.Wallet(key.startsWith("0x") ? key : "0x" + key, provider);
  const host = option("host", "127.0.0.1");
  const server = serve(handlers(signer, provider));
  server.listen(Number(option("port", "8601")), host, () => {
    const { port } = server.address();
    const file = option("port-file");
    if (file) {
      fs.writeFileSync(`${file}.tmp`, `${port}\n`);
      fs.renameSync(`${file}.tmp`, file);
    }
    log(`wallet page on http://${host}:${port}/ for ${signer.address}`);
  });
  process.on("SIGTERM", () => process.exit(0));
  process.on("SIGINT", () => process.exit(0));
}

main().catch((e) => {
  console.error(`wallet: ${e.message}`);
  process.exit(1);
});
