#pragma once
#include <functional>
#include <string>

#include "platform/engine/Core.h"
#include "platform/system/SafeText.h"
#include "wallet/gateway/EVM.h"

namespace Tarvo {

// A demonstration of one gateway request: it runs on its first frame (or when OnRun is called from a
// control, with runOnStart off) and writes the answer to the log, prefixed with its type name. The sample
// contracts, accounts and token ids are designer values; the defaults are the development chain's.
class GatewaySample : public Component {
public:
    // What a running sample reads: a copy, because its task may outlive the component.
    struct Settings {
        std::string chain, network, account, to, erc20, erc721, erc1155, tokenId, amount, rpc, privateKey,
            explorerTransactionBase;
        std::function<bool()> alive;  // false once the sample is gone (ends a wallet page wait)
    };

    bool runOnStart = true;
    std::string chain = "ethereum";
    std::string network = "mainnet";
    std::string account = "0x9C5bA6E93e222A644caf77147310B248b3A7Fd36";
    std::string to = "0x92031F7f608b6c6e08126c8d08EDC9B319B3d392";
    std::string erc20 = "0x6AB9456544A5f0D28511BD072B22563954C80A93";
    std::string erc721 = "0x2838d41046622D6a0d744F4c35Ad578eFf0DAA72";
    std::string erc1155 = "0x23D69764f5B43d6094245d597Bb58BDeb43DcF9e";
    std::string tokenId = "1";
    std::string amount = "1000";
    std::string rpc;
    std::string privateKey;  // a setting supplied with the scene; never logged
    std::string explorerTransactionBase = "http://127.0.0.1:8601/tx/";

    static void Fields(FieldList<GatewaySample>& f);
    static void Methods(MethodList<GatewaySample>& m) { m("OnRun", &GatewaySample::OnRun); }

    void Start() override;
    void OnRun();

protected:
    // The line to log; a failed task logs "Error: " and its message. It reads only its settings.
    virtual Task<std::string> Answer(Settings s) const = 0;
    static std::string Shown(const EVM::Text& text) {
        return text ? SafeText::ForLog(*text, 400) : std::string("(no answer)");
    }
    // Signs a transaction the gateway builds for the private key's account and broadcasts it; the answer.
    static Task<EVM::Text> SignAndBroadcast(Settings s, std::string target, std::string value,
                                            std::string data, std::string gasLimit);

private:
    Routine Run();
    void Say(const std::string& line) const;
};

}  // namespace Tarvo
