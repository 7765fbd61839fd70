#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvo {

// Form fields in the order they were added, sent as application/x-www-form-urlencoded. An empty value still
// sends its field.
class HttpForm {
public:
    void AddField(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    // name=value pairs joined by '&', each side percent-encoded.
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Percent-encodes everything but RFC 3986's unreserved characters (letters, digits, "-._~"), so hex values
// and decimal numbers come out unchanged.
std::string PercentEncode(std::string_view text);

}  // namespace Tarvo
