// Reveals the text of the label on its node piece by piece. This one fades each new piece in; derived classes let it
// appear in other ways. All of them work by putting tags into the label's text.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

class Typewriter : public Component {
 public:
  bool isActive() const { return mActive; }

  // Starts over with the text that the label has once the running reveal is finished.
  void ResetToBeginning();

  // Shows the whole text at once.
  void Finish();

  void OnEnable() override { mReset = mActive = true; }
  void OnUpdate() override;
  void OnDisable() override { Finish(); }

  static inline Typewriter* current = nullptr;  // while its `onFinished` callbacks run

  int charsPerSecond = 20;
  float fadeInTime = 0.0f;  // how long a new piece takes to appear
  float delayOnPeriod = 0.0f;
  float delayOnNewLine = 0.0f;
  Handle<ScrollView> scrollView;
  bool keepFullDimensions = false;  // the rest stays in the label, unseen, so that the layout holds still
  std::vector<Action> onFinished;

 protected:
  // A piece's value rises from 0 to the peak; Tag() gives it the look of that value.
  virtual float Peak() const { return 1.0f; }
  virtual std::string Tag(float value) const;

 private:
  struct Piece {
    size_t index;  // in mFullText
    std::string text;
    float value = 0.0f;
  };

  void Reset();
  bool RevealPiece(double now);
  float DelayAfter(size_t index) const;
  void ShowProgress();
  void UpdateScrollView(bool when_dimensions_kept);
  void NotifyFinished();

  Handle<Label> mLabel;
  std::string mFullText;
  size_t mCurrentOffset = 0;
  double mNextChar = 0.0;  // 0 until the first piece is timed
  bool mReset = true;
  bool mActive = false;
  std::vector<Piece> mFade;
};
