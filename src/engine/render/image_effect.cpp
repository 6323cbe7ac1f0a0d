#include "engine/render/image_effect.h"

void Grayscale::AddPasses(std::vector<ImagePass>& passes) {
  if (amount <= 0.0f) return;
  passes.push_back({{"Grayscale"}});
  passes.back().material.SetFloat("_Amount", amount);
}

// The blurring is done on small copies, where it is cheap; the last pass only enlarges.
void MotionBlur::AddPasses(std::vector<ImagePass>& passes) {
  passes.push_back({{"Blur"}, 4});
  passes.push_back({{"Blur"}, 5});
  passes.push_back({{"Blur"}, 4});
  passes.push_back({});
}
