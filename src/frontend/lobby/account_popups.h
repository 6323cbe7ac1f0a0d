// The popups behind the lobby's account bar: the account with its options, the nickname change and the language choice.
#pragma once

#include <map>

#include "core/types/language.h"
#include "engine/scene/node.h"
#include "ingame/popups/popup_base.h"

class Button;
class Grid;
class TextInput;
class Toggle;

class PopupLobbyAccInfinite final : public PopupBase {
 public:
  void OnCreate() override;
  void Open(int CurPopupCount, Action _callBackClose) override;
  void UpdateNickname();

  void OnClicked_Sound();
  void OnClicked_Music();
  void OnClicked_NameChange() { OpenOver(E_Popup::NicknameChange); }
  void OnClicked_Language() { OpenOver(E_Popup::SelectLanguage); }
  void OnClicked_Support() { OpenOver(E_Popup::AccountSupport); }

  Handle<Label> label_Nickname, label_CSID, label_Level, label_AccBest, label_AccRank, label_Language;
  Handle<Button> button_Music, button_Sound;
  Handle<Node> obj_MusicOff, obj_SoundOff;

 private:
  void ShowSwitches();
  void OpenOver(E_Popup kind);
};

class PopupNicknameChange final : public PopupBase {
 public:
  void Open(int CurPopupCount, Action _callBackClose) override;
  void SetErrorCode(int error_code);

  void OnChanged_Input();
  void OnClicked_Ok();

  Handle<Label> label_InputError;  // also the hint
  Handle<TextInput> Input_Nick;
  Handle<Button> button_Ok;
  Handle<Label> label_Ruby;  // the price

 private:
  void ShowError(std::string_view text);
  // Shows the error line when the length is wrong, and hides it otherwise.
  bool CheckLength();
  void Rename(const std::string& nickname);
};

// One toggle for each language, named in that language.
class LanguageList final {
 public:
  // Fills the grid the first time, and switches the stored language on.
  void Show();
  // Stores the language that is switched on; false when it is the stored one already.
  bool Apply() const;

  Handle<Grid> grid_Language;
  Builder toggle_Language;  // a toggle with a child "Label"

 private:
  std::map<E_Language, Handle<Toggle>> dic_Language;
};

class PopupSelectLanguage final : public PopupBase {
 public:
  void Open(int CurPopupCount, Action _callBackClose) override;
  void OnClicked_SelectLang();
  void OnClicked_Ok();

  LanguageList list;
  Handle<Panel> panel_GridParent;  // the list's, just above the window
};

// The same choice as a panel.
class Panel_LanguageSelect final : public Component {
 public:
  void SetInfo() { list.Show(); }
  void OnClicked_Ok();
  void OnClicked_Cancel();

  LanguageList list;
};
