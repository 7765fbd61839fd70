/*
 * Derives an address from the key, signs a fixed message locally and asks the gateway who signed
 * it, so the logged address and the returned one can be compared.
 */
#include "platform/system/Log.h"
#include "wallet/gateway/Web3PrivateKey.h"
#include "wallet/samples/GatewaySample.h"

namespace Tarvo {

// The key's address, its signature of Message split into r, s and v, and the gateway's check.
class Web3PrivateKeyAddressExample : public GatewaySample {
public:
    static void Methods(MethodList<Web3PrivateKeyAddressExample>& m) {
        m("OnRun", &Web3PrivateKeyAddressExample::OnRun);
    }
    static void Fields(FieldList<Web3PrivateKeyAddressExample>& f) { f.Inherit<GatewaySample>(); }

protected:
    Task<std::string> Answer(Settings s) const override;
};

TARVO_COMPONENT(Web3PrivateKeyAddressExample);

Task<std::string> Web3PrivateKeyAddressExample::Answer(Settings s) const {
    const std::string address = Web3PrivateKey::Address(s.privateKey);
    const std::string signature = Web3PrivateKey::Sign(s.privateKey, "Message");
    Log::Write("Web3PrivateKeyAddressExample: Address: " + address);
    // The signature is hex text: 0x and 64 digits of r fill positions 0 to 65, s takes 66 to 129,
    // and v the two digits from 130.
    Log::Write("Web3PrivateKeyAddressExample: R: " + signature.substr(0, 66));
    Log::Write("Web3PrivateKeyAddressExample: S: 0x" + signature.substr(66, 64));
    // The v byte is read as base 16 and logged in decimal, so 1b shows as 27.
    Log::Write("Web3PrivateKeyAddressExample: V: " +
               std::to_string(std::stoi(signature.substr(130, 2), nullptr, 16)));
    auto task = EVM::Verify("Message", signature);
    const EVM::Text verified = co_await task;
    co_return "Address From Verify: " + Shown(verified);
}

}  // namespace Tarvo
