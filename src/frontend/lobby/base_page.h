// A page of the lobby's carousel.
#pragma once

#include "engine/scene/node.h"

enum class E_LobbyPage { None = -1, Page_Shop, Page_Home, Page_Collect };

class BasePage : public Component {
 public:
  virtual void SetInfo() { thisObject = thisTransform = GetNode(); }
  // The carousel has chosen this page, and has come to rest on it.
  virtual void SetStartPage() {}
  virtual void SetMoveEndPage() {}
  // True when the page has used the back key.
  virtual bool Esc() { return false; }

  Handle<Node> thisObject, thisTransform;
  E_LobbyPage e_Page = E_LobbyPage::None;
};
