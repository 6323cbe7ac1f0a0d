#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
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
      {"日本語日。本", "日本語\n日。本"},
      {"한국어 한국어", "한국어\n한국어"},
      {"a\n\nb", "a\n\nb"},
  };
  for (const auto& [text, wrapped] : cases) {
    EXPECT_EQ(TextLayout::Of(text, {.font_size = 30, .max_width = 130}).wrapped_text, wrapped);
  }
}

TEST(Label, ShrinksToFitRatherThanSplitAWord) {
  auto& label = Node::Create().Add<Label>();
  label.SetSize({120, 200});
  label.SetText("Extraordinary");
  EXPECT_EQ(label.ProcessedText(), "Extraordinary");
  EXPECT_LE(label.PrintedSize().x, 120);
}

}  // namespace
