// The game's blockchain gateway for development and tests: its REST contract (URL-encoded form POSTs under
// /evm, every reply a JSON object whose "response" member holds the answer) over one EVM node.
//
//   node gateway.js --node http://127.0.0.1:8545 [--host 127.0.0.1] [--port 0] [--port-file FILE]
//
// A failed request answers status 500 with {"error": text} and no "response", which the game reads as an
// absent answer; a refused broadcast instead answers the node's error text as its response, because the game
// looks for "insufficient" there.
"use strict";
const http = require("http");
const { ethers } = require("ethers");
const { option, writePortFile } = require("./options");

const maxBody = 1024 * 1024;

function log(line) {
  console.log(`${new Date().toISOString()} ${line}`);
}

class RequestError extends Error {}

function required(fields, name) {
  const value = fields.get(name);
  if (value === null || value === "") throw new RequestError(`field "${name}" is required`);
  return value;
}

// The transaction the game signs: legacy, EIP-155 replay-protected, with the sender's next nonce. Both the
// hash for signing and the broadcast rebuild it from the same fields, so they agree while no other
// transaction of the sender lands in between.
async function buildTransaction(provider, f) {
  const account = ethers.getAddress(required(f, "account"));
  const to = ethers.getAddress(required(f, "to"));
  const value = BigInt(f.get("value") || "0");
  const data = f.get("data") || "0x";
  const { chainId } = await provider.getNetwork();
  const nonce = await provider.getTransactionCount(account, "pending");
  const gasPrice = f.get("gasPrice") ? BigInt(f.get("gasPrice")) : (await provider.getFeeData()).gasPrice;
  const gasLimit = f.get("gasLimit")
    ? BigInt(f.get("gasLimit"))
    : await provider.estimateGas({ from: account, to, value, data });
  const tx = ethers.Transaction.from({ type: 0, chainId, nonce, gasPrice, gasLimit, to, value, data });
  return { tx, account, chainId };
}

// "0x", r and s (64 digits each), then v as minimal big-endian bytes: 27/28, or 35 + 2 * chain id + parity.
function parseSignature(text, chainId) {
  const m = /^0x([0-9a-fA-F]{64})([0-9a-fA-F]{64})([0-9a-fA-F]{2,})$/.exec(text);
  if (!m) throw new RequestError("signature must be 0x, r, s and v in hex");
  const v = BigInt("0x" + m[3]);
  let yParity;
  if (v === 27n || v === 28n) yParity = Number(v - 27n);
  else if (v === 35n + 2n * chainId || v === 36n + 2n * chainId) yParity = Number(v - 35n - 2n * chainId);
  else throw new RequestError(`signature v ${v} does not belong to chain ${chainId}`);
  return ethers.Signature.from({ r: "0x" + m[1], s: "0x" + m[2], yParity });
}

function nodeError(e) {
  return (e.info && e.info.error && e.info.error.message) || (e.error && e.error.message) || e.shortMessage || e.message;
}

function textOf(value) {
  if (typeof value === "bigint") return value.toString();
  if (Array.isArray(value)) return JSON.stringify(Array.from(value, textOf));
  return String(value);
}

const transfer721 = ethers.id("Transfer(address,address,uint256)");
const transferSingle = ethers.id("TransferSingle(address,address,address,uint256,uint256)");
const tokenAbi = [
  "function ownerOf(uint256) view returns (address)",
  "function tokenURI(uint256) view returns (string)",
  "function balanceOf(address,uint256) view returns (uint256)",
  "function uri(uint256) view returns (string)",
];

// The tokens an account holds now, found from the transfer logs to it on the node and checked against the
// contract: records of "contract", "tokenId", "uri" and "balance", paged by "first" and "skip".
async function tokensOf(provider, f, standard) {
  const account = ethers.getAddress(required(f, "account"));
  const only = f.get("contract") ? ethers.getAddress(f.get("contract")) : undefined;
  const first = Math.max(0, Number(f.get("first") || "500"));
  const skip = Math.max(0, Number(f.get("skip") || "0"));
  const toTopic = ethers.zeroPadValue(account, 32);
  const filter =
    standard === "721"
      ? { topics: [transfer721, null, toTopic], fromBlock: 0, toBlock: "latest" }
      : { topics: [transferSingle, null, null, toTopic], fromBlock: 0, toBlock: "latest" };
  if (only) filter.address = only;
  const seen = new Map();
  for (const entry of await provider.getLogs(filter)) {
    if (standard === "721" && entry.topics.length !== 4) continue; // an ERC-20 transfer has the same name
    const id = standard === "721" ? BigInt(entry.topics[3]) : ethers.AbiCoder.defaultAbiCoder().decode(["uint256", "uint256"], entry.data)[0];
    seen.set(`${entry.address}:${id}`, { contract: entry.address, id });
  }
  const records = [];
  for (const { contract, id } of seen.values()) {
    const token = new ethers.Contract(contract, tokenAbi, provider);
    try {
      if (standard === "721") {
        if ((await token.ownerOf(id)) !== account) continue;
        records.push({ contract, tokenId: id.toString(), uri: await token.tokenURI(id), balance: "1" });
      } else {
        const balance = await token.balanceOf(account, id);
        if (balance === 0n) continue;
        records.push({ contract, tokenId: id.toString(), uri: await token.uri(id), balance: balance.toString() });
      }
    } catch (e) {
      log(`tokens: skipped ${contract} #${id}: ${nodeError(e)}`);
    }
  }
  return records.slice(skip, skip + first);
}

function handlers(provider) {
  return {
    chainId: async () => (await provider.getNetwork()).chainId.toString(),
    gasPrice: async () => (await provider.getFeeData()).gasPrice.toString(),
    blockNumber: async () => provider.getBlockNumber(),
    balanceOf: async (f) => (await provider.getBalance(ethers.getAddress(required(f, "account")))).toString(),
    nonce: async (f) =>
      (await provider.getTransactionCount(ethers.getAddress(required(f, "account")), "pending")).toString(),
    gasLimit: async (f) =>
      (
        await provider.estimateGas({
          to: ethers.getAddress(required(f, "to")),
          value: BigInt(f.get("value") || "0"),
          data: f.get("data") || "0x",
        })
      ).toString(),
    verify: async (f) => ethers.verifyMessage(f.get("message") ?? "", required(f, "signature")),
    createContractData: async (f) =>
      new ethers.Interface(required(f, "abi")).encodeFunctionData(required(f, "method"), JSON.parse(f.get("args") || "[]")),
    call: async (f) => {
      const contract = new ethers.Contract(ethers.getAddress(required(f, "contract")), required(f, "abi"), provider);
      const result = await contract.getFunction(required(f, "method")).staticCall(...JSON.parse(f.get("args") || "[]"));
      return textOf(result);
    },
    // One call per argument set, answered as the raw 32-byte return words; the "multicall" field names a
    // multicall contract on gateways that use one, and this one simply calls the node for each set.
    multicall: async (f) => {
      const iface = new ethers.Interface(required(f, "abi"));
      const contract = ethers.getAddress(required(f, "contract"));
      const sets = JSON.parse(f.get("args") || "[]");
      if (!Array.isArray(sets) || !sets.every(Array.isArray)) throw new RequestError("args must be an array of arrays");
      const words = [];
      for (const args of sets) {
        const data = iface.encodeFunctionData(required(f, "method"), args);
        words.push(await provider.call({ to: contract, data }));
      }
      return JSON.stringify(words);
    },
    all721: async (f) => JSON.stringify(await tokensOf(provider, f, "721")),
    all1155: async (f) => JSON.stringify(await tokensOf(provider, f, "1155")),
    // Without a signature: the hash of an unsigned transaction to "to" that carries the content id, for the
    // account to sign. With one: that transaction (or the one "data" describes) broadcast, as a payment is.
    createMintNFTTransaction: async (f) => {
      const fields = new URLSearchParams(f);
      if (!fields.get("data")) fields.set("data", ethers.hexlify(ethers.toUtf8Bytes(f.get("cid") || "")));
      const { tx, account, chainId } = await buildTransaction(provider, fields);
      if (!f.get("signature")) return tx.unsignedHash;
      tx.signature = parseSignature(f.get("signature"), chainId);
      if (tx.from !== account) throw new RequestError("the signature is not the account's");
      try {
        return await provider.send("eth_sendRawTransaction", [tx.serialized]);
      } catch (e) {
        return nodeError(e);
      }
    },
    txStatus: async (f) => {
      const hash = required(f, "transaction");
      const receipt = await provider.getTransactionReceipt(hash);
      if (receipt) return receipt.status === 1 ? "success" : "fail";
      return (await provider.getTransaction(hash)) ? "pending" : "unknown";
    },
    createTransaction: async (f) => (await buildTransaction(provider, f)).tx.unsignedHash,
    broadcastTransaction: async (f) => {
      const { tx, account, chainId } = await buildTransaction(provider, f);
      tx.signature = parseSignature(required(f, "signature"), chainId);
      if (tx.from !== account) throw new RequestError("the signature is not the account's");
      try {
        return await provider.send("eth_sendRawTransaction", [tx.serialized]);
      } catch (e) {
        return nodeError(e);
      }
    },
  };
}

function reply(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(text) });
  res.end(text);
}

function serve(provider, nodeUrl) {
  const routes = handlers(provider);
  return http.createServer((req, res) => {
    const op = req.url.startsWith("/evm/") ? req.url.slice(5) : null;
    const handler = op !== null && Object.hasOwn(routes, op) ? routes[op] : null;
    if (req.method !== "POST" || !handler) {
      log(`${req.method} ${req.url} -> 404`);
      req.resume();
      return reply(res, 404, { error: "no such request" });
    }
    const chunks = [];
    let size = 0;
    req.on("data", (chunk) => {
      size += chunk.length;
      if (size > maxBody) {
        log(`POST /evm/${op} -> 413`);
        reply(res, 413, { error: "form too large" });
        req.destroy();
      } else chunks.push(chunk);
    });
    req.on("end", async () => {
      const fields = new URLSearchParams(Buffer.concat(chunks).toString("utf8"));
      try {
        const rpc = fields.get("rpc");
        if (rpc && rpc !== nodeUrl) throw new RequestError("this gateway serves its own node only; leave rpc empty");
        const response = await handler(fields);
        log(`POST /evm/${op} -> 200`);
        reply(res, 200, { response });
      } catch (e) {
        const message = e instanceof RequestError ? e.message : nodeError(e);
        log(`POST /evm/${op} -> 500 ${message}`);
        reply(res, 500, { error: message });
      }
    });
  });
}

async function main() {
  const nodeUrl = option("node");
  if (!nodeUrl) throw new Error("--node URL is required");
  const provider = new ethers.JsonRpcProvider(nodeUrl, undefined, {
    staticNetwork: true,
    batchMaxCount: 1,
    cacheTimeout: -1, // every answer fresh from the node: a balance read right after a transfer must see it
  });
  const host = option("host", "127.0.0.1");
  const server = serve(provider, nodeUrl);
  server.listen(Number(option("port", "0")), host, () => {
    const { port } = server.address();
    writePortFile(option("port-file"), port);
    log(`gateway on http://${host}:${port}/evm over ${nodeUrl}`);
  });
  // Nothing is kept between requests, so there is nothing to finish first.
  process.on("SIGTERM", () => process.exit(0));
  process.on("SIGINT", () => process.exit(0));
}

main().catch((e) => {
  console.error(`gateway: ${e.message}`);
  process.exit(1);
});
