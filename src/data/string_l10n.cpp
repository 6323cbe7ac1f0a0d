/*
 * Keeps the label's first text as the key, so each enabling translates the key and not an earlier
 * translation.
 */
#include "data/string_l10n.h"

#include "core/util/helper.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

void StringL10N::OnCreate() {
  if (!label) label = GetNode().Get<Label>();
  if (label) strKey = label->Text();
}

void StringL10N::OnEnable() {
  if (label) label->SetText(Helper::GetLangString(strKey));
}
