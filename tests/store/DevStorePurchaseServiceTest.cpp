// The development store's client against a scripted store: only a receipt signed by the configured signer
// that names the very purchase and product completes it.
#include "store/DevStorePurchaseService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/crypto/Ethereum.h"
#include "platform/crypto/Secp256k1.h"
#include "platform/crypto/SecretBytes.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/http/FakeHttpServer.h"
#include "platform/system/Browser.h"

namespace Tarvo {
namespace {

// Private keys of 32 bytes, written as hex. The fixture configures the address of the first as the
// receipt signer; the second signs receipts that must be refused.
const char* const DevStoreKey = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
const char* const ForeignKey = "0x59c6995e998f97a5a0044966f0945389dc9e86dae88c7a8412f4603b6b78690d";

// The service is configured with an address and not with a key, so the address is worked out here
// from private key to public key to address.
std::string DevStoreAddressOf(const char* key) {
    return Ethereum::AddressOf(Secp256k1::PublicKeyOf(SecretBytes::FromHex(key, 32)));
}

// Signs in the manner of Ethereum's personal messages: the text is hashed with a prefix and its
// length, and the recovery id goes into the signature as its `v`, which allows the signer's public
// key to be recovered from it.
std::string DevStoreSign(const std::string& text, const char* key) {
    auto sig = Secp256k1::Sign(SecretBytes::FromHex(key, 32), Ethereum::PersonalMessageHash(text));
    return Ethereum::SignatureText(sig, Ethereum::MessageV(sig.recoveryId));
}

// The signature covers this exact text, so a receipt must be passed on as it is and not be parsed
// and written out again.
std::string DevStoreReceiptText(const std::string& tx, const std::string& product,
                                const std::string& store = "tarvo-devstore") {
    return Json{{"store", store}, {"transactionId", tx}, {"productId", product}}.dump();
}

// A good signature alone is not enough. The receipt of another store and the one with the id
// "../x" are both signed with the right key and still fail, because the store name must match and
// the id must be fit for a URL path. Text that is not JSON fails in the same way, and without a
// configured signer nothing verifies.
TEST(DevStoreReceipt, OnlyTheSignersReceiptOfTheStoreVerifies) {
    const std::string signer = DevStoreAddressOf(DevStoreKey);
    const std::string good = DevStoreReceiptText("tx-1", "500gold");
    const struct {
        const char* what;
        std::string receipt, signature, signer;
        bool verifies;
    } cases[] = {
        {"signed by the store", good, DevStoreSign(good, DevStoreKey), signer, true},
        {"signer in lower case", good, DevStoreSign(good, DevStoreKey), "0x" + signer.substr(2), true},
        {"signed by another key", good, DevStoreSign(good, ForeignKey), signer, false},
        {"text changed after signing", DevStoreReceiptText("tx-1", "110000gold"),
         DevStoreSign(good, DevStoreKey), signer, false},
        {"another store's receipt", DevStoreReceiptText("tx-1", "500gold", "elsewhere"),
         DevStoreSign(DevStoreReceiptText("tx-1", "500gold", "elsewhere"), DevStoreKey), signer, false},
        {"an id that cannot go in a path", DevStoreReceiptText("../x", "500gold"),
         DevStoreSign(DevStoreReceiptText("../x", "500gold"), DevStoreKey), signer, false},
        {"not a signature", good, "0x1234", signer, false},
        {"no signer set", good, DevStoreSign(good, DevStoreKey), "", false},
        {"not JSON", "paid", DevStoreSign("paid", DevStoreKey), signer, false},
    };
    for (const auto& c : cases) {
        const auto purchase = DevStorePurchaseService::Verify(c.receipt, c.signature, c.signer);
        EXPECT_EQ(purchase.has_value(), c.verifies) << c.what;
    }
    // The product and the transaction come out of the signed text itself, so a caller can compare
    // them with what was ordered.
    const auto purchase = DevStorePurchaseService::Verify(good, DevStoreSign(good, DevStoreKey), signer);
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->productId, "500gold");
    EXPECT_EQ(purchase->transactionId, "tx-1");
}

// A scripted store: it opens purchase "p1" and then answers the outcome the case gives.
struct DevStore : ::testing::Test {
    // Answers are handed out in the order they were queued, so a test queues the one for the
    // opening request first and those for the polls after it.
    FakeHttpServer server;
    ScriptedBrowser browser;
    HeadlessGame game;
    std::unique_ptr<DevStorePurchaseService> service;
    std::vector<CompletedPurchase> completed;
    std::vector<std::string> failed;
    void SetUp() override {
        SetBrowser(&browser);
        // The interval is static and shared by all services, so TearDown has to put the 0.5
        // seconds back. The short one keeps the tests fast.
        DevStorePurchaseService::pollSeconds = 0.01;
        StoreConfig config;
        config.devStoreUrl = server.Url("");
        config.receiptSigner = DevStoreAddressOf(DevStoreKey);
        service = std::make_unique<DevStorePurchaseService>(config);
    }
    void TearDown() override {
        // The service ends while the game, the browser and the server it works with still exist.
        service.reset();
        SetBrowser(nullptr);
        DevStorePurchaseService::pollSeconds = 0.5;
    }
    // The checkout address lies under the server's own URL, because a page elsewhere makes the
    // service reject the answer. The id can be chosen so that a test can send one that is not
    // acceptable.
    void OpenPurchase(const std::string& id = "p1") {
        server.Answer(Json{{"id", id}, {"checkoutUrl", server.Url("/checkout/" + id)}}.dump());
    }
    // The signature is made over the very string sent as the receipt. Another key gives an answer
    // that is well formed but was not signed by the configured signer.
    static std::string Paid(const std::string& receipt, const char* key = DevStoreKey) {
        return Json{{"state", "paid"}, {"receipt", receipt}, {"signature", DevStoreSign(receipt, key)}}
            .dump();
    }
    // Runs frames until either callback has been called, for at most 10 seconds, and returns false
    // if neither was. Callers assert the result, so a purchase that never ends fails the test and
    // does not hang it.
    bool Buy(const std::string& product) {
        service->Buy(
            product, [this](const CompletedPurchase& p) { completed.push_back(p); },
            [this](const std::string&, const std::string& reason) { failed.push_back(reason); });
        return game.RunUntil([&] { return !completed.empty() || !failed.empty(); }, 10);
    }
};

// Three answers are used in turn: the opening, a poll that says "pending" and a poll that says
// "paid". The purchase completes only because the service asks again after "pending".
TEST_F(DevStore, APaidCheckoutCompletesWithItsVerifiedReceipt) {
    OpenPurchase();
    server.Answer(R"({"state":"pending"})");
    server.Answer(Paid(DevStoreReceiptText("p1", "27000gold")));
    ASSERT_TRUE(Buy("27000gold"));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].transactionId, "p1");
    EXPECT_EQ(completed[0].productId, "27000gold");
    EXPECT_EQ(browser.opened, std::vector<std::string>{server.Url("/checkout/p1")});
    // Requests are counted from 0: the first opens the purchase with the product in its body, and
    // the second is the first poll, with the purchase id in its path.
    EXPECT_EQ(server.WaitFor(0).body, "productId=27000gold");
    EXPECT_EQ(server.WaitFor(1).path, "/purchase/p1");
}

// Two of the refused receipts carry a good signature. One names purchase p0 while p1 is open, and
// the other names 110000gold while 500gold was ordered. Both give the same reason as a forged one,
// so the signature, the purchase and the product must all match.
TEST_F(DevStore, EveryOtherOutcomeFailsWithItsReason) {
    const struct {
        const char* what;
        std::string opened;  // the answer to the opening request
        std::string outcome;
        bool browserOpens;
        const char* reason;
    } cases[] = {
        {"cancelled", "", R"({"state":"cancelled"})", true, "cancelled"},
        {"forged receipt", "", Paid(DevStoreReceiptText("p1", "500gold"), ForeignKey), true,
         "the receipt did not verify"},
        {"replayed receipt of another purchase", "", Paid(DevStoreReceiptText("p0", "500gold")), true,
         "the receipt did not verify"},
        {"receipt of another product", "", Paid(DevStoreReceiptText("p1", "110000gold")), true,
         "the receipt did not verify"},
        {"checkout page elsewhere", R"({"id":"p1","checkoutUrl":"http://evil.example/checkout/p1"})", "",
         true, "the store's answer is malformed"},
        {"id that is a path", "", "", true, "the store's answer is malformed"},
        {"browser refuses", "", "", false, "the browser could not open the checkout page"},
    };
    for (const auto& c : cases) {
        // The fixture is shared by all cases, and `Buy` would return at once if an earlier result
        // were still in the lists.
        completed.clear();
        failed.clear();
        browser.succeed = c.browserOpens;
        if (!c.opened.empty())
            server.Answer(c.opened);
        else if (std::string(c.what) == "id that is a path")
            OpenPurchase("../p1");
        else
            OpenPurchase();
        // An outcome is queued only when the purchase gets as far as polling. One that is not
        // asked for would stay in the queue and be taken for the answer to the next case's opening
        // request.
        if (!c.outcome.empty() && c.browserOpens && c.opened.empty()) server.Answer(c.outcome);
        ASSERT_TRUE(Buy("500gold")) << c.what;
        EXPECT_TRUE(completed.empty()) << c.what;
        // One failure and no completion: a purchase reports its end through a single callback.
        ASSERT_EQ(failed.size(), 1u) << c.what;
        EXPECT_EQ(failed[0], c.reason) << c.what;
    }
}

TEST_F(DevStore, AnUnknownProductFailsAtTheStore) {
    // The store refuses the opening request itself, so there is no checkout address and the
    // browser is not used.
    server.Enqueue({404, R"({"error":"unknown product"})"});
    ASSERT_TRUE(Buy("5000gold"));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], "the store answered status 404");
    EXPECT_TRUE(browser.opened.empty());
}

// No purchase is open here, so there is nothing to compare the ids with and the signature decides.
// The receipt signed with the foreign key is dropped without keeping back the good one.
TEST_F(DevStore, RedeliveryHandsOutOnlyVerifiedReceipts) {
    const std::string mine = DevStoreReceiptText("p7", "11000gold"),
                      forged = DevStoreReceiptText("p8", "110000gold");
    server.Answer(Json{{"purchases",
                        {{{"receipt", mine}, {"signature", DevStoreSign(mine, DevStoreKey)}},
                         {{"receipt", forged}, {"signature", DevStoreSign(forged, ForeignKey)}}}}}
                      .dump());
    service->Redeliver([this](const CompletedPurchase& p) { completed.push_back(p); });
    game.RunUntil([&] { return !completed.empty(); }, 5);
    // The wait above ends with the first completion. These frames give a second, unwanted one the
    // time to show up.
    game.RunFrames(3);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].transactionId, "p7");
    // Request 0 was the one for the list, so the acknowledgement is request 1 and names the
    // purchase by its transaction id.
    service->Acknowledge("p7");
    EXPECT_EQ(server.WaitFor(1).path, "/finish");
    EXPECT_EQ(server.WaitFor(1).body, "id=p7");
}

TEST_F(DevStore, ACheckoutOutlivedByItsServiceReportsNothing) {
    OpenPurchase();
    // The paid answer is queued beforehand, so a checkout that went on after its service was gone
    // would find it and complete.
    server.Answer(Paid(DevStoreReceiptText("p1", "500gold")));
    service->Buy(
        "500gold", [this](const CompletedPurchase& p) { completed.push_back(p); },
        [this](const std::string&, const std::string& r) { failed.push_back(r); });
    game.RunUntil([&] { return !browser.opened.empty(); }, 5);
    service.reset();
    // The condition is never true, so this simply runs for 0.3 seconds, thirty times the poll
    // interval, in which a leftover poll would have reported something.
    game.RunUntil([] { return false; }, 0.3);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(failed.empty());
}

}  // namespace
}  // namespace Tarvo
