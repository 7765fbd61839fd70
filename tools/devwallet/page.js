// Reads the game's request from the query, shows it as text (never as markup), and signs or sends only
// when the player clicks. The answer goes to the clipboard, where the game looks for it.
"use strict";
const $ = (id) => document.getElementById(id);

function show(name, value) {
  const dt = document.createElement("dt");
  dt.textContent = name;
  const dd = document.createElement("dd");
  dd.textContent = value === "" ? "(empty)" : value;
  $("request").append(dt, dd);
}

async function api(path, body) {
  const r = await fetch(path, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) });
  const j = await r.json();
  if (!r.ok) throw new Error(j.error || `status ${r.status}`);
  return j.answer;
}

async function answer(text) {
  $("answer").textContent = text;
  document.body.dataset.answer = text;
  try {
    await navigator.clipboard.writeText(text);
    $("title").textContent = "Done: the game reads the answer from the clipboard";
  } catch (e) {
    $("problem").textContent = "Could not write the clipboard (" + e.message + "): copy the answer by hand";
  }
}

function problem(text) {
  $("problem").textContent = text;
}

const digits = /^[0-9]+$/;
function checkSend(q) {
  if (!digits.test(q.chainId)) return "chainId must be decimal digits";
  if (!/^0x[0-9a-fA-F]{40}$/.test(q.to)) return "to must be an address";
  if (!digits.test(q.value)) return "value must be decimal digits";
  if (q.data && !/^0x([0-9a-fA-F]{2})*$/.test(q.data)) return "data must be 0x and hex bytes";
  if (q.gasLimit && !digits.test(q.gasLimit)) return "gasLimit must be decimal digits";
  if (q.gasPrice && !digits.test(q.gasPrice)) return "gasPrice must be decimal digits";
  return "";
}

async function main() {
  api("/api/account", {}).then((a) => ($("account").textContent = a), (e) => problem(e.message));
  const txPage = /^\/tx\/(0x[0-9a-fA-F]{64})$/.exec(location.pathname);
  if (txPage) {
    $("title").textContent = "Transaction";
    show("hash", txPage[1]);
    show("status", await api("/api/status", { hash: txPage[1] }).catch((e) => e.message));
    return;
  }
  const params = new URLSearchParams(location.search);
  const action = params.get("action");
  const button = $("act");
  if (action === "sign") {
    const message = params.get("message") ?? "";
    $("title").textContent = "Sign a message for Tarvo Slots";
    show("message", message);
    button.textContent = "Sign";
    button.hidden = false;
    button.addEventListener("click", async () => {
      button.disabled = true;
      try {
        await answer(await api("/api/sign", { message }));
      } catch (e) {
        problem(e.message);
        button.disabled = false;
      }
    });
  } else if (action === "send") {
    const q = {};
    for (const name of ["chainId", "to", "value", "data", "gasLimit", "gasPrice"]) q[name] = params.get(name) ?? "";
    $("title").textContent = "Send a transaction for Tarvo Slots";
    for (const [name, value] of Object.entries(q)) show(name, value);
    const bad = checkSend(q);
    if (bad) return problem(bad);
    button.textContent = "Send";
    button.hidden = false;
    button.addEventListener("click", async () => {
      button.disabled = true;
      try {
        await answer(await api("/api/send", q));
      } catch (e) {
        problem(e.message);
        button.disabled = false;
      }
    });
  } else {
    problem("No request: the game opens this page with ?action=sign or ?action=send");
  }
}

main();
