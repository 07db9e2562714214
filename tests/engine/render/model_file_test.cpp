// Model files: what is written reads back as the same model, and every way
// a file can be malformed or too large is refused with a message that
// names the member at fault, before any mesh is handed out.

#include "engine/render/model_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

// One part, one triangle: the smallest valid file, which each case below
// breaks in one place.
constexpr std::string_view kValid =
    R"({"format":"wardlux-model","version":1,"parts":[{"name":"Torso","position":[0,3,0],)"
    R"("collider":{"center":[0,0,0],"size":[2,2,1]},"positions":[0,0,0,1,0,0,0,1,0],)"
    R"("normals":[0,0,-1,0,0,-1,0,0,-1],"uvs":[0,0,1,0,0,1],"indices":[0,1,2]}]})";

// Swaps only the first match of from in kValid, so from must be long enough to hit the member
// meant. A from that is not there is reported as a failure, which stops a case from quietly
// testing the valid file after kValid is edited.
std::string Replaced(std::string_view from, std::string_view to) {
  std::string text(kValid);
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // npos as a position would make replace throw std::out_of_range, so the text is left whole once
  // the failure is noted.
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// Joins count copies with commas and adds no trailing one, so "0,1,2" twice gives "0,1,2,0,1,2".
// The caller puts the brackets round it; a count of 0 gives an empty string.
std::string Repeated(std::string_view item, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += i == 0 ? "" : ",";
    text += item;
  }
  return text;
}

// One way to break a file. The label in what also becomes the test's name, so it must differ from
// case to case.
struct MalformedCase {
  const char* what;
  std::string text;
  // The message must contain each of these.
  std::vector<std::string> says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MalformedCase. It prints the label alone, as some of the texts run to hundreds of thousands of
// characters.
void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.what;
}

// Limits are tested at one past the largest count allowed: 65 parts, 65537 vertices, 131073
// triangles. The expected messages spell these numbers out, so changing a limit means changing
// them too. Those files are wrong in other ways as well: the 65 parts have nothing but a name, and
// the normals and uvs still serve 3 vertices. The count must therefore be what the message
// reports.
std::vector<MalformedCase> MalformedCases() {
  // Complete but for its name, which repeats the first part's. It starts with a comma and brings
  // its own closing brackets, because it takes the place of the end of kValid: "]}]}" becomes
  // "]}", which closes the first part, followed by this text.
  const std::string second =
      R"(,{"name":"Torso","position":[0,0,0],"collider":{"center":[0,0,0],"size":[1,1,1]},)"
      R"("positions":[0,0,0,1,0,0,0,1,0],"normals":[0,0,-1,0,0,-1,0,0,-1],"uvs":[0,0,1,0,0,1],)"
      R"("indices":[0,1,2]}]})";
  // An empty list of fragments asks only for a refusal with some message. The first case cuts
  // kValid inside a member name; 1e39 fits a double but is past the largest float, about 3.4e38;
  // the last case adds only spaces, which JSON permits after a value, so nothing but its length is
  // at fault.
  return {
      {"not JSON", std::string(kValid.substr(0, 40)), {}},
      {"an array", "[]", {}},
      {"another format",
       Replaced(R"("wardlux-model")", R"("obj")"),
       {"format: \"obj\", expected \"wardlux-model\""}},
      {"no format", Replaced(R"("format":"wardlux-model",)", ""), {"format: missing"}},
      {"no version", Replaced(R"("version":1,)", ""), {"version: missing"}},
      {"a later version",
       Replaced(R"("version":1)", R"("version":2)"),
       {"version: 2 is not supported"}},
      {"no parts", R"({"format":"wardlux-model","version":1})", {"parts: missing"}},
      {"empty parts", R"({"format":"wardlux-model","version":1,"parts":[]})", {"parts: none"}},
      {"unknown member", Replaced(R"("version":1,)", R"("version":1,"scale":2,)"), {"scale"}},
      {"misspelt part member", Replaced(R"("normals")", R"("normal")"), {"parts[0]", "normal"}},
      {"no name", Replaced(R"("name":"Torso",)", ""), {"parts[0].name: missing"}},
      {"empty name", Replaced(R"("name":"Torso")", R"("name":"")"), {"parts[0].name: empty"}},
      {"a name twice",
       Replaced("]}]}", "]}" + second),
       {"parts[1].name: \"Torso\" is used by an earlier part"}},
      {"short position",
       Replaced("[0,3,0]", "[0,3]"),
       {"parts[0] (\"Torso\").position: 2 numbers, expected 3"}},
      {"null in position",
       Replaced("[0,3,0]", "[0,null,0]"),
       {"parts[0] (\"Torso\").position[1]: null"}},
      {"no collider",
       Replaced(R"("collider":{"center":[0,0,0],"size":[2,2,1]},)", ""),
       {"parts[0] (\"Torso\").collider: missing"}},
      {"no collider size", Replaced(R"(,"size":[2,2,1])", ""), {".collider.size: missing"}},
      {"negative collider size",
       Replaced("[2,2,1]", "[2,-2,1]"),
       {".collider.size: ", "is negative"}},
      {"positions not in threes",
       Replaced("[0,0,0,1,0,0,0,1,0]", "[0,0,0,1,0,0,0,1]"),
       {".positions: 8 numbers, not three a vertex"}},
      {"normals for fewer vertices",
       Replaced("[0,0,-1,0,0,-1,0,0,-1]", "[0,0,-1,0,0,-1]"),
       {".normals: 6 numbers for 3 vertices, expected 9"}},
      {"uvs for fewer vertices",
       Replaced("[0,0,1,0,0,1]", "[0,0,1,0]"),
       {".uvs: 4 numbers for 3 vertices, expected 6"}},
      {"a long normal",
       Replaced("[0,0,-1,0,0,-1,0,0,-1]", "[0,0,-1,0,0,-2,0,0,-1]"),
       {".normals[1]: length 2", "not a unit vector"}},
      {"a zero normal",
       Replaced("[0,0,-1,0,0,-1,0,0,-1]", "[0,0,-1,0,0,-1,0,0,0]"),
       {".normals[2]: length 0", "not a unit vector"}},
      {"no triangles", Replaced("[0,1,2]", "[]"), {".indices: no triangles"}},
      {"half a triangle",
       Replaced("[0,1,2]", "[0,1]"),
       {".indices: 2 indices, not whole triangles"}},
      {"an index past the vertices",
       Replaced("[0,1,2]", "[0,1,3]"),
       {".indices[2]: 3 is past the part's 3 vertices"}},
      {"a negative index", Replaced("[0,1,2]", "[-1,1,2]"), {".indices[0]: -1 is negative"}},
      {"a null index", Replaced("[0,1,2]", "[0,null,2]"), {".indices[1]: null"}},
      {"a number beyond float", Replaced("[0,3,0]", "[0,1e39,0]"), {"parts[0].position"}},
      {"a string for a number", Replaced("[0,3,0]", R"([0,"3",0])"), {"parts[0].position"}},
      {"too many parts",
       R"({"format":"wardlux-model","version":1,"parts":[)" +
           Repeated(R"({"name":"P"})", engine::kMaxModelParts + 1) + "]}",
       {"parts: 65, more than 64"}},
      {"too many vertices",
       Replaced("[0,0,0,1,0,0,0,1,0]", "[" + Repeated("0,0,0", 65537) + "]"),
       {"65537 vertices, more than 65536"}},
      {"too many triangles",
       Replaced("[0,1,2]", "[" + Repeated("0,1,2", 131073) + "]"),
       {"131073 triangles, more than 131072"}},
      {"too long a text",
       std::string(kValid) + std::string(engine::kMaxModelFileBytes, ' '),
       {"bytes, more than"}},
  };
}

class MalformedModel : public ::testing::TestWithParam<MalformedCase> {};

// Runs once for each case. The ASSERT ends the test if the text parses, since there is then no
// error message to look into.
TEST_P(MalformedModel, IsRefusedWithAMessageNamingTheFault) {
  engine::Result<engine::Model> model = engine::ParseModel(GetParam().text);
  ASSERT_FALSE(model.Ok());
  EXPECT_FALSE(model.ErrorMessage().empty());
  for (const std::string& part : GetParam().says)
    EXPECT_NE(model.ErrorMessage().find(part), std::string::npos) << model.ErrorMessage();
}

// GoogleTest wants parameterised test names to be unique and made of letters, digits and
// underscores, while the labels contain spaces, so they go through TestCaseName.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedModel, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& info) { return TestCaseName(info.param.what); });

TEST(ModelFileTest, TheSmallestFileReadsAsItsOnePart) {
  engine::Result<engine::Model> model = engine::ParseModel(kValid);
  ASSERT_TRUE(model.Ok()) << model.ErrorMessage();
  ASSERT_EQ(model->parts.size(), 1u);
  const engine::ModelPart& part = model->parts[0];
  EXPECT_EQ(part.name, "Torso");
  EXPECT_EQ(part.position, (engine::Vector3{0, 3, 0}));
  EXPECT_EQ(part.colliderSize, (engine::Vector3{2, 2, 1}));
  // Stops here on a null mesh, which the checks below would dereference.
  ASSERT_NE(part.mesh, nullptr);
  EXPECT_TRUE(part.mesh->Validate().Ok());
  // The flat number lists are grouped by vertex: numbers 3 to 5 of the positions make vertex 1,
  // and numbers 4 and 5 of the uvs belong to vertex 2.
  EXPECT_EQ(part.mesh->positions[1], (engine::Vector3{1, 0, 0}));
  EXPECT_EQ(part.mesh->uvs[2], (engine::Vector2{0, 1}));
  EXPECT_EQ(part.mesh->indices, (std::vector<std::uint32_t>{0, 1, 2}));
  // FindPart gives a pointer to the element within the model's own parts, not to a copy. Names
  // match by case, and a name not found gives null.
  EXPECT_EQ(model->FindPart("Torso"), &part);
  EXPECT_EQ(model->FindPart("torso"), nullptr);
}

TEST(ModelFileTest, WhatIsWrittenReadsBackTheSame) {
  engine::Model model;
  std::array<engine::Rect, engine::kBoxFaceCount> uvs;
  // Values such as 1/3 and 0.123456789 have no short decimal form as floats, so a writer that
  // rounds to a few digits would fail the uv comparison below.
  for (int face = 0; face < engine::kBoxFaceCount; ++face)
    uvs[face] = {0.1f * static_cast<float>(face), 0.3f, 1.0f / 3.0f, 0.123456789f};
  model.parts.push_back(
      {"Left_Arm", {1.5f, 3, 0}, {0, 0.25f, 0}, {1, 2, 1}, engine::Mesh::Box({1, 2, 1}, uvs)});
  model.parts.push_back({"Flat", {-2, 0, 0.5f}, {}, {1, 1, 0.1f}, engine::Mesh::Quad({1, 1})});
  const std::string text = engine::WriteModel(model);
  // One line a part, between the opening and the closing line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);

  engine::Result<engine::Model> read = engine::ParseModel(text);
  ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
  // The loop indexes both lists by the same i, so their sizes must agree first.
  ASSERT_EQ(read->parts.size(), model.parts.size());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const engine::ModelPart& written = model.parts[i];
    const engine::ModelPart& back = read->parts[i];
    EXPECT_EQ(back.name, written.name);
    EXPECT_EQ(back.position, written.position);
    EXPECT_EQ(back.colliderCenter, written.colliderCenter);
    EXPECT_EQ(back.colliderSize, written.colliderSize);
    EXPECT_EQ(back.mesh->positions, written.mesh->positions);
    EXPECT_EQ(back.mesh->normals, written.mesh->normals);
    EXPECT_EQ(back.mesh->uvs, written.mesh->uvs) << "floats are written to read back exactly";
    EXPECT_EQ(back.mesh->indices, written.mesh->indices);
  }
}

// WriteModel has to cope with a null mesh and still produce text that parses as far as the index
// check, because the expected message is the one an empty index list gets.
TEST(ModelFileTest, APartWithoutAMeshIsWrittenSoThatReadingRefusesIt) {
  engine::Model model;
  model.parts.push_back({"Ghost", {}, {}, {1, 1, 1}, nullptr});
  engine::Result<engine::Model> read = engine::ParseModel(engine::WriteModel(model));
  ASSERT_FALSE(read.Ok());
  EXPECT_NE(read.ErrorMessage().find("no triangles"), std::string::npos) << read.ErrorMessage();
}

TEST(ModelFileTest, FilesNameThemselvesInTheirErrors) {
  TempDir folder;
  const std::filesystem::path good = folder / "avatar.json";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before it is loaded.
  std::ofstream(good) << kValid;
  engine::Result<engine::Model> loaded = engine::LoadModelFile(good);
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  EXPECT_EQ(loaded->parts.at(0).name, "Torso");

  const std::filesystem::path bad = folder / "bad.json";
  std::ofstream(bad) << Replaced("[0,1,2]", "[0,1,9]");
  engine::Result<engine::Model> refused = engine::LoadModelFile(bad);
  ASSERT_FALSE(refused.Ok());
  // With a start position of 0, rfind can match only at the very beginning, so this holds just
  // when the message opens with the file's path and a colon.
  EXPECT_EQ(refused.ErrorMessage().rfind(bad.string() + ": ", 0), 0u) << refused.ErrorMessage();
  EXPECT_NE(refused.ErrorMessage().find("indices[2]"), std::string::npos);

  engine::Result<engine::Model> missing = engine::LoadModelFile(folder / "missing.json");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("missing.json"), std::string::npos);

  // A folder exists as a path but is no file to read; only the refusal is checked, not its
  // wording.
  engine::Result<engine::Model> folderInstead = engine::LoadModelFile(folder.Path());
  EXPECT_FALSE(folderInstead.Ok());
}

TEST(ModelFileTest, AFileOverTheLimitIsRefusedBeforeItIsRead) {
  TempDir folder;
  const std::filesystem::path huge = folder / "huge.json";
  {
    // The inner block closes the stream, so the text is written out before the file is stretched.
    std::ofstream out(huge);
    out << kValid;
  }
  // A sparse file: its size is over the limit without writing the bytes.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
  engine::Result<engine::Model> refused = engine::LoadModelFile(huge);
  ASSERT_FALSE(refused.Ok());
  // 2 to the power 40 is 1099511627776. The message gives the full size, which has to come from
  // the file system, as reading that many bytes first would defeat the limit.
  EXPECT_NE(refused.ErrorMessage().find("huge.json: 1099511627776 bytes, more than"),
            std::string::npos)
      << refused.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing
