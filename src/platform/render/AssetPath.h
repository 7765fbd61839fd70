#pragma once
#include <string>
#include <string_view>

namespace Tarvo {

// Where a file under assets/ lives: beside the running binary first (the sounds made at build time land
// there), then in the source tree the binary was built from. Returns the first path that exists, or the
// binary-side path when neither does.
std::string AssetPath(std::string_view relative);

}  // namespace Tarvo
