/*
 * Builds the title and login scenes and registers them by name, so that the scene system can run
 * the builders when it needs them. The title scene gets two branches side by side: a loading cover
 * with its own camera, and the screen with the logo, the service messages and the policy windows.
 * The builders hold no logic. They fill the handles of TitleScene and SceneLoadingManager and bind
 * the buttons to TitleScene's methods, so each component has to be added before the parts that
 * refer to it. The overlays start hidden and are reached through those handles.
 */
#include "core/services/scene_loading_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/typewriter.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/title/login_scene.h"
#include "frontend/title/title_scene.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

constexpr int kCoverCameraOrder = 20;
constexpr int kOverlayDepth = 10;
// Above kOverlayDepth, because the policy text is opened from a button in the agreement window and
// has to cover it.
constexpr int kPolicyViewDepth = 20;
constexpr Vec2 kLogoPosition = {0, 120};

// The sky with the game's logo, fit for fading.
TextureWidget& AddFadingSky(Node& parent) {
  TextureWidget& sky = AddBackground(parent);
  sky.SetMaterial(nullptr);
  // The logo hangs under the sky's node, so it comes and goes with it.
  AddGameLogo(sky.GetNode(), kLogoPosition);
  return sky;
}

void BuildLoadingCover(Node& node) {
  auto& loader = node.Add<SceneLoadingManager>();
  loader.thisCamera = MakeScreen(node, kCoverCameraOrder).GetNode();
  // Read after MakeScreen, which sets up the node as a screen; asked for earlier, the panel might
  // not be there yet.
  loader.thisUIPanel = node.Get<Panel>();
  // The collider makes the cover catch presses, so nothing beneath it can be pressed while it is
  // up.
  AddFadingSky(node).GetNode().Add<Collider>();

  auto& dots =
      AddLabel(node, "Dots", "• • •", {0, -200}, {.size = 72, .color = kQuietText}).GetNode().Add<Typewriter>();
  // The text has five characters with its spaces, so at 10 a second it is typed out in half a
  // second.
  dots.charsPerSecond = 10;
  dots.fadeInTime = 0.15f;
  // The label keeps the size of its full text while typing, so the centred dots do not shift as
  // they appear.
  dots.keepFullDimensions = true;
  // The manager keeps the restart as an action, so it can start the dots anew without knowing the
  // typewriter.
  loader.thisTWE = HANDLER(dots, ResetToBeginning).action;
  loader.label_Version = AddLabel(node, "Label_Version", "", {0, -730}, {.size = 28, .color = kQuietText});
}

void AddLogo(Node& root, TitleScene& title) {
  title.tex_Bg = AddFadingSky(root);
  // A bare widget around the logo's parts gives the title one handle for the glow, the mark and
  // the name together. It stands at the same place as the logo in the sky.
  title.tex_Logo = AddGroup(root, "Logo", kLogoPosition).Add<Widget>();
  Node& logo = title.tex_Logo->GetNode();
  AddSprite(logo, "Glow", "glow", {0, 90}, {640, 640}, kCardDepth).SetColor(WithAlpha(kViolet, 0.5f));
  AddSprite(logo, "Mark", "logo_mark", {0, 90});
  title.tex_LogoName = AddPanel(logo, "LogoName", 1, {0, -100});
  AddLabel(title.tex_LogoName->GetNode(), "Name", "Velthorn", {}, {.size = 128});
}

// A card in front of a shade. `overlay` is set to the whole.
Node& AddOverlay(Node& root, Handle<Node>& overlay, std::string_view name, std::string_view icon, Vec2 size,
                 int depth = kOverlayDepth) {
  // The caller gets two handles: the whole panel, shade included, for showing and hiding, and the
  // window as the result, for adding content.
  overlay = AddPanel(root, name, depth).GetNode();
  overlay->Hide();
  AddShade(*overlay);
  Node& window = AddWindow(*overlay, size);
  AddBadge(window, icon, {0, size.y / 2});
  return window;
}

void AddServiceOverlays(Node& root, TitleScene& title) {
  constexpr Vec2 kSize = {720, 520};
  const auto message = [](Node& window, std::string_view text, float y = 44) -> Label& {
    return AddLabel(window, "Label_Msg", text, {0, y}, {.size = 38, .box = {620, 250}});
  };
  const auto button = [](Node& window, std::string_view text, Handler handler) -> Button& {
    return AddButton(window, "Button", text, {0, -160}, 420, Tone::Yellow, std::move(handler));
  };

  Node& offline = AddOverlay(root, title.obj_VersionCheckOfflineNotify, "Offline", "icon_globe", kSize);
  Localised(message(offline, "UI_Title_Offline"));
  Localised(button(offline, "UI_Pause_Retry", HANDLER(title, OnClicked_RetryVersionCheck)));

  Node& update = AddOverlay(root, title.obj_VersionCheckGotoStore, "Update", "icon_download", kSize);
  Localised(message(update, "UI_Title_Update"));
  Localised(button(update, "UI_Title_GotoStore", HANDLER(title, OnClicked_GotoStore)));

  // This window has no button, so it offers the player no way on. It is shorter for that reason,
  // and its text sits lower, at -24 instead of 44.
  Node& closed = AddOverlay(root, title.obj_VersionCheckServerOff, "Maintenance", "icon_settings", {720, 380});
  title.label_ServerOff = message(closed, "Server_Off", -24);

  // This one must do without the string table, which may be what is broken.
  Node& error = AddOverlay(root, title.obj_VersionCheckError, "Error", "icon_warning", kSize);
  title.label_ServerError = message(error, "");
  // An icon needs no text key, unlike the worded retry button of the offline window.
  AddIconButton(error, "Button", "icon_retry", {0, -160}, HANDLER(title, OnClicked_RetryVersionCheck));
}

Toggle& AddPolicyRow(Node& window, TitleScene& title, std::string_view text, float y, Handler view) {
  Node& row = AddSprite(window, "Row", "well", {0, y}, {680, 132}, kCardDepth + 1).GetNode();
  // Within the 680 wide row the text runs from x -216 to 204, between the check box at -276 and
  // the view button at 272. A wider box would run under that button.
  Localised(AddLabel(row, "Label", text, {-216, 0}, {.size = 34, .box = {420, 100}, .pivot = Pivot::Left}));
  AddIconButton(row, "Button_View", "icon_document", {272, 0}, std::move(view));
  // Both rows report to this one handler, so the caller has to keep the returned toggle to know
  // which consent it stands for.
  return AddCheckBox(row, "Toggle", {-276, 0}, HANDLER(title, OnChanged_PolicyToggle));
}

void AddPolicyOverlays(Node& root, TitleScene& title) {
  Node& agree = AddOverlay(root, title.obj_PolicyAgree, "PolicyAgree", "icon_check", {760, 600});
  Localised(AddLabel(agree, "Label_Msg", "UI_Policy_Intro", {0, 150}, {.size = 38, .box = {660, 120}}));
  title.toggle_Service =
      AddPolicyRow(agree, title, "UI_Policy_AgreeService", -20, HANDLER(title, OnClicked_ViewPolicyService));
  title.toggle_Privacy =
      AddPolicyRow(agree, title, "UI_Policy_AgreePrivacy", -176, HANDLER(title, OnClicked_ViewPolicyPrivacy));

  Node& view = AddOverlay(root, title.obj_PolicyView, "PolicyView", "icon_document", {800, 1240}, kPolicyViewDepth);
  title.label_PolicyViewTitle = AddTitle(view, "Label_Title", "", {0, 490}, 700);
  // One depth above the overlay's own panel, so that the text is drawn over the window.
  title.textlist_PolicyDesc = AddTextList(view, "Text", {0, -5}, {700, 850}, kPolicyViewDepth + 1);
  Localised(AddButton(view, "Button_Close", "UI_Common_Ok", {0, -520}, 380, Tone::Yellow,
                      HANDLER(title, OnClicked_ViewPolicyClose)));
}

void BuildTitle(Node& scene) {
  // Made before the title's root and next to it, not under it, so hiding or moving the title
  // leaves the cover alone.
  BuildLoadingCover(scene.AddChild("SceneLoadingManager"));

  Node& root = scene.AddChild("TitleScene");
  MakeScreen(root).background = kNight;
  root.Add<AudioSource>().SetClip(AudioClip::Load("logo_reminder"));
  root.Add<AudioListener>();
  auto& title = root.Add<TitleScene>();
  AddLogo(root, title);
  AddServiceOverlays(root, title);
  AddPolicyOverlays(root, title);
}

void BuildLogin(Node& scene) {
  Node& root = scene.AddChild("LoginScene");
  root.Add<LoginScene>().SceneUICamera = MakeScreen(root);
  AddGameLogo(AddBackground(root).GetNode(), kLogoPosition);
}

}  // namespace

void RegisterTitle() {
  // The name comes from the enum member, so renaming the member renames the scene. Login is
  // registered under a plain string instead.
  Scenes::Register(EnumName(e_SceneType::Title), BuildTitle);
  Scenes::Register("Login", BuildLogin);
}
