/*
 * Parses JSON into a document under a nesting limit and turns failures into messages that say what
 * went wrong and, where possible, where. The parser sends events to a builder, which keeps a stack
 * of the open containers; when an event is refused or an error is reported, that stack and the
 * recorded position are still there for the message. Parse then picks the wording from what the
 * builder noted.
 */
#include "platform/system/JsonText.h"

#include <vector>

namespace Tarvo {
namespace {

// Builds the document from parser events, keeping the place being read for messages and refusing
// to go deeper than the limit (so a hostile file cannot exhaust the stack of whoever walks it).
class JsonTextBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    using Json = nlohmann::json;

    explicit JsonTextBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    // Add returns the address of the stored value, so the scalar events report success and parsing
    // goes on; Open and parse_error are what stop it.
    bool null() override { return Add(nullptr) != nullptr; }
    bool boolean(bool b) override { return Add(b) != nullptr; }
    bool number_integer(number_integer_t n) override { return Add(n) != nullptr; }
    bool number_unsigned(number_unsigned_t n) override { return Add(n) != nullptr; }
    bool number_float(number_float_t d, const string_t&) override { return Add(d) != nullptr; }
    bool string(string_t& s) override { return Add(std::move(s)) != nullptr; }
    bool binary(binary_t& b) override { return Add(Json::binary(std::move(b))) != nullptr; }
    bool start_object(std::size_t) override { return Open(Json::object(), false); }
    bool key(string_t& k) override {
        // Held until the value arrives: the next Add or Open files it under this key.
        frames_.back().key = std::move(k);
        frames_.back().keyed = true;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array(), true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& token, const Json::exception& e) override {
        // Steps back over the offending token to point near its start: position 20 with a token of
        // 5 bytes gives 15.
        position_ = position >= token.size() ? position - token.size() : position;
        failure_ = e.id == 406 ? "number out of range" : "broken JSON";
        detail_ = e.what();
        if (e.id == 406) {
            // "[json.exception.out_of_range.406] number overflow parsing '1e400'": keep the number
            const auto quote = detail_.find('\'');
            // Drops the library's prefix. With no quote the detail is empty and Parse leaves it
            // out.
            detail_ = quote == std::string::npos ? std::string() : detail_.substr(quote);
        }
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    Json& root() { return root_; }
    std::size_t position() const { return position_; }
    const std::string& failure() const { return failure_; }
    const std::string& detail() const { return detail_; }

    // Where the parser stopped: "payTable[3].pay".
    std::string Place() const {
        // For payTable[3].pay the outer object gives "payTable", the array has counted its open
        // fourth element and so gives 3, and the innermost object gives the key still awaiting its
        // value. In an array on top, `count` is already the index of the element being read.
        std::string place;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            // below the top, the open child is the last one added
            const Frame& f = frames_[i];
            const bool top = i + 1 == frames_.size();
            if (f.array) {
                place += "[" + std::to_string(top ? f.count : f.count - 1) + "]";
            } else if (f.keyed || !top) {
                if (!place.empty()) place += '.';
                place += f.key;
            }
        }
        return place;
    }

private:
    struct Frame {
        // Points into `root_` or a container inside it. It stays valid because a container gains
        // no elements while a child of it is open, so no open child is moved.
        Json* value = nullptr;
        bool array = false;
        std::size_t count = 0;
        std::string key;
        bool keyed = false;
    };

    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns where it now lives so that Open can keep filling it.
    Json* Add(Json v) {
        if (frames_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Frame& top = frames_.back();
        Json* at = nullptr;
        if (top.array) {
            top.value->push_back(std::move(v));
            at = &top.value->back();
        } else {
            // A repeated key replaces the earlier value, so the last one wins.
            at = &(*top.value)[top.key];
            *at = std::move(v);
            top.keyed = false;
        }
        ++top.count;
        return at;
    }

    bool Open(Json container, bool array) {
        // Tested before anything is stored: with a limit of 2, "[[" is accepted and a third
        // bracket stops the parser.
        if (static_cast<int>(frames_.size()) >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        Json* at = Add(std::move(container));
        frames_.push_back({at, array, 0, {}, false});
        return true;
    }

    bool Close() {
        // Drops only the pointer; the finished container already sits inside its parent.
        frames_.pop_back();
        return true;
    }

    int maxDepth_;
    Json root_;
    std::vector<Frame> frames_;
    bool tooDeep_ = false;
    std::size_t position_ = 0;
    std::string failure_;
    std::string detail_;
};

// Line and column (from 1) of a byte offset.
std::string JsonLineAndColumn(std::string_view text, std::size_t offset) {
    // An offset past the end is read as the end. Columns count bytes, so a two-byte character
    // advances the column by two.
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the bracket that first goes past `maxDepth` (strings skipped).
std::size_t JsonTooDeepAt(std::string_view text, int maxDepth) {
    // Scans the text again because the start events carry no position. It counts as
    // JsonTextBuilder::Open does: with a limit of 2, the third open bracket is the one reported.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, const std::string& source,
                                              std::string* error, int maxDepth) {
    // The builder outlives the parse, since its root, position and open frames are read
    // afterwards.
    JsonTextBuilder builder(maxDepth);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {  // a throwing allocation, say: still a message, not an abort
        if (error) *error = source + ": cannot be read: " + e.what();
        return std::nullopt;
    }
    if (ok) return std::move(builder.root());
    // Without an `error` to fill, the work of locating the fault is skipped.
    if (!error) return std::nullopt;
    // Comes first because a refusal by Open raises no parse_error, leaving `failure_` empty.
    if (builder.tooDeep()) {
        *error = source + ": nested deeper than " + std::to_string(maxDepth) + " levels (" +
                 JsonLineAndColumn(text, JsonTooDeepAt(text, maxDepth)) + ")";
        return std::nullopt;
    }
    const std::string place = builder.Place();
    // The library's own text already tells the line and column, so the place is added only to the
    // other failures.
    if (builder.failure() == "broken JSON") {
        *error = source + ": broken JSON: " + builder.detail();
    } else {
        *error =
            source + ": " + builder.failure() + (builder.detail().empty() ? "" : " " + builder.detail()) +
            (place.empty() ? "" : " at " + place) + " (" + JsonLineAndColumn(text, builder.position()) + ")";
    }
    return std::nullopt;
}

bool JsonText::IsWhole(const nlohmann::json& v) {
    if (v.is_number_integer()) return true;  // signed and unsigned
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    // 3.0 counts as whole and 3.5 does not. The finite test is needed because infinity equals its
    // own truncation.
    return std::isfinite(d) && d == std::trunc(d);
}

}  // namespace Tarvo
