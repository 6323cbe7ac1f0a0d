/*
 * Builds the tutorial scene: moving finger hints laid over the in-game board, the start panel with
 * the sign-in choices, and the nickname window. The hints are plain nodes driven by position
 * tweens, and the ones that trace a stroke tell TutorialScene when they finish. Positions on the
 * board are counted in cells from its middle and multiplied by the tile size, so the constants
 * have to agree with the in-game scene. TutorialScene is added before its parts, which bind their
 * handlers to it and are then stored in its handles.
 */
#include "core/types/scene_type.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_components.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/tutorial/panel_nickname.h"
#include "frontend/tutorial/tutorial_scene.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

// The overlay stands beside the in-game scene, and is drawn over it and under the popups.
constexpr float kWorldX = 30.0f;
constexpr int kCameraOrder = 5;

// Where the in-game scene has the board's middle and the tray's middle slot.
constexpr Vec2 kBoard = {0, 76};
constexpr Vec2 kSlot = {0, -490};
constexpr float kTile = 76.0f;

// Returns the tween, so that the caller can add a loop or an end handler.
TweenPosition& AddGlide(Node& node, Vec2 from, Vec2 to, float seconds, float delay) {
  auto& glide = node.Add<TweenPosition>();
  // Puts the node at the start at once. Otherwise it would stand elsewhere until the delay has
  // passed.
  node.SetLocalPosition(from.x, from.y);
  glide.from = Vec3(from, 0);
  glide.to = Vec3(to, 0);
  glide.duration = seconds;
  glide.delay = delay;
  glide.ease = Ease::InOutCubic;
  return glide;
}

// A finger carries the ghost of the square block from the tray into the gap.
Node& AddDragHint(Node& root) {
  Node& hint = AddGroup(root, "Tutorial1");
  Node& hand = AddGroup(hint, "Hand");
  // Each corner is moved by half a tile, 38 units, so the four outlines meet edge to edge in a
  // square of 152.
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    AddSprite(hand, "Stone", "tile_outline", corner * kTile / 2.0f, Vec2(kTile));
  }
  AddFinger(hand, "Finger", {});
  // Half a tile past the board's middle, because a block two cells wide is centred on the corner
  // between cells. Its stones then cover cells 0 and 1 on both axes.
  AddGlide(hand, kSlot, kBoard + Vec2(kTile / 2), 1.8f, 0.3f).style = TweenComponent::Style::Loop;
  return hint;
}

// A finger traces one stroke across the board's cells, which are counted from its middle.
Node& AddStrokeHint(Node& parent, std::string_view name, Vec2 from, Vec2 to, Handler on_end) {
  // The group stands at the board's middle, so strokes can be given in cells: from -1 to 1 runs
  // from x -76 to 76.
  Node& hint = AddGroup(parent, name, kBoard);
  Node& hand = AddGroup(hint, "Hand");
  AddSprite(hand, "Trace", "ring", {}, {64, 64});
  AddFinger(hand, "Finger", {});
  AddGlide(hand, from * kTile, to * kTile, 1.2f, 0.4f).on_finished = std::move(on_end.action);
  return hint;
}

void AddDrawHints(Node& root, TutorialScene& scene) {
  // The square, side by side.
  constexpr Vec2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}};
  scene.obj_TutorialDraw1 = AddGroup(root, "TutorialDraw1", kBoard);
  Node* carrier = scene.obj_TutorialDraw1;
  carrier = &AddGroup(*carrier, "Start", kCorners[0] * kTile);
  // Each side is a group inside the previous one with a glide of its own, so the movements add up:
  // right, down, then left. The delays of 0.4, 0.9 and 1.4 seconds let each half-second side start
  // as the one before it ends.
  for (int side = 0; side < 3; ++side) {
    carrier = &AddGroup(*carrier, "Side");
    auto& glide = AddGlide(*carrier, {}, (kCorners[side + 1] - kCorners[side]) * kTile, 0.5f, 0.4f + 0.5f * side);
    // Only the last side reports, at about 1.9 seconds, when the whole stroke is done.
    if (side == 2) glide.on_finished = HANDLER(scene, PlayDrawEffect1End).action;
  }
  AddFinger(*carrier, "Finger", {});

  // The bar, which may be traced from either end.
  scene.obj_TutorialDraw2 = AddGroup(root, "TutorialDraw2");
  // Even entries run from left to right and odd ones from right to left. The count comes from the
  // scene's array, so a longer array gets more hints.
  for (int i = 0; i < std::ssize(scene.obj_TutorialDraw2_Desc); ++i) {
    const Vec2 end(i % 2 == 0 ? -1 : 1, 0);
    scene.obj_TutorialDraw2_Desc[i] =
        AddStrokeHint(*scene.obj_TutorialDraw2, "Desc", end, -end, HANDLER(scene, PlayDrawEffect2End));
  }
}

TutorialScene::StartInfo AddStartPanel(Node& root, TutorialScene& scene) {
  Node& panel = AddPanel(root, "Start", 10).GetNode();
  TextureWidget& sky = AddBackground(panel);
  // The sky catches presses, so the board behind the start panel cannot be played.
  sky.GetNode().Add<Collider>();
  AddGameLogo(panel, {0, 300});
  Node& card = AddCard(panel, "Card", {0, -90}, {760, 260}).GetNode();

  Label& guest = AddLabel(panel, "Label_Guest", "UI_Login_Guest", {0, -640}, {.color = kQuietText, .box = {600, 0}});
  // The guest choice is a bare line of text that is itself the button, without a plate.
  MakeButton(guest, HANDLER(scene, OnClicked_GuestLogin));
  // The fields are filled by position, so this order has to follow the declaration of StartInfo.
  // Swapping two labels would still compile.
  return {panel, AddLabel(card, "Label_Msg", "", {}, {.size = 50, .box = {680, 200}}),
          LabelOf(AddSmallButton(panel, "Button_Google", "UI_Login_Google", {0, -380}, 600, Tone::Green,
                                 HANDLER(scene, OnClicked_GoogleLogin))),
          LabelOf(AddSmallButton(panel, "Button_Apple", "UI_Login_Apple", {0, -500}, 600, Tone::Violet,
                                 HANDLER(scene, OnClicked_AppleLogin))),
          guest};
}

Panel_Nickname& AddNicknamePanel(Node& root) {
  // Depth 20 puts the nickname window over the start panel, which has depth 10.
  Node& node = AddPanel(root, "Panel_Nickname", 20).GetNode();
  auto& panel = node.Add<Panel_Nickname>();
  AddShade(node, 0.5f);
  Node& window = AddWindow(node, {740, 620}, {0, 120});
  AddBadge(window, "icon_user", {0, 310});
  panel.label_Msg = AddLabel(window, "Label_Msg", "", {0, 170}, {.size = 42, .box = {640, 110}});
  panel.Input_Nick = AddTextInput(window, "Input_Nick", {0, 40}, 600);
  // Bound to the input's change event, so the name can be checked while it is typed and not only
  // on Ok.
  panel.Input_Nick->on_change = HANDLER(panel, OnChanged_Input).action;
  panel.label_InputError =
      AddLabel(window, "Label_Error", "", {0, -68}, {.size = 30, .color = kRose, .box = {640, 90}});
  panel.button_Ok = Localised(
      AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -200}, 380, Tone::Yellow, HANDLER(panel, OnClicked_Ok)));
  return panel;
}

void BuildTutorial(Node& scene_root) {
  Node& root = scene_root.AddChild("TutorialScene");
  root.SetLocalPosition(kWorldX, 0);
  MakeScreen(root, kCameraOrder);
  auto& scene = root.Add<TutorialScene>();
  scene.obj_Tutorial1 = AddDragHint(root);
  scene.obj_Tutorial2 = AddGroup(root, "Tutorial2");
  AddPressHint(*scene.obj_Tutorial2, kSlot);
  // The caption stands 150 units above the slot, at y -340, clear of the finger that presses
  // there.
  Localised(AddPill(*scene.obj_Tutorial2, "Caption", "UI_Tutorial_TapToTurn", kSlot + Vec2(0, 150), 440, "pill_teal"));
  AddDrawHints(root, scene);
  scene.obj_StartInfo = AddStartPanel(root, scene);
  scene.panel_Nickname = AddNicknamePanel(root);
}

}  // namespace

void RegisterTutorial() { Scenes::Register(EnumName(e_SceneType::Tutorial), BuildTutorial); }
