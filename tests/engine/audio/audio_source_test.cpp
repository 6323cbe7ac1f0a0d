/*
 * Checks how long a source counts as playing when no sound device drives it, and that a clip which
 * cannot be loaded comes back as null.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

std::shared_ptr<AudioClip> ClipOf(float seconds) { return std::make_shared<AudioClip>("sounds/tone.ogg", seconds); }

TEST(AudioSourceTest, WithoutADeviceItPlaysAsLongAsItsLongestClip) {
  AudioSource& source = Node::Create().Add<AudioSource>();
  source.PlayOneShot(ClipOf(1.0f));
  source.PlayOneShot(ClipOf(0.2f));
  // The short clip's end at 0.2 s must not end the source, which runs until 1.0 s.
  RunSeconds(0.9);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceTest, LoopPlaysUntilItsNodeIsHidden) {
  AudioSource& source = Node::Create().Add<AudioSource>();
  source.SetClip(ClipOf(0.5f));
  source.SetLoop(true);
  source.Play();
  RunSeconds(2.0);
  EXPECT_TRUE(source.IsPlaying());
  source.Hide();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClipTest, MissingOrBrokenFileGivesNoClip) {
  const TempFolder folder;
  // Begins with the signature of an Ogg page, so a look at the first four bytes would not be
  // enough to reject it.
  ASSERT_TRUE(File::Write(folder.Path("broken.ogg"), "OggS and no more"));
  EXPECT_EQ(AudioClip::LoadFile(folder.Path("broken.ogg")), nullptr);
  EXPECT_EQ(AudioClip::LoadFile(folder.Path("missing.ogg")), nullptr);
}

}  // namespace
