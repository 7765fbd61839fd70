// A local EVM node for development and tests: ganache with instant mining, a fixed chain id and one funded
// account. The account's key comes from a settings file, never from the command line (which every local
// user can read), and the node logs nothing, so the key appears in no output.
//
//   node chain.js --settings FILE [--host 127.0.0.1] [--port 0] [--port-file FILE] [--chain-id 1337]
//
// Before it reports its port, the funded account deploys the three development token contracts of tokens/
// (an ERC-20, an ERC-721 and an ERC-1155) as its first three transactions, so their addresses are always the
// same (listed in the README).
//
// FILE is JSON: { "fundedKey": "0x<64 hex digits>", "fundedBalance": "<wei, decimal>" }.
"use strict";
const fs = require("fs");
const path = require("path");
const ganache = require("ganache");
const { ethers } = require("ethers");
const { option, writePortFile } = require("./options");

// Compiled from tokens/Tokens.sol (solc 0.8.24, optimizer on, evm "paris"); see the README to rebuild.
async function deployTokens(url, secretKey) {
  const built = JSON.parse(fs.readFileSync(path.join(__dirname, "tokens", "tokens.json"), "utf8"));
  const provider = new ethers.JsonRpcProvider(url, undefined, { staticNetwork: true, cacheTimeout: -1 });
  const deployer = new ethers.Wallet(secretKey, provider);
  const plan = [
    ["DevCoin", ["Tarvo Dev Coin", "TDC"]],
    ["DevCards", ["Tarvo Dev Cards", "TCARD"]],
    ["DevItems", ["ipfs://tarvo-dev-items/{id}.json"]],
  ];
  for (const [name, args] of plan) {
    const factory = new ethers.ContractFactory(built[name].abi, built[name].bytecode, deployer);
    const contract = await factory.deploy(...args);
    await contract.waitForDeployment();
    console.log(`${name} at ${await contract.getAddress()}`);
  }
  provider.destroy();
}

async function main() {
  const settingsFile = option("settings");
  if (!settingsFile) throw new Error("--settings FILE is required");
  const settings = JSON.parse(fs.readFileSync(settingsFile, "utf8"));
  if (!/^(0x)?[0-9a-fA-F]{64}$/.test(settings.fundedKey || "")) throw new Error("fundedKey must be 64 hex digits");
  const secretKey = settings.fundedKey.startsWith("0x") ? settings.fundedKey : "0x" + settings.fundedKey;
  const balance = "0x" + BigInt(settings.fundedBalance || "100000000000000000000").toString(16);
  const chainId = Number(option("chain-id", "1337"));

  const server = ganache.server({
    logging: { quiet: true },
    chain: { chainId, networkId: chainId },
    miner: { instamine: "eager" },
    wallet: { accounts: [{ secretKey, balance }] },
  });
  const host = option("host", "127.0.0.1");
  await server.listen(Number(option("port", "0")), host);
  const { port } = server.address();
  await deployTokens(`http://${host}:${port}`, secretKey);
  writePortFile(option("port-file"), port);
  console.log(`chain ${chainId} listening on http://${host}:${port}`);

  // The chain lives in memory only and is thrown away.
  process.on("SIGTERM", () => process.exit(0));
  process.on("SIGINT", () => process.exit(0));
}

main().catch((e) => {
  console.error(`chain: ${e.message}`);
  process.exit(1);
});
