#include <gtest/gtest.h>

#include <ranges>

#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace {

TEST(Markup, SizeTagsSetScaleOrHeight) {
  const std::tuple<const char*, bool, float, float> cases[] = {
      {"[120]", true, 1.2f, 1}, {"[499]", true, 4.99f, 1}, {"[500]", true, 1, 0},  {"[999]", true, 1, 4.99f},
      {"[1a0]", false, 1, 1},   {"[120", false, 1, 1},     {"[-12]", false, 1, 1},
  };
  for (const auto& [text, is_tag, scale, height] : cases) {
    MarkupState state;
    size_t index = 0;
    EXPECT_EQ(ParseSymbol(text, index, state), is_tag) << text;
    EXPECT_EQ(index, is_tag ? 5u : 0u) << text;
    EXPECT_FLOAT_EQ(state.cScale, scale) << text;
    EXPECT_FLOAT_EQ(state.yScale, height) << text;
  }
  EXPECT_EQ(EncodeScale(1.2f) + EncodeScale(0.05f) + EncodeHeight(0) + EncodeHeight(1.19f), "120005500619");
}

TEST(TextLayout, ScaleChangesTheWidthAndHeightDoesNot) {
  const float width = TextLayout::Of("ab", {}).size.x;
  EXPECT_FLOAT_EQ(TextLayout::Of("[200]ab", {}).size.x, 2 * width);
  EXPECT_FLOAT_EQ(TextLayout::Of("[500]ab", {}).size.x, width);
  EXPECT_EQ(TextLayout::Of("[500]ab", {.markup = false}).glyphs.size(), 7u);
}

TEST(TextLayout, WrapsWhereEachScriptAllows) {
  const std::pair<const char*, const char*> cases[] = {
      {"stone [b]stone[/b]", "stone\n[b]stone[/b]"},
      {"日本語日本語", "日本語日\n本語"},
      {"日本語日。本", "日本語日。\n本"},
      {"한국어 한국어", "한국어\n한국어"},
      {"a\n\nb", "a\n\nb"},
  };
  for (const auto& [text, wrapped] : cases) {
    EXPECT_EQ(TextLayout::Of(text, {.font_size = 30, .max_width = 130}).wrapped_text, wrapped);
  }
}

// A closing mark that alone overflows a full line hangs past its end: it takes no word down with it, and the line's
// measure leaves it out. Where a word must be cut, the mark goes down with the character before it.
TEST(TextLayout, ClosingPunctuationHangsPastAFullLine) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      // what just fits, the text, how it wraps
      {"送信されます", "送信されます。", "送信されます。"}, {"たまったら", "たまったら、また", "たまったら、\nまた"},
      {"Bien joué", "Bien joué !", "Bien joué !"},          {"Go on", "Go on. Now", "Go on.\nNow"},
      {"abcdefgh", "abcdefgh!) ab", "abcdefg\nh!) ab"},
  };
  for (const auto& [fits, text, wrapped] : cases) {
    const TextFormat format{.font_size = 30, .max_width = TextLayout::Of(fits, {.font_size = 30}).size.x + 1};
    const TextLayout layout = TextLayout::Of(text, format);
    EXPECT_EQ(layout.wrapped_text, wrapped) << text;
    EXPECT_LE(layout.size.x, format.max_width) << text;
  }
}

// Whatever the width, no line of any language begins with closing punctuation.
TEST(TextLayout, NoLineBeginsWithClosingPunctuation) {
  const std::u32string closing = U"。、，．」』）】！？!?.,:;)]}";
  const char* texts[] = {
      "データはこの端末に保存されます。名前とスコアはランキングにも送信されます。",
      "「はい」と言いました。（本当！）",
      "数据保存在本设备上。名字和分数也会发送到排行榜，好吗？",
      "데이터는 이 기기에 저장됩니다. 이름과 점수는 랭킹에도 전송됩니다!",
      "Well done! Your best score (so far) counts, doesn't it?",
      "La course est lancée ! Votre meilleur score compte : bravo.",
      "¡Bien hecho! ¿Otra vez? (sí).",
      "Supercalifragilistic!) expialidocious.",
  };
  for (const char* text : texts) {
    for (float width = 90; width <= 700; width += 7) {
      const std::string wrapped = TextLayout::Of(text, {.font_size = 30, .max_width = width}).wrapped_text;
      for (const auto& piece : std::views::split(std::string_view(wrapped), '\n')) {
        std::string_view line(piece.begin(), piece.end());
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        size_t index = 0;
        if (line.empty()) continue;
        EXPECT_EQ(closing.find(NextCharacter(line, index)), std::u32string::npos) << text << " at " << width << ":\n"
                                                                                  << wrapped;
      }
    }
  }
}

TEST(Label, ShrinksToFitRatherThanSplitAWord) {
  auto& label = Node::Create().Add<Label>();
  label.SetSize({120, 200});
  label.SetText("Extraordinary");
  EXPECT_EQ(label.ProcessedText(), "Extraordinary");
  EXPECT_LE(label.PrintedSize().x, 120);
}

// The quad of a label's only glyph, in layout units and in texels of its page.
struct GlyphQuad {
  Rect area;
  Vec2 texels;
};

GlyphQuad DrawnGlyph(int font_size, std::string_view text) {
  Node& node = Node::Create();
  node.SetLocalScale(1 / kLayoutUnitsPerWorldUnit);
  auto& label = node.Add<Label>();
  label.SetOverflow(Overflow::ResizeFreely);
  label.SetPivot(Pivot::Top);
  label.SetFontSize(font_size);
  label.SetText(text);
  DrawList list;
  label.Draw(list, DrawState::Of(node));
  EXPECT_EQ(list.vertices.size(), 4u) << text;
  GlyphQuad quad{{Vec2(1e9f), Vec2(-1e9f)}, {}};
  Vec2 uv_min(1e9f), uv_max(-1e9f);
  for (const Vertex& vertex : list.vertices) {
    const Vec2 point = Vec2(vertex.position) * kLayoutUnitsPerWorldUnit;
    quad.area = {glm::min(quad.area.min, point), glm::max(quad.area.max, point)};
    uv_min = glm::min(uv_min, vertex.uv);
    uv_max = glm::max(uv_max, vertex.uv);
  }
  quad.texels = (uv_max - uv_min) * Vec2(list.items.front().texture->Size());
  return quad;
}

// A glyph at twice its label's size is the glyph of a label twice as large, made at that size and not stretched, and
// it stands on the bottom of its line, one font size below the top, as the larger label's glyph does.
TEST(Label, AScaledGlyphIsMadeAtItsSizeAndStandsOnTheLineBottom) {
  const GlyphQuad scaled = DrawnGlyph(40, "[200]I");
  const GlyphQuad large = DrawnGlyph(80, "I");
  EXPECT_EQ(scaled.texels, large.texels);
  EXPECT_EQ(scaled.area.max - scaled.area.min, scaled.texels);
  for (const auto& [a, b] : {std::pair{scaled.area.min, large.area.min}, std::pair{scaled.area.max, large.area.max}}) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y + 40, b.y + 80, 1e-3f) << "from the line's bottom";
  }
}

}  // namespace
