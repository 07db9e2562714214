// Material property storage: a short list searched by name, which for the
// handful of properties a material has beats any map.

#include "engine/render/material.h"

namespace wardlux::engine {

// Finds properties by exact name in a linear scan and reads them by kind. Set replaces a value in
// place or appends a new one, so a name occurs at most once and the first match is the only one.
// The getters go through Find and turn a missing name or an unsuitable kind into their empty
// value. The pointer returned here points into the list, so a Set that appends can leave it
// dangling.
const MaterialValue* Material::Find(std::string_view name) const {
  for (const MaterialProperty& property : properties_) {
    if (property.name == name)
      return &property.value;
  }
  return nullptr;
}

void Material::Set(std::string_view name, MaterialValue value) {
  for (MaterialProperty& property : properties_) {
    if (property.name == name) {
      property.value = std::move(value);
      return;
    }
  }
  // The name is copied because the caller's view may not outlive the call.
  properties_.push_back({std::string(name), std::move(value)});
}

float Material::GetFloat(std::string_view name) const {
  const MaterialValue* value = Find(name);
  if (const float* number = value ? std::get_if<float>(value) : nullptr)
    return *number;
  return 0;
}

Vector4 Material::GetVector(std::string_view name) const {
  const MaterialValue* value = Find(name);
  if (!value)
    return {};
  if (const Vector4* vector = std::get_if<Vector4>(value))
    return *vector;
  if (const Color* color = std::get_if<Color>(value))
    return {color->r, color->g, color->b, color->a};
  return {};
}

Color Material::GetColor(std::string_view name) const {
  const MaterialValue* value = Find(name);
  if (!value)
    return Color::Clear();
  if (const Color* color = std::get_if<Color>(value))
    return *color;
  if (const Vector4* vector = std::get_if<Vector4>(value)) {
    return {vector->x, vector->y, vector->z, vector->w};
  }
  return Color::Clear();
}

// Null can mean a missing name, another kind or a stored null texture.
TexturePtr Material::GetTexture(std::string_view name) const {
  const MaterialValue* value = Find(name);
  if (const TexturePtr* texture = value ? std::get_if<TexturePtr>(value) : nullptr)
    return *texture;
  return nullptr;
}

}  // namespace wardlux::engine
