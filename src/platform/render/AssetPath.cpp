/*
 * Resolves asset names by trying two fixed roots in turn, so a file beside the binary hides one of
 * the same name in the source tree.
 */
#include "platform/render/AssetPath.h"

#include <filesystem>
#include <system_error>

namespace Tarvo {
namespace {

// Falls back to the working directory when the link cannot be read.
std::filesystem::path BinaryDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

std::string AssetPath(std::string_view relative) {
    static const std::filesystem::path binaryAssets = BinaryDir() / "assets";
    static const std::filesystem::path sourceAssets = std::filesystem::path(TARVO_SOURCE_DIR) / "assets";
    std::error_code ec;
    for (const auto& root : {binaryAssets, sourceAssets}) {
        auto p = root / relative;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return (binaryAssets / relative).string();
}

}  // namespace Tarvo
