// Model files are read in two steps: the JSON mapper turns the text into
// plain records (refusing members it does not know), then each part is
// checked and turned into a mesh, so no half-checked model is handed out.

#include "engine/render/model_file.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/json/json.h"

namespace wardlux::engine {
namespace {

// Normals are written from floats; a little more than float rounding is
// allowed so that a hand-edited 0.7071 still reads.
constexpr float kUnitTolerance = 1e-3f;

using Numbers = std::vector<std::optional<float>>;

// Two layers of optional tell two errors apart: an empty outer one is a member missing from the
// JSON, an empty entry inside Numbers is a null among the numbers. VectorOf and NumbersOf report
// each in its own words.
struct ColliderRecord {
  std::optional<Numbers> center;
  std::optional<Numbers> size;
  WARDLUX_JSON(ColliderRecord, center, size)
};

// The arrays are flat as in the file: three numbers a vertex in `positions` and `normals`, two in
// `uvs`, three entries a triangle in `indices`. Nothing here is checked yet; PartOf does that.
struct PartRecord {
  std::optional<std::string> name;
  std::optional<Numbers> position;
  std::optional<ColliderRecord> collider;
  std::optional<Numbers> positions;
  std::optional<Numbers> normals;
  std::optional<Numbers> uvs;
  // Signed and 64 bits wide so that a bad index arrives with its own value and can be quoted in
  // the error. Read straight into 32 unsigned bits, -1 would turn into 4294967295.
  std::optional<std::vector<std::optional<std::int64_t>>> indices;
  WARDLUX_JSON(PartRecord, name, position, collider, positions, normals, uvs, indices)
};

struct ModelRecord {
  std::optional<std::string> format;
  std::optional<std::int32_t> version;
  std::optional<std::vector<PartRecord>> parts;
  WARDLUX_JSON(ModelRecord, format, version, parts)
};

// The records the writer fills: the same members, without the optionals
// that only exist to tell a missing member from a default.
struct ColliderOut {
  std::vector<float> center;
  std::vector<float> size;
  WARDLUX_JSON(ColliderOut, center, size)
};

// The member names must stay those of PartRecord, since the reader refuses names it does not know
// and reports the ones it misses.
struct PartOut {
  std::string name;
  std::vector<float> position;
  ColliderOut collider;
  std::vector<float> positions;
  std::vector<float> normals;
  std::vector<float> uvs;
  std::vector<std::int64_t> indices;
  WARDLUX_JSON(PartOut, name, position, collider, positions, normals, uvs, indices)
};

// `where` is the member's path from the root of the document, which each caller extends, so a
// message reads like: parts[2].name: missing.
Error Missing(const std::string& where) {
  return Error{where + ": missing"};
}

// The numbers of an array member, every one present.
Result<std::vector<float>> NumbersOf(const std::optional<Numbers>& member,
                                     const std::string& where) {
  if (!member)
    return Missing(where);
  std::vector<float> numbers;
  numbers.reserve(member->size());
  for (std::size_t i = 0; i < member->size(); ++i) {
    // The index in the message counts single numbers, not vertices: entry 7 of `positions` is the
    // y of vertex 2, counting from 0.
    if (!(*member)[i])
      return Error{where + "[" + std::to_string(i) + "]: null, expected a number"};
    numbers.push_back(*(*member)[i]);
  }
  return numbers;
}

// Takes exactly three numbers. A missing member or a null entry has already been turned into an
// error by NumbersOf, which is passed on unchanged.
Result<Vector3> VectorOf(const std::optional<Numbers>& member, const std::string& where) {
  Result<std::vector<float>> numbers = NumbersOf(member, where);
  if (!numbers)
    return numbers.GetError();
  if (numbers->size() != 3) {
    return Error{where + ": " + std::to_string(numbers->size()) + " numbers, expected 3"};
  }
  return Vector3((*numbers)[0], (*numbers)[1], (*numbers)[2]);
}

// `expectedCount` is in vertices, so 4 vertices need 12 numbers. Demanding the exact length keeps
// the mesh's arrays parallel, one entry a vertex in each.
Result<std::vector<Vector3>> VectorsOf(const std::optional<Numbers>& member,
                                       const std::string& where, std::size_t expectedCount) {
  Result<std::vector<float>> numbers = NumbersOf(member, where);
  if (!numbers)
    return numbers.GetError();
  if (numbers->size() != expectedCount * 3) {
    return Error{where + ": " + std::to_string(numbers->size()) + " numbers for " +
                 std::to_string(expectedCount) + " vertices, expected " +
                 std::to_string(expectedCount * 3)};
  }
  std::vector<Vector3> vectors;
  vectors.reserve(expectedCount);
  for (std::size_t i = 0; i < expectedCount; ++i) {
    vectors.emplace_back((*numbers)[i * 3], (*numbers)[i * 3 + 1], (*numbers)[i * 3 + 2]);
  }
  return vectors;
}

// Checks run from top to bottom and the first failure returns, so an error names one problem only.
// The part and its mesh are locals until the end, and a failure drops them both.
Result<ModelPart> PartOf(const PartRecord& record, const std::string& where) {
  ModelPart part;
  if (!record.name)
    return Missing(where + ".name");
  if (record.name->empty())
    return Error{where + ".name: empty"};
  part.name = *record.name;
  // Once the name is known, errors carry it beside the position in the list, as in: parts[0]
  // ("head").position: missing.
  const std::string at = where + " (\"" + part.name + "\")";

  Result<Vector3> position = VectorOf(record.position, at + ".position");
  if (!position)
    return position.GetError();
  part.position = *position;
  if (!record.collider)
    return Missing(at + ".collider");
  Result<Vector3> center = VectorOf(record.collider->center, at + ".collider.center");
  if (!center)
    return center.GetError();
  Result<Vector3> size = VectorOf(record.collider->size, at + ".collider.size");
  if (!size)
    return size.GetError();
  for (int axis = 0; axis < 3; ++axis) {
    // Zero passes, so a box may be flat along an axis.
    if ((*size)[axis] < 0) {
      return Error{at + ".collider.size: " + ToJson((*size)[axis]) + " is negative"};
    }
  }
  part.colliderCenter = *center;
  part.colliderSize = *size;

  if (!record.positions)
    return Missing(at + ".positions");
  // Checked before the division below, which would silently drop a remainder: 13 numbers would
  // count as 4 vertices.
  if (record.positions->size() % 3 != 0) {
    return Error{at + ".positions: " + std::to_string(record.positions->size()) +
                 " numbers, not three a vertex"};
  }
  // The vertex count comes from `positions` alone; normals, uvs and indices are then held to it. A
  // count of zero gets past this point but not past the indices, which may not be empty and must
  // each be below the count.
  const std::size_t vertices = record.positions->size() / 3;
  if (vertices > kMaxPartVertices) {
    return Error{at + ": " + std::to_string(vertices) + " vertices, more than " +
                 std::to_string(kMaxPartVertices)};
  }
  auto mesh = std::make_shared<Mesh>();
  Result<std::vector<Vector3>> positions = VectorsOf(record.positions, at + ".positions", vertices);
  if (!positions)
    return positions.GetError();
  mesh->positions = std::move(*positions);
  Result<std::vector<Vector3>> normals = VectorsOf(record.normals, at + ".normals", vertices);
  if (!normals)
    return normals.GetError();
  for (std::size_t i = 0; i < normals->size(); ++i) {
    const float length = (*normals)[i].Length();
    // Written as a negated comparison so that a NaN length is refused too. Two components of
    // 0.7071 give a length of about 0.99999 and pass; two of 0.7 give about 0.98995 and fail. The
    // normal is stored as read, not normalised again.
    if (!(std::fabs(length - 1) <= kUnitTolerance)) {
      return Error{at + ".normals[" + std::to_string(i) + "]: length " + ToJson(length) +
                   ", not a unit vector"};
    }
  }
  mesh->normals = std::move(*normals);
  Result<std::vector<float>> uvs = NumbersOf(record.uvs, at + ".uvs");
  if (!uvs)
    return uvs.GetError();
  if (uvs->size() != vertices * 2) {
    return Error{at + ".uvs: " + std::to_string(uvs->size()) + " numbers for " +
                 std::to_string(vertices) + " vertices, expected " + std::to_string(vertices * 2)};
  }
  for (std::size_t i = 0; i < vertices; ++i)
    mesh->uvs.emplace_back((*uvs)[i * 2], (*uvs)[i * 2 + 1]);

  if (!record.indices)
    return Missing(at + ".indices");
  const std::vector<std::optional<std::int64_t>>& indices = *record.indices;
  if (indices.empty())
    return Error{at + ".indices: no triangles"};
  if (indices.size() % 3 != 0) {
    return Error{at + ".indices: " + std::to_string(indices.size()) +
                 " indices, not whole triangles"};
  }
  if (indices.size() / 3 > kMaxPartTriangles) {
    return Error{at + ": " + std::to_string(indices.size() / 3) + " triangles, more than " +
                 std::to_string(kMaxPartTriangles)};
  }
  mesh->indices.reserve(indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const std::string index = at + ".indices[" + std::to_string(i) + "]";
    if (!indices[i])
      return Error{index + ": null, expected a vertex index"};
    // Must come before the unsigned comparison below, where a negative value would become a huge
    // one and be reported as past the vertices.
    if (*indices[i] < 0)
      return Error{index + ": " + std::to_string(*indices[i]) + " is negative"};
    if (static_cast<std::uint64_t>(*indices[i]) >= vertices) {
      return Error{index + ": " + std::to_string(*indices[i]) + " is past the part's " +
                   std::to_string(vertices) + " vertices"};
    }
    // The index is below the vertex count by now, so the narrowing loses nothing as long as
    // kMaxPartVertices fits in 32 bits.
    mesh->indices.push_back(static_cast<std::uint32_t>(*indices[i]));
  }
  part.mesh = std::move(mesh);
  return part;
}

std::vector<float> Flat(Vector3 v) {
  return {v.x, v.y, v.z};
}

}  // namespace

// The size limit comes before the JSON mapper, so an oversized text is never parsed. The mapper
// then handles the whole text before format and version are looked at, so an unknown member is
// reported ahead of a wrong version.
Result<Model> ParseModel(std::string_view text) {
  if (text.size() > kMaxModelFileBytes) {
    return Error{"a model of " + std::to_string(text.size()) + " bytes, more than " +
                 std::to_string(kMaxModelFileBytes)};
  }
  Result<ModelRecord> parsed = FromJson<ModelRecord>(text, JsonUnknownMembers::kRefused);
  if (!parsed)
    return parsed.GetError();
  const ModelRecord& record = *parsed;
  if (!record.format)
    return Missing("format");
  if (*record.format != kModelFormat) {
    return Error{"format: \"" + *record.format + "\", expected \"" + std::string(kModelFormat) +
                 "\""};
  }
  if (!record.version)
    return Missing("version");
  // Only an exact match is read, older versions included in the refusal. Raising kModelVersion
  // therefore shuts out files already written unless this check learns to take them.
  if (*record.version != kModelVersion) {
    return Error{"version: " + std::to_string(*record.version) + " is not supported (only " +
                 std::to_string(kModelVersion) + ")"};
  }
  if (!record.parts)
    return Missing("parts");
  if (record.parts->empty())
    return Error{"parts: none"};
  if (record.parts->size() > kMaxModelParts) {
    return Error{"parts: " + std::to_string(record.parts->size()) + ", more than " +
                 std::to_string(kMaxModelParts)};
  }
  Model model;
  std::set<std::string> names;
  for (std::size_t i = 0; i < record.parts->size(); ++i) {
    const std::string where = "parts[" + std::to_string(i) + "]";
    Result<ModelPart> part = PartOf((*record.parts)[i], where);
    if (!part)
      return part.GetError();
    // Names must be unique because FindPart returns the first match, which would leave a second
    // part of that name out of reach. The set takes its own copy of the name before the part is
    // moved into the model.
    if (!names.insert(part->name).second)
      return Error{where + ".name: \"" + part->name + "\" is used by an earlier part"};
    model.parts.push_back(std::move(*part));
  }
  return model;
}

// The limit is handed to the read as well, and ParseModel applies it again for texts that come
// from elsewhere. Its errors know only the place within the document, so the path is put in front
// here.
Result<Model> LoadModelFile(const std::filesystem::path& path) {
  Result<std::string> text = ReadTextFile(path, kMaxModelFileBytes);
  if (!text)
    return text.GetError();
  Result<Model> model = ParseModel(*text);
  if (!model)
    return Error{path.string() + ": " + model.ErrorMessage()};
  return model;
}

// Writes the model as it stands, without ParseModel's checks; a caller that wants to read the text
// back must keep to those rules. The outer object is put together by hand so that each part gets a
// line of its own.
std::string WriteModel(const Model& model) {
  std::string text = "{\"format\":" + ToJson(std::string(kModelFormat)) +
                     ",\"version\":" + std::to_string(kModelVersion) + ",\"parts\":[\n";
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const ModelPart& part = model.parts[i];
    PartOut out;
    out.name = part.name;
    out.position = Flat(part.position);
    out.collider.center = Flat(part.colliderCenter);
    out.collider.size = Flat(part.colliderSize);
    // A part without a mesh leaves all four lists empty, and PartOf refuses such a part for having
    // no triangles.
    if (part.mesh) {
      for (Vector3 p : part.mesh->positions)
        out.positions.insert(out.positions.end(), {p.x, p.y, p.z});
      for (Vector3 n : part.mesh->normals)
        out.normals.insert(out.normals.end(), {n.x, n.y, n.z});
      for (Vector2 uv : part.mesh->uvs)
        out.uvs.insert(out.uvs.end(), {uv.x, uv.y});
      out.indices.assign(part.mesh->indices.begin(), part.mesh->indices.end());
    }
    text += ToJson(out);
    // A comma follows every part but the last, since JSON allows none before the closing bracket.
    text += i + 1 < model.parts.size() ? ",\n" : "\n";
  }
  text += "]}\n";
  return text;
}

}  // namespace wardlux::engine
