// The pause window: resume, home, and the switches for sound, music and the stroke minimap.
#pragma once

#include "ingame/popups/popup_base.h"

class Button;
class Label;
class Toggle;

class PopupPause final : public PopupBase {
 public:
  void OnCreate() override;
  void SetInfo();

  void GoBack() override;
  void OnClicked_Retry();
  void OnClicked_Home();
  void OnClicked_SoundOnOff();
  void OnClicked_MusicOnOff();
  void OnChanged_BlockDrawView();
  void OnChanged_GenerousDrawAllowed() {}  // the switch changes nothing

  Handle<Button> button_Retry;
  Handle<Label> label_Title;
  Handle<Label> label_Continue;
  Handle<Label> label_Exit;
  Handle<Label> label_Retry;
  Handle<Node> obj_MusicOff;
  Handle<Node> obj_SoundOff;
  Handle<Label> label_BlockDrawView;
  Handle<Toggle> toggle_BlockDrawView;
  Handle<Label> label_GenerousDraw;
  Handle<Toggle> toggle_GenerousDraw;

 private:
  void ShowOffMarks();
};
