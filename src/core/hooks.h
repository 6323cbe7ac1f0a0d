// What the services ask of the floor above them.
//
// Deriving is all the wiring there is: `Get()` answers the newest living object of a class derived from the interface,
// and a plain one, which does no harm, while there is none. A scene controller derives from its scene's interface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/popup_kind.h"
#include "engine/base/action.h"
#include "engine/base/lasting.h"
#include "engine/scene/component.h"

class Atlas;
class ProtocolBase;
struct Svc_Status_Info;

namespace Table {
struct GuideInfo;
}

template <class Interface>
class Hooks {
 public:
  static Interface& Get() {
    if (Living().empty()) Lasting<Interface>();
    return static_cast<Interface&>(*Living().back());
  }

  Hooks() { Living().push_back(this); }
  Hooks(const Hooks&) = delete;
  virtual ~Hooks() { std::erase(Living(), this); }

 private:
  static std::vector<Hooks*>& Living() { return Lasting<std::vector<Hooks*>>(); }
};

// The popups that the services open. Those that answer say whether the popup opened.
class PopupHooks : public Hooks<PopupHooks> {
 public:
  virtual void OpenPopup(E_Popup /*kind*/) {}
  virtual void ClosePopup(E_Popup /*kind*/) {}
  virtual void CloseAllForSceneChange() {}
  virtual bool IsPopupOpen(E_Popup /*kind*/) { return false; }

  // `Notice`, with a text, a server's error code or a fail code.
  virtual void OpenPublicNotice(const std::string& /*text*/) {}
  virtual void OpenErrorNotice(const std::string& /*api_name*/, int /*code*/, Action /*on_close*/) {}
  virtual void OpenFailNotice(const std::string& /*api_name*/, int /*code*/) {}

  virtual bool OpenNoticeOk(const std::string& /*text*/, Action /*on_close*/) { return false; }
  virtual void OpenNotEnoughCoin(bool /*is_coin*/) {}
  virtual void OpenRewardNotice(int /*msg_id*/, const std::string& /*msg_key*/, Action /*on_close*/) {}
  virtual void OpenServerRetry(std::shared_ptr<ProtocolBase> /*protocol*/, Action /*on_close*/) {}
  virtual bool OpenGuide(E_Popup /*kind*/, const Table::GuideInfo* /*guide*/, Action /*on_close*/) { return false; }
};

// What a change of scene needs of the lobby and of the in-game scene.
class SceneHooks {
 public:
  virtual ~SceneHooks() = default;

  virtual Routine Coroutine_LoadDynamicResource() { co_return; }
  virtual Routine Coroutine_PreviousScene() { co_return; }
  virtual void SetActiveUICamera(bool /*active*/) {}

  // Whom to start these routines on: the controller itself, so that they cannot outlive it, or else the caller.
  Component& RoutineOwner(Component& caller) {
    auto* controller = dynamic_cast<Component*>(this);
    return controller ? *controller : caller;
  }
};

class IngameHooks : public SceneHooks, public Hooks<IngameHooks> {
 public:
  virtual Routine Coroutine_PlayStart() { co_return; }
  virtual void SetStage(int /*stage_id*/) {}
};

class LobbyHooks : public SceneHooks, public Hooks<LobbyHooks> {
 public:
  // One figure of the account panel.
  virtual void RefreshCoin() {}
  virtual void RefreshRuby() {}
  virtual void RefreshKey() {}

  // The account panel, then the season panel.
  virtual void RefreshRanking() {}
};

class TitleHooks : public Hooks<TitleHooks> {
 public:
  virtual void SetServerState(const Svc_Status_Info& /*info*/) {}
  virtual void CheckServerStatusFail() {}
};

class TutorialHooks : public Hooks<TutorialHooks> {
 public:
  virtual void OpenNickname() {}
};

// The effect manager, the back key and the state of the round.
class PlayHooks : public Hooks<PlayHooks> {
 public:
  virtual void InitEffects() {}
  virtual void ReleaseEffects() {}
  virtual void AttachKeyController(Node& /*node*/) {}

  virtual void EndRoundClock() {}
  virtual void SetFocusPause(bool /*paused*/) {}
  virtual float FocusOutElapsedTime() { return 0.0f; }

  virtual int64_t PlayScore() { return 0; }

  // The template cache's atlas of that name.
  virtual const Atlas* GetAtlas(std::string_view /*name*/) { return nullptr; }
};
