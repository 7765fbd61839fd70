// What local signing costs a frame: a payment signs once, a login not at all (the wallet page signs).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/crypto/Keccak256.h"
#include "wallet/gateway/Web3PrivateKey.h"

namespace {

const std::string key = "4646464646464646464646464646464646464646464646464646464646464646";

void Keccak256OfOneKiB(benchmark::State& state) {
    std::string data(1024, 'x');
    for (auto _ : state) benchmark::DoNotOptimize(Tarvo::Keccak256(data));
}
BENCHMARK(Keccak256OfOneKiB);

void AddressOfKey(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Tarvo::Web3PrivateKey::Address(key));
}
BENCHMARK(AddressOfKey);

void SignTransactionHash(benchmark::State& state) {
    const std::string hash = "0xdaf5a779ae972f972197303d7b574746c7ef83eadac0f2791ad23db92e4c8e53";
    for (auto _ : state) benchmark::DoNotOptimize(Tarvo::Web3PrivateKey::SignTransaction(key, hash, "1337"));
}
BENCHMARK(SignTransactionHash);

}  // namespace

BENCHMARK_MAIN();
