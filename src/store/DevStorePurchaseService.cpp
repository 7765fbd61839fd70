/*
 * Sells products through a web store: Buy asks the store for a purchase, opens its checkout page
 * in the browser and polls until the store reports an end. A payment counts only after Verify has
 * matched the receipt's signature to the configured signer. Redeliver puts paid but unfinished
 * purchases through the same check, and Acknowledge tells the store that one is finished. The
 * coroutines share a State that outlives the service; its alive flag keeps callbacks from running
 * after the service is gone, and pending counts the work under way.
 */
#include "store/DevStorePurchaseService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "platform/crypto/Ethereum.h"
#include "platform/engine/Fields.h"
#include "platform/http/HttpForm.h"
#include "platform/http/HttpTask.h"
#include "platform/system/Browser.h"
#include "platform/system/JsonText.h"
#include "platform/system/Log.h"
#include "platform/system/SafeText.h"

namespace Tarvo {

// Owned jointly by the service and its running work, so the flag and the count can be read after
// the service is destroyed.
struct DevStorePurchaseService::State {
    StoreConfig config;
    bool alive = true;
    std::size_t pending = 0;
};

namespace {

// Counts one piece of work with the store for as long as it lives.
class StoreBusy {
public:
    explicit StoreBusy(std::size_t& count) : count_(count) { ++count_; }
    ~StoreBusy() { --count_; }
    StoreBusy(const StoreBusy&) = delete;
    StoreBusy& operator=(const StoreBusy&) = delete;

private:
    std::size_t& count_;
};

// A purchase id goes into a URL path: only letters, digits and dashes pass.
bool StorePlainId(const std::string& id) {
    // Length runs from 1 to 64. The unsigned char matters, as isalnum is undefined for negative
    // values.
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// Trailing slashes go, because callers append paths that begin with one and Checkout compares the
// page address exactly.
std::string StoreBase(const StoreConfig& config) {
    std::string base = config.devStoreUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// The store answers flat objects and a list of them; anything nested deeper is refused unread.
constexpr int StoreJsonDepth = 16;

// Each refusal here is a TaskFailure, the one type the callers catch.
Json StoreJsonOf(const HttpResponse& reply) {
    if (reply.status != 200) throw TaskFailure("the store answered status " + std::to_string(reply.status));
    auto j = JsonText::Parse(reply.Text(), "store answer", nullptr, StoreJsonDepth);
    if (!j || !j->is_object()) throw TaskFailure("the store's answer is not an object");
    return std::move(*j);
}

// Missing and not a string both read as empty, so callers test for one case.
std::string StoreText(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Steady time, so a change of the system clock neither shortens nor extends a checkout.
double StoreNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DevStorePurchaseService::DevStorePurchaseService(StoreConfig config)
    : state_(std::make_shared<State>(State{std::move(config)})) {}

// Checkouts still running end quietly: their answers reach no one.
DevStorePurchaseService::~DevStorePurchaseService() { state_->alive = false; }

std::optional<CompletedPurchase> DevStorePurchaseService::Verify(const std::string& receipt,
                                                                 const std::string& signature,
                                                                 const std::string& signer) {
    std::string expected;
    try {
        // Brought to the checksum spelling for the text comparison below; a signer that cannot be
        // read as an address verifies no receipt.
        expected = Ethereum::ChecksumAddress(signer);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    const auto by = Ethereum::RecoverAddress(Ethereum::PersonalMessageHash(receipt), signature);
    if (!by || *by != expected) return std::nullopt;
    // Parsed only after the signature matched, so its fields come from the signer.
    const auto parsed = JsonText::Parse(receipt, "receipt", nullptr, StoreJsonDepth);
    if (!parsed || !parsed->is_object() || StoreText(*parsed, "store") != "tarvo-devstore")
        return std::nullopt;
    CompletedPurchase purchase{StoreText(*parsed, "productId"), StoreText(*parsed, "transactionId")};
    if (purchase.productId.empty() || !StorePlainId(purchase.transactionId)) return std::nullopt;
    return purchase;
}

void DevStorePurchaseService::Buy(const std::string& productId, Completed completed, Failed failed) {
    (void)Checkout(state_, productId, std::move(completed), std::move(failed));
}

Task<void> DevStorePurchaseService::Checkout(std::shared_ptr<State> state, std::string productId,
                                             Completed completed, Failed failed) {
    // Lowered by the destructor on each way out, whether co_return or the end.
    const StoreBusy busy(state->pending);
    const std::string base = StoreBase(state->config);
    std::string reason;
    try {
        HttpForm form;
        form.AddField("productId", productId);
        const Json opened = StoreJsonOf(co_await SendAsync(HttpRequest::PostForm(base + "/purchase", form)));
        const std::string id = StoreText(opened, "id");
        const std::string page = StoreText(opened, "checkoutUrl");
        // The browser opens nothing but the store's own checkout page.
        if (!StorePlainId(id) || page != base + "/checkout/" + id)
            throw TaskFailure("the store's answer is malformed");
        if (!Browser().Open(page)) throw TaskFailure("the browser could not open the checkout page");
        // Counted from the opened page, and tested only after a pending answer: a payment seen by
        // the last poll still goes through, and the checkout may run past the limit by one delay
        // and one request.
        const double until = StoreNow() + state->config.checkoutTimeLimitSeconds;
        while (true) {
            co_await Delay(pollSeconds);
            // The service may have gone during the delay; this ends the polling without a
            // callback.
            if (!state->alive) co_return;
            const Json answer = StoreJsonOf(co_await SendAsync(HttpRequest::Get(base + "/purchase/" + id)));
            const std::string status = StoreText(answer, "state");
            if (status == "cancelled") throw TaskFailure("cancelled");
            if (status == "paid") {
                const auto purchase = Verify(StoreText(answer, "receipt"), StoreText(answer, "signature"),
                                             state->config.receiptSigner);
                // A receipt of another purchase or product, however well signed, is not this payment's.
                if (!purchase || purchase->transactionId != id || purchase->productId != productId)
                    throw TaskFailure("the receipt did not verify");
                // Asked again because the request above was another wait.
                if (!state->alive) co_return;
                if (completed) completed(*purchase);
                co_return;
            }
            if (status != "pending")
                throw TaskFailure("the store reports the purchase as '" + SafeText::ForLabel(status, 40) +
                                  "'");
            if (StoreNow() > until) throw TaskFailure("the checkout took too long");
        }
    } catch (const TaskFailure& e) {
        reason = e.what();
    }
    Log::Write("store: purchase of " + productId + " failed: " + SafeText::ForLog(reason));
    if (state->alive && failed) failed(productId, reason);
}

std::size_t DevStorePurchaseService::Pending() const { return state_->pending; }

void DevStorePurchaseService::Redeliver(Completed completed) {
    (void)Unfinished(state_, std::move(completed));
}

Task<void> DevStorePurchaseService::Unfinished(std::shared_ptr<State> state, Completed completed) {
    const StoreBusy busy(state->pending);
    try {
        const Json answer =
            StoreJsonOf(co_await SendAsync(HttpRequest::Get(StoreBase(state->config) + "/unfinished")));
        const auto list = answer.find("purchases");
        if (list == answer.end() || !list->is_array()) co_return;
        for (const Json& paid : *list) {
            if (!paid.is_object()) continue;
            const auto purchase =
                Verify(StoreText(paid, "receipt"), StoreText(paid, "signature"), state->config.receiptSigner);
            // One receipt that fails does not hold back the others in the list.
            if (!purchase) {
                Log::Write("store: an unfinished purchase's receipt did not verify; ignored");
                continue;
            }
            // The service can end during the request, or within completed for an earlier entry, so
            // each entry asks again.
            if (!state->alive) co_return;
            if (completed) completed(*purchase);
        }
    } catch (const TaskFailure& e) {
        Log::Write("store: could not ask for unfinished purchases: " + SafeText::ForLog(e.what()));
    }
}

void DevStorePurchaseService::Acknowledge(const std::string& transactionId) {
    if (!StorePlainId(transactionId)) return;
    HttpForm form;
    form.AddField("id", transactionId);
    // Counted by hand, as there is no coroutine frame here to hold a StoreBusy. The callback holds
    // the state and lowers the count on success and failure alike.
    ++state_->pending;
    SendAsync(HttpRequest::PostForm(StoreBase(state_->config) + "/finish", form))
        .Then([state = state_, transactionId](const auto& t) {
            --state->pending;
            if (t.Failed())
                Log::Write("store: could not finish " + transactionId + ": " + SafeText::ForLog(t.Error()));
        });
}

}  // namespace Tarvo
