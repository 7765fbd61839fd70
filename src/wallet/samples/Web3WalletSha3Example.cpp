/*
 * Hashes a fixed text without awaiting anything and ignores the settings. Keccak-256 pads
 * differently from the standardized SHA3-256, so a SHA3-256 routine gives another digest for the
 * same text.
 */
#include "wallet/gateway/Web3Wallet.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The Keccak-256 of hello.
class Web3WalletSha3Example : public GatewaySample {
public:
    static void Methods(MethodList<Web3WalletSha3Example>& m) { m("OnRun", &Web3WalletSha3Example::OnRun); }
    static void Fields(FieldList<Web3WalletSha3Example>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3WalletSha3Example);

Task<std::string> Web3WalletSha3Example::Answer(Settings) const {
    co_return "Hashed Message: " + Web3Wallet::Sha3("hello");
}

}  // namespace Tarvo
