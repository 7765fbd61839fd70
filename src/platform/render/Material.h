#pragma once
#include <memory>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace Tarvo {

// What a renderer paints with: a texture and a tint. Renderers that share one material change together.
class Material {
public:
    explicit Material(std::string shaderName = "Sprites/Default") : name(std::move(shaderName)) {}
    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;

    // Textures by property name, as shaders name them; only "_MainTex" is drawn.
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        if (property == "_MainTex" || property.empty()) mainTexture = std::move(texture);
    }
};

using MaterialPtr = std::shared_ptr<Material>;

// In scene data a material is the name of its shader; each object gets its own.
template <>
struct FieldCodec<MaterialPtr> {
    static void Read(const Json& j, MaterialPtr& m, FieldContext& ctx) {
        if (j.is_null()) return m.reset();
        if (!j.is_string()) ctx.Fail("expected the name of a material, got " + std::string(j.type_name()));
        m = std::make_shared<Material>(j.get<std::string>());
    }
    static Json Write(const MaterialPtr& m, FieldContext&) { return m ? Json(m->name) : Json(nullptr); }
};

}  // namespace Tarvo
