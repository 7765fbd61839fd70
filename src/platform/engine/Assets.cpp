/*
 * Finds and reads asset files by trying a list of root folders in order, so a file in an earlier
 * root hides one of the same name in a later root. The list is shared state behind the mutex and
 * is built on first use unless SetRoots came before. Roots returns a copy, which lets Find touch
 * the disk without holding the lock.
 */
#include "platform/engine/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace Tarvo {
namespace fs = std::filesystem;
namespace {

std::mutex mutex;
std::vector<std::string>* roots = nullptr;

std::vector<std::string> DefaultRoots() {
    std::vector<std::string> r;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("TARVO_ASSETS"); env && *env) r.emplace_back(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // build/<preset>/tarvo, or a test binary beside it
        r.push_back((exe.parent_path() / "assets").string());
    }
    r.push_back((fs::path(TARVO_SOURCE_DIR) / "assets").string());
    return r;
}

}  // namespace

std::vector<std::string> Assets::Roots() {
    std::lock_guard lock(mutex);
    if (!roots) roots = new std::vector<std::string>(DefaultRoots());
    return *roots;
}

void Assets::SetRoots(std::vector<std::string> r) {
    std::lock_guard lock(mutex);
    if (!roots) roots = new std::vector<std::string>();
    *roots = std::move(r);
}

std::string Assets::Find(const std::string& relative) {
    // asset names are ours, but keep any lookup inside the roots
    fs::path rel(relative);
    if (rel.is_absolute()) return {};
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (auto& part : rel)
        if (part == "..") return {};
    for (auto& root : Roots()) {
        fs::path p = fs::path(root) / rel;
        std::error_code ec;
        // With an error code this does not throw; a root that cannot be examined is passed over
        // like one without the file.
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

bool Assets::ReadText(const std::string& relative, std::string& out) {
    std::string path = Find(relative);
    // On failure, out keeps its old contents.
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace Tarvo
