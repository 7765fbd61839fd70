#include "platform/render/Renderer.h"

#include <algorithm>

namespace Tarvo {
namespace {

std::vector<Renderer*>& List() {
    static auto* list = new std::vector<Renderer*>();
    return *list;
}

}  // namespace

const std::vector<Renderer*>& Renderer::All() { return List(); }

void Renderer::Awake() {
    if (listed_) return;
    List().push_back(this);
    listed_ = true;
}

void Renderer::OnDestroy() {
    if (!listed_) return;
    std::erase(List(), this);
    listed_ = false;
}

// A renderer can go without OnDestroy (a world torn down mid-frame): never leave it listed.
Renderer::~Renderer() { Renderer::OnDestroy(); }

}  // namespace Tarvo
