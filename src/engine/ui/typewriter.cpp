/*
 * Reveals a label's text over time by rewriting the label with the part that is due. OnUpdate()
 * first lets Reset() read the text when a reset is pending, then has RevealPiece() advance
 * `mCurrentOffset` while the next piece's time has come. With a fade, new pieces wait in `mFade`
 * until their value reaches the peak, and the reveal finishes once the text has run out and that
 * list is empty.
 */
#include "engine/ui/typewriter.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace {

// Rounding in the sum of the delays must not cost a frame.
constexpr double kTolerance = 1e-4;

}  // namespace

void Typewriter::ResetToBeginning() {
  // A running reveal must end first: that puts the whole text back in the label, where Reset()
  // reads it. Otherwise the cut text with its fade tags would be taken for the new text.
  Finish();
  mReset = mActive = true;
  mCurrentOffset = 0;
  mNextChar = 0.0;
  OnUpdate();
}

void Typewriter::Finish() {
  if (!std::exchange(mActive, false)) return;
  // Before Reset() has run, `mFullText` is not yet the label's text, so the label is left as it
  // is.
  if (!mReset) {
    mCurrentOffset = mFullText.size();
    mFade.clear();
    mLabel->SetText(mFullText);
  }
  UpdateScrollView(true);
  NotifyFinished();
}

void Typewriter::OnUpdate() {
  if (!mActive) return;
  if (mReset) Reset();
  if (mFullText.empty()) return;

  const double now = Clock::RealTime();
  while (mCurrentOffset < mFullText.size() && mNextChar <= now + kTolerance && RevealPiece(now)) {
  }

  if (mCurrentOffset >= mFullText.size() && mFade.empty()) {
    mLabel->SetText(mFullText);
    NotifyFinished();
    mActive = false;
  } else if (!mFade.empty()) {
    for (Piece& piece : mFade) piece.value += Clock::DeltaTime() * Peak() / fadeInTime;
    std::erase_if(mFade, [this](const Piece& piece) { return piece.value >= Peak(); });
    ShowProgress();
  }
}

std::string Typewriter::Tag(float value) const { return fmt::format("[{:02X}]", static_cast<int>(value * 255.0f)); }

void Typewriter::Reset() {
  mReset = false;
  mCurrentOffset = 0;
  mNextChar = 0.0;
  mLabel = GetNode().Get<Label>();
  mFullText = mLabel->ProcessedText();
  mFade.clear();
  UpdateScrollView(true);
}

// A piece is one character with the tags before it. False when only tags were left.
bool Typewriter::RevealPiece(double now) {
  const size_t last = mCurrentOffset;
  charsPerSecond = std::max(1, charsPerSecond);
  while (mLabel->Markup() && ParseSymbol(mFullText, mCurrentOffset)) {
  }
  if (mCurrentOffset == mFullText.size()) return false;
  NextCharacter(mFullText, mCurrentOffset);
  // Adding to the due time, not to the present time, keeps the pace: at 20 characters a second, a
  // frame of 0.1 seconds reveals two.
  mNextChar = (mNextChar == 0.0 ? now : mNextChar) + DelayAfter(last);

  if (fadeInTime != 0.0f) {
    mFade.push_back({last, mFullText.substr(last, mCurrentOffset - last)});
  } else {
    ShowProgress();
    UpdateScrollView(false);
  }
  return true;
}

float Typewriter::DelayAfter(size_t index) const {
  const char character = mFullText[index];
  // After the last character this reads the string's terminating null, so a full stop at the very
  // end ends a sentence too.
  const bool ends_word = static_cast<unsigned char>(mFullText[index + 1]) <= ' ';
  const bool ends_sentence = ends_word && (character == '.' || character == '!' || character == '?');
  return 1.0f / charsPerSecond + (character == '\n' ? delayOnNewLine : ends_sentence ? delayOnPeriod : 0.0f);
}

void Typewriter::ShowProgress() {
  std::string text = mFullText.substr(0, mFade.empty() ? mCurrentOffset : mFade.front().index);
  for (const Piece& piece : mFade) text += Tag(piece.value) + piece.text;
  if (keepFullDimensions) text += Tag(0.0f) + mFullText.substr(mCurrentOffset);
  mLabel->SetText(text);
}

void Typewriter::UpdateScrollView(bool when_dimensions_kept) {
  if (scrollView && keepFullDimensions == when_dimensions_kept) scrollView->UpdatePosition();
}

void Typewriter::NotifyFinished() {
  current = this;
  for (const Action& callback : std::vector(onFinished)) Guarded("a typewriter's callback", callback);
  current = nullptr;
}
