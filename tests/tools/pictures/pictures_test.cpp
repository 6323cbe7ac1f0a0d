#include <fmt/core.h>
#include <gmock/gmock.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "pictures/atlas_writer.h"
#include "pictures/painter.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Hex(Pixel pixel) { return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a); }

class Pictures : public testing::Test {
 protected:
  Pictures() {
    std::filesystem::create_directories(folder_ + "/shared");
    std::ofstream(folder_ + "/shared/palette.txt") << "# Colours\nred #ff0000\nblue #0000ff\ncolor #ffffff\n";
    std::ofstream(folder_ + "/shared/shapes.svg")
        << R"(<svg><rect id="box" width="4" height="4" fill="$color"/></svg>)";
  }
  ~Pictures() override { std::filesystem::remove_all(folder_); }

  Picture Paint(const std::string& name, const std::string& attributes, const std::string& body) {
    const std::string path = fmt::format("{}/{}.svg", folder_, name);
    std::ofstream(path) << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
    return Painter(folder_ + "/shared").Paint(path);
  }

  const std::string folder_ = fmt::format("{}pictures_test_{}", testing::TempDir(), getpid());
};

TEST_F(Pictures, ColoursAreLightenedAndDarkened) {
  Palette palette;
  palette.Define("red", "#ff0000");
  EXPECT_EQ(palette.Resolve("$red, $red+20 and $red-40."), "#ff0000, #ff3333 and #990000.");
}

TEST_F(Pictures, SharedShapeTakesTheSourcesColourWithStraightAlphaAndNoDarkFringe) {
  const Picture picture = Paint("a", R"(width="8" height="4" data-color="$red")", R"(<use href="#box" opacity=".6"/>)");
  ASSERT_EQ(picture.image.Width(), 12);
  EXPECT_EQ(Hex(picture.image.Row(2)[5]), "ff000099");
  EXPECT_EQ(Hex(picture.image.Row(2)[6]), "ff000000");
}

TEST_F(Pictures, AFaultIsReportedWithItsFile) {
  const struct {
    std::string attributes, body, message;
  } faults[] = {
      {R"(width="4")", "", "needs a width and a height"},
      {R"(width="4" height="4" data-border="1 1")", "", "data-border needs 4"},
      {R"(width="4" height="4" data-border="3 0 3 0")", "", "borders overlap"},
      {R"(width="4" height="4")", R"(<use href="#ball"/>)", "\"ball\""},
      {R"(width="4" height="4")", R"(<rect fill="$mauve"/>)", "$mauve"},
      {R"(width="4" height="4")", "<g>", "XML"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { Paint("bad", fault.attributes, fault.body); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(fault.message))));
  }
}

TEST_F(Pictures, AtlasIndexFindsEachSpriteWithinItsRepeatedEdge) {
  const std::string box = R"(<use href="#box"/>)";
  WriteAtlas({Paint("sharp", R"(width="4" height="4" data-color="$red" data-border="1 2 1 0")", box),
              Paint("soft", R"(width="4" height="4" data-color="$blue" data-density="0.5")", box)},
             folder_ + "/Sheet");

  const nlohmann::json sprites = nlohmann::json::parse(std::ifstream(folder_ + "/Sheet.json"))["sprites"];
  EXPECT_EQ(sprites["sharp"]["border"].dump(), "[1,2,1,0]");
  EXPECT_EQ(sprites["soft"]["size"].dump(), "[4,4]");
  EXPECT_EQ(sprites["soft"]["w"], 2);

  int width, height;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load((folder_ + "/Sheet.png").c_str(), &width, &height, nullptr, 4), stbi_image_free);
  ASSERT_TRUE(data);
  const auto* pixels = reinterpret_cast<const Pixel*>(data.get());
  for (const auto& [name, color] : {std::pair{"sharp", "ff0000ff"}, std::pair{"soft", "0000ffff"}}) {
    const int x = sprites[name]["x"], y = sprites[name]["y"], w = sprites[name]["w"], h = sprites[name]["h"];
    EXPECT_EQ(Hex(pixels[(y - 2) * width + x - 2]), color);
    EXPECT_EQ(Hex(pixels[(y + h + 1) * width + x + w + 1]), color);
  }
}

}  // namespace
