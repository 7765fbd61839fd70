#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Texture.h"

namespace Tarvo {

// One Graph answer: an error, or the members of the object asked for, or a picture.
struct GraphResult {
    std::string error;  // empty on success
    nlohmann::json members = nlohmann::json::object();
    std::shared_ptr<Texture> texture;
    bool final = false;  // asking again cannot help (a picture too large, or not PNG or JPEG)
};

}  // namespace Tarvo
