/*
 * Follows the text of a label while a typewriter reveals it, in simulated time. Each test sets the
 * options first and then calls ResetToBeginning, which puts out the first piece at once; the
 * frames that follow bring the rest.
 */
#include "effects/typewriter.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace {

template <class Kind>
Kind& Typing(const char* text) {
  // The label has its text and has run a frame before the typewriter joins it on the node.
  Node& node = Node::Create();
  auto& label = node.Add<Label>();
  label.SetOverflow(Overflow::ResizeFreely);
  label.SetText(text);
  RunFrames();
  return node.Add<Kind>();
}

const std::string& Shown(const Typewriter& typewriter) { return typewriter.GetNode().Get<Label>()->Text(); }

TEST(Typewriter, RevealsWholeCharactersSkipsTagsAndPausesAtSentenceEnds) {
  auto& typewriter = Typing<TypewriterScale>("[b]é.5. x");
  typewriter.delayOnPeriod = 0.5f;
  typewriter.ResetToBeginning();
  int finished = 0;
  typewriter.onFinished.push_back([&] { finished += Typewriter::current == &typewriter; });
  EXPECT_EQ(Shown(typewriter), "[b]é");
  RunSeconds(0.15);
  // The first period has a digit after it and causes no pause. The second ends a sentence and
  // holds for 0.5 s: still held at 0.65 s, all out by 1.15 s.
  EXPECT_EQ(Shown(typewriter), "[b]é.5.");
  RunSeconds(0.5);
  EXPECT_EQ(Shown(typewriter), "[b]é.5.");
  RunSeconds(0.5);
  EXPECT_EQ(Shown(typewriter), "[b]é.5. x");
  EXPECT_EQ(finished, 1);
}

TEST(Typewriter, PiecesGrowAndTheRestKeepsItsPlace) {
  auto& typewriter = Typing<TypewriterHeight>("abc");
  typewriter.fadeInTime = 0.3f;
  typewriter.keepFullDimensions = true;
  typewriter.ResetToBeginning();
  // Letters yet to come are already in the text, behind [500].
  EXPECT_EQ(Shown(typewriter), "[510]a[500]bc");
  RunFrames(2);
  EXPECT_EQ(Shown(typewriter), "[530]a[510]b[500]c");
  typewriter.Hide();
  EXPECT_EQ(Shown(typewriter), "abc");
  EXPECT_FALSE(typewriter.isActive());
}

// The way its users change the text: finish, set, start again.
TEST(Typewriter, AnEmptyTextStaysActiveUntilAResetBringsText) {
  auto& typewriter = Typing<TypewriterScale>("");
  typewriter.ResetToBeginning();
  int finished = 0;
  typewriter.onFinished.push_back([&] { ++finished; });
  RunSeconds(1);
  EXPECT_TRUE(typewriter.isActive());
  EXPECT_EQ(finished, 0);

  typewriter.Finish();
  typewriter.GetNode().Get<Label>()->SetText("ab");
  typewriter.ResetToBeginning();
  RunSeconds(0.5);
  EXPECT_EQ(Shown(typewriter), "ab");
  EXPECT_FALSE(typewriter.isActive());
  // Finish on the empty text counted once, the end of "ab" a second time.
  EXPECT_EQ(finished, 2);
}

}  // namespace
