/*
 * Turns gateway calls into form POSTs and their JSON replies into text or numbers. The public
 * request methods only pack their arguments into named fields and hand them to one of three
 * file-local coroutines, which build the request, await the reply and pass its body to ReadText or
 * ReadNumber. Both readers start with ReadObject, so malformed replies fail the same way on every
 * path. The shared state is EVM's static settings, read afresh for each request, so a change
 * reaches only requests built after it.
 */
#include "wallet/gateway/EVM.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/http/HttpTask.h"
#include "platform/system/JsonText.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

using Fields = std::vector<std::pair<const char*, std::string>>;

// Host and path are joined as they stand: a host ending in "/evm" and the path "/balanceOf" give
// "/evm/balanceOf", so the host must not end in a slash. GatewaySettings leaves the host empty
// when it refuses an address, and the URL is then only the path.
HttpRequest FormRequest(std::string_view path, const Fields& fields) {
    HttpForm form;
    // Fields with empty text are added too, so an omitted rpc still goes out as a field with an
    // empty value.
    for (const auto& [name, value] : fields) form.AddField(name, value);
    auto request = HttpRequest::PostForm(EVM::host + std::string(path), form);
    request.connectTimeoutMs = EVM::connectTimeoutMs;
    request.timeoutMs = EVM::timeoutMs;
    request.maxReplyBytes = EVM::maxReplyBytes;
    return request;
}

// The request is built inside the task, so even a field that cannot be encoded fails the task instead of
// throwing at the caller. The arguments are taken by value: a coroutine must own what it reads.
Task<EVM::Text> PostText(std::string path, Fields fields) {
    // A failure thrown while encoding, sending or reading surfaces at whoever awaits this task.
    auto reply = co_await SendAsync(FormRequest(path, fields));
    co_return EVM::ReadText(reply.Text()).response;
}

// The counterpart of PostText for answers that must be JSON integers.
Task<int> PostNumber(std::string path, Fields fields) {
    auto reply = co_await SendAsync(FormRequest(path, fields));
    co_return EVM::ReadNumber(reply.Text()).response;
}

// The record goes to the log as well, indented.
Task<EVM::Text> PostTextAndLog(std::string path, Fields fields) {
    auto reply = co_await SendAsync(FormRequest(path, fields));
    auto record = EVM::ReadText(reply.Text());
    nlohmann::json output = nlohmann::json::object();
    // An absent answer is logged as null, so it can be told from empty text, which is logged as
    // "". Only this member is logged; anything else in the reply is left out.
    output["response"] = record.response ? nlohmann::json(*record.response) : nlohmann::json();
    Log::Write("Output: " + output.dump(4));
    co_return record.response;
}

// A gateway answer is one flat object; nesting past this is refused before anything walks it.
constexpr int GatewayJsonDepth = 16;

// Accepts only an object at the top level: a body such as [1] or "ok" parses as JSON but is still
// refused, because the readers look up a member by name.
nlohmann::json ReadObject(std::string_view body) {
    auto json = JsonText::Parse(body, "gateway reply", nullptr, GatewayJsonDepth);
    if (!json) throw TaskFailure("gateway reply is not JSON");
    if (!json->is_object()) throw TaskFailure("gateway reply is not a JSON object");
    // The parsed value is local and no longer needed, so it is moved out rather than copied.
    return std::move(*json);
}

}  // namespace

// Other members of the reply are ignored. The text is copied out of the parsed object, so the
// result does not depend on the body staying alive.
EVM::Response<EVM::Text> EVM::ReadText(std::string_view body) {
    auto json = ReadObject(body);
    auto it = json.find("response");
    // The empty braces give an optional without a value, while a "response" of "" gives one that
    // holds empty text.
    if (it == json.end() || it->is_null()) return {};
    // Numbers are not converted: a "response" of 5 fails, "5" is accepted.
    if (!it->is_string()) throw TaskFailure("gateway response is not text");
    return {it->get<std::string>()};
}

// An absent or null answer comes back as 0, since a plain int has no empty state; a caller cannot
// tell it from a real 0.
EVM::Response<int> EVM::ReadNumber(std::string_view body) {
    auto json = ReadObject(body);
    auto it = json.find("response");
    if (it == json.end() || it->is_null()) return {};
    // The type is tested first, so the comparisons only see integers. A value of 12.0 is a
    // floating-point number to the parser and is refused, as is 2147483648, one above the largest
    // int.
    if (!it->is_number_integer() || *it < std::numeric_limits<int>::min() ||
        *it > std::numeric_limits<int>::max())
        throw TaskFailure("gateway response is not a 32-bit integer");
    return {it->get<int>()};
}

// Like the other request methods, this is a plain function that returns the coroutine's task. The
// field list holds its own copies of the values, and the names are string literals, so nothing in
// the task refers to these parameters after the return.
Task<EVM::Text> EVM::BalanceOf(std::string chain, std::string network, std::string account, std::string rpc) {
    return PostText("/balanceOf",
                    {{"chain", chain}, {"network", network}, {"account", account}, {"rpc", rpc}});
}

Task<EVM::Text> EVM::Verify(std::string message, std::string signature) {
    return PostText("/verify", {{"message", message}, {"signature", signature}});
}

// The abi and args are themselves JSON texts, sent as ordinary form values; CallArgs makes the
// args text. The answer is returned unconverted, and GatewayAnswer turns it into a number or a
// list.
Task<EVM::Text> EVM::Call(std::string chain, std::string network, std::string contract, std::string abi,
                          std::string method, std::string args, std::string rpc) {
    return PostText("/call", {{"chain", chain},
                              {"network", network},
                              {"contract", contract},
                              {"abi", abi},
                              {"method", method},
                              {"args", args},
                              {"rpc", rpc}});
}

// Sends the fields of Call plus multicall, which is empty unless the caller gives one.
Task<EVM::Text> EVM::MultiCall(std::string chain, std::string network, std::string contract, std::string abi,
                               std::string method, std::string args, std::string multicall, std::string rpc) {
    return PostText("/multicall", {{"chain", chain},
                                   {"network", network},
                                   {"contract", contract},
                                   {"abi", abi},
                                   {"method", method},
                                   {"args", args},
                                   {"multicall", multicall},
                                   {"rpc", rpc}});
}

Task<EVM::Text> EVM::TxStatus(std::string chain, std::string network, std::string transaction,
                              std::string rpc) {
    return PostText("/txStatus",
                    {{"chain", chain}, {"network", network}, {"transaction", transaction}, {"rpc", rpc}});
}

// The one request read with ReadNumber: its "response" must be a bare JSON integer, and a quoted
// "123" fails. Nonce, GasPrice and ChainId are read as text, so for them a bare number fails.
Task<int> EVM::BlockNumber(std::string chain, std::string network, std::string rpc) {
    return PostNumber("/blockNumber", {{"chain", chain}, {"network", network}, {"rpc", rpc}});
}

Task<EVM::Text> EVM::Nonce(std::string chain, std::string network, std::string account, std::string rpc) {
    return PostText("/nonce", {{"chain", chain}, {"network", network}, {"account", account}, {"rpc", rpc}});
}

Task<EVM::Text> EVM::CreateContractData(std::string abi, std::string method, std::string args) {
    return PostText("/createContractData", {{"abi", abi}, {"method", method}, {"args", args}});
}

// Form values are text, so the defaults 500 and 0 go out as "500" and "0". Neither number is
// range-checked here, and there is no rpc field.
Task<EVM::Text> EVM::AllErc721(std::string chain, std::string network, std::string account,
                               std::string contract, int first, int skip) {
    return PostText("/all721", {{"chain", chain},
                                {"network", network},
                                {"account", account},
                                {"contract", contract},
                                {"first", std::to_string(first)},
                                {"skip", std::to_string(skip)}});
}

// Takes the same fields as AllErc721; only the path differs.
Task<EVM::Text> EVM::AllErc1155(std::string chain, std::string network, std::string account,
                                std::string contract, int first, int skip) {
    return PostText("/all1155", {{"chain", chain},
                                 {"network", network},
                                 {"account", account},
                                 {"contract", contract},
                                 {"first", std::to_string(first)},
                                 {"skip", std::to_string(skip)}});
}

// Posts to the same path as MintNFTTransaction but with a smaller set of fields that includes the
// cid, and logs the answer, which no other request here does.
Task<EVM::Text> EVM::Mint(std::string chain, std::string network, std::string account, std::string to,
                          std::string cid) {
    return PostTextAndLog(
        "/createMintNFTTransaction",
        {{"chain", chain}, {"network", network}, {"account", account}, {"to", to}, {"cid", cid}});
}

Task<EVM::Text> EVM::GasPrice(std::string chain, std::string network, std::string rpc) {
    return PostText("/gasPrice", {{"chain", chain}, {"network", network}, {"rpc", rpc}});
}

Task<EVM::Text> EVM::GasLimit(std::string chain, std::string network, std::string to, std::string value,
                              std::string data, std::string rpc) {
    return PostText(
        "/gasLimit",
        {{"chain", chain}, {"network", network}, {"to", to}, {"value", value}, {"data", data}, {"rpc", rpc}});
}

Task<EVM::Text> EVM::ChainId(std::string chain, std::string network, std::string rpc) {
    return PostText("/chainId", {{"chain", chain}, {"network", network}, {"rpc", rpc}});
}

// The gas values and rpc may be left out by the caller; they are then sent as empty fields, not
// dropped.
Task<EVM::Text> EVM::CreateTransaction(std::string chain, std::string network, std::string account,
                                       std::string to, std::string value, std::string data,
                                       std::string gasPrice, std::string gasLimit, std::string rpc) {
    return PostText("/createTransaction", {{"chain", chain},
                                           {"network", network},
                                           {"account", account},
                                           {"to", to},
                                           {"value", value},
                                           {"data", data},
                                           {"gasPrice", gasPrice},
                                           {"gasLimit", gasLimit},
                                           {"rpc", rpc}});
}

// The unused cid keeps its place in the list because all the parameters are strings: without it, a
// positional call could still compile with every later value shifted by one.
Task<EVM::Text> EVM::MintNFTTransaction(std::string chain, std::string network, std::string account,
                                        std::string to, std::string value, std::string /*cid: not sent*/,
                                        std::string data, std::string signature, std::string gasPrice,
                                        std::string gasLimit, std::string rpc) {
    return PostText("/createMintNFTTransaction", {{"chain", chain},
                                                  {"network", network},
                                                  {"account", account},
                                                  {"to", to},
                                                  {"data", data},
                                                  {"value", value},
                                                  {"signature", signature},
                                                  {"gasPrice", gasPrice},
                                                  {"gasLimit", gasLimit},
                                                  {"rpc", rpc}});
}

// Sends the fields of CreateTransaction plus the signature. Pass the same values the signed
// transaction was made from, since a signature does not carry over to changed ones.
Task<EVM::Text> EVM::BroadcastTransaction(std::string chain, std::string network, std::string account,
                                          std::string to, std::string value, std::string data,
                                          std::string signature, std::string gasPrice, std::string gasLimit,
                                          std::string rpc) {
    return PostText("/broadcastTransaction", {{"chain", chain},
                                              {"network", network},
                                              {"account", account},
                                              {"to", to},
                                              {"value", value},
                                              {"data", data},
                                              {"signature", signature},
                                              {"gasPrice", gasPrice},
                                              {"gasLimit", gasLimit},
                                              {"rpc", rpc}});
}

}  // namespace Tarvo
