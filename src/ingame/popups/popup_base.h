// A modal window. PopupScene opens it by its kind; a kind without behaviour of its own is a plain PopupBase.
//
// A button's handler does nothing unless IsTop(), and closes the window through OnClose(true).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/base_object.h"
#include "core/types/popup_kind.h"
#include "engine/base/action.h"

class Label;
class Panel;

class PopupBase : public BaseObject {
 public:
  // A window whose copy lacks its popup takes a copy of the template's (PopupScene).
  static constexpr bool kCopies = true;

  void Init() override;

  // `CurPopupCount` is the height of the stack with this popup on it. An override calls this first.
  virtual void Open(int CurPopupCount, Action _callBackClose);
  virtual void OnClose(bool IsCloseSound);

  // The back key, or a touch beside the window.
  virtual void GoBack() { OnClose(true); }

  // For a button that only closes the window.
  void OnClicked_Close();

  bool IsTop() const;

  // Takes the labels' present texts as keys, and shows them in the chosen language each time the window opens.
  void KeepLocalised(std::initializer_list<Label*> labels);

  E_Popup PopupType = E_Popup::Max;
  Action CallBack_Close;
  Handle<Panel> panel_Main;
  bool IsBgClickedClose = true;
  bool b_LastPopup = false;  // nothing reads it

 private:
  std::vector<std::pair<Handle<Label>, std::string>> localised_;
};
