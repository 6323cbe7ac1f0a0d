// What the effect templates are made of.
#pragma once

#include <string_view>

#include "engine/tween/ease.h"
#include "theme/kit.h"

// Over the stones and their capsules, under the floating numbers.
inline constexpr int kEffectDepth = 110;

// How far a clip has come between two shares of its length.
float Phase(float t, float start, float end, Ease ease = Ease::Linear);

Handle<Sprite> AddShape(Node& parent, std::string_view name, std::string_view picture, Vec2 size, Color color,
                        int depth = kEffectDepth);

// Clips: bits that fly outwards, spinning and shrinking; and a ring that fades as its size changes.
void AddScatter(Node& node, std::string_view picture, int count, float size, float reach, Color color, float seconds);
void AddRing(Node& node, float from_size, float to_size, Color color, float seconds);

// For the effect manager to find by that name.
void RegisterEffect(std::string_view name, Builder build);

// The families.
void RegisterBursts();
void RegisterBeams();
void RegisterShaderEffects();
void RegisterRewards();
void RegisterEffectTestScene();
