/*
 * Makes sprites and finds them again by name, through one registry shared by the static methods.
 * Load keeps file sprites there for good and tries the cache, an SVG, a PNG and then a blurred
 * copy, in that order. Create registers run-time sprites weakly, so they vanish with their last
 * user. Find, which scene data goes through, looks in the registry first and falls back to Load.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/engine/Assets.h"
#include "platform/render/MotionBlur.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<Sprite>> byName;
    std::map<std::string, std::shared_ptr<Sprite>> loaded;  // files stay for the whole run
    int made = 0;
};

// Never deleted, so sprites can still be looked up while other statics are being destroyed.
Registry& Sprites() {
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->rectWidth = static_cast<float>(texture->Width());
    s->rectHeight = static_cast<float>(texture->Height());
    s->texture = std::move(texture);
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    auto& r = Sprites();
    std::lock_guard lock(r.mutex);
    // made at run time: a name that copies of an object can find it by
    s->name = name.empty() ? "runtime:" + std::to_string(++r.made) : std::move(name);
    r.byName[s->name] = s;
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& name, float scale) {
    auto& r = Sprites();
    std::string key = scale == 1 ? name : name + "@" + std::to_string(scale);
    {
        // The lock is dropped before loading, because LoadBlurred calls Load again and the mutex
        // is not recursive.
        std::lock_guard lock(r.mutex);
        if (auto it = r.loaded.find(key); it != r.loaded.end()) return it->second;
    }
    std::string path = Assets::Find("sprites/" + name + ".svg");
    bool svg = !path.empty();
    if (!svg) path = Assets::Find("sprites/" + name + ".png");
    if (path.empty() && name.ends_with(kBlurSuffix)) return LoadBlurred(name, scale, key);
    if (path.empty()) {
        Log::Write("sprite: no sprites/" + name + ".svg or .png");
        return nullptr;
    }
    std::shared_ptr<Texture> tex;
    // The first load tells the SVG's own size, the second draws it at the wanted one: 50 x 80 at
    // scale 1.5 becomes 75 x 120.
    if (svg && scale != 1) {
        auto natural = Texture::Load(path);
        if (natural)
            tex = Texture::Load(path, static_cast<int>(natural->Width() * scale + 0.5f),
                                static_cast<int>(natural->Height() * scale + 0.5f));
    } else {
        tex = Texture::Load(path);
    }
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->rectWidth = static_cast<float>(tex->Width());
    s->rectHeight = static_cast<float>(tex->Height());
    // For a 100-pixel SVG at scale 2, 200 pixels at 200 per unit are still 1 world unit.
    s->pixelsPerUnit = 100 * scale;
    s->texture = std::move(tex);
    s->name = key;
    std::lock_guard lock(r.mutex);
    r.loaded[key] = s;
    r.byName[key] = s;
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadBlurred(const std::string& name, float scale, const std::string& key) {
    auto sharp = Load(name.substr(0, name.size() - std::string_view(kBlurSuffix).size()), scale);
    if (!sharp) return nullptr;
    // a streak of about a tenth of the symbol's height reads as fast motion without losing the shape
    int radius = std::max(1, static_cast<int>(sharp->rectHeight / 20));
    // The copy keeps the sharp sprite's rectangle, pivot and pixelsPerUnit, so the blurred one
    // takes the same room in the world.
    auto s = std::make_shared<Sprite>(*sharp);
    s->texture = VerticalMotionBlur(*sharp->texture, radius);
    s->name = key;
    auto& r = Sprites();
    std::lock_guard lock(r.mutex);
    r.loaded[key] = s;
    r.byName[key] = s;
    return s;
}

std::shared_ptr<Sprite> Sprite::Find(const std::string& name) {
    auto& r = Sprites();
    {
        std::lock_guard lock(r.mutex);
        if (auto it = r.byName.find(name); it != r.byName.end())
            if (auto s = it->second.lock()) return s;
    }
    // A name may carry its scale: "cherries@2" loads "cherries" at 2. If what follows the @ does
    // not start with a number, stof throws and the result is nullptr.
    if (auto at = name.rfind('@'); at != std::string::npos) {
        try {
            return Load(name.substr(0, at), std::stof(name.substr(at + 1)));
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return Load(name);
}

void FieldCodec<SpritePtr>::Read(const Json& j, SpritePtr& s, FieldContext& ctx) {
    if (j.is_null()) {
        s.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the name of a sprite, got " + std::string(j.type_name()));
    s = Sprite::Find(j.get<std::string>());
    if (!s) ctx.Fail("no sprite '" + j.get<std::string>() + "'");
}

}  // namespace Tarvo
