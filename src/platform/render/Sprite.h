#pragma once
#include <memory>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace Tarvo {

// A picture cut from a texture, with the point it turns about and its size in the world.
class Sprite {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture, in texture pixels (x from the left, y from the top).
    float rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, y from the bottom
    float pixelsPerUnit = 100;
    std::string name;

    // The whole texture (or a part of it) as a sprite, known to scene data as `name` from then on.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = "",
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // assets/sprites/NAME.svg (or .png), cached. An SVG is drawn at `scale` times its own size, so a symbol
    // stays sharp on a large screen; its world size does not change. nullptr (logged) when missing.
    static std::shared_ptr<Sprite> Load(const std::string& name, float scale = 1);
    // A sprite made or loaded before under that name, else Load(name).
    static std::shared_ptr<Sprite> Find(const std::string& name);
    // "cherries_blur" with no file of its own is made from "cherries": a motion-blurred copy for fast reels.
    static constexpr const char* kBlurSuffix = "_blur";

    Vector2 Size() const { return {rectWidth / pixelsPerUnit, rectHeight / pixelsPerUnit}; }  // world units

private:
    static std::shared_ptr<Sprite> LoadBlurred(const std::string& name, float scale, const std::string& key);
};

using SpritePtr = std::shared_ptr<Sprite>;

// In scene data a sprite is its name: "cherries" is assets/sprites/cherries.svg.
template <>
struct FieldCodec<SpritePtr> {
    static void Read(const Json& j, SpritePtr& s, FieldContext& ctx);
    static Json Write(const SpritePtr& s, FieldContext&) { return s ? Json(s->name) : Json(nullptr); }
};

}  // namespace Tarvo
