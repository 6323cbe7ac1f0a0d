// A modal window. PopupScene opens it by its kind; a kind without behaviour of its own is a plain PopupBase.
//
// A button's handler does nothing unless IsTop(), and closes the window through OnClose(true).
#pragma once

#include "board/base_object.h"
#include "core/types/popup_kind.h"
#include "engine/base/action.h"

class Panel;

class PopupBase : public BaseObject {
 public:
  void Init() override;

  // `CurPopupCount` is the height of the stack with this popup on it. An override calls this first.
  virtual void Open(int CurPopupCount, Action _callBackClose);
  virtual void OnClose(bool IsCloseSound);

  // The back key, or a touch beside the window.
  virtual void GoBack() { OnClose(true); }

  bool IsTop() const;

  E_Popup PopupType = E_Popup::Max;
  Action CallBack_Close;
  Handle<Panel> panel_Main;
  bool IsBgClickedClose = true;
};
