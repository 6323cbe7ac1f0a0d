/*
 * Turns server codes into notice texts and sends a failed request again on demand. Both code
 * setters go through TextOfCode and end in SetPublicNotice.
 */
#include "frontend/popups/notice_popups.h"

#include "core/net/error_code.h"
#include "core/net/web_net_manager.h"
#include "core/util/helper.h"
#include "data/table_manager.h"
#include "engine/ui/label.h"

namespace {

// An empty table text counts as missing, so a code without a string still shows the request's name
// and the code.
std::string TextOfCode(int code, const std::string& fallback) {
  const std::string text = TableManager::Instance().GetString(code);
  return text.empty() ? fallback : text;
}

}  // namespace

void PopupNotice::SetInfo(std::string_view apiName, int code) {
  SetPublicNotice(TextOfCode(code, Helper::GetAppendString("{0}\n\nError : {1}", apiName, code)));
}

// Differs from SetInfo only in the fallback, which formats the code as an E_ErrorCode.
void PopupNotice::SetFailInfo(std::string_view apiName, int code) {
  SetPublicNotice(
      TextOfCode(code, Helper::GetAppendString("{0}\nFail : {1}", apiName, static_cast<E_ErrorCode>(code))));
}

void PopupNotice::SetPublicNotice(std::string_view text) { lable_Msg->SetText(text); }

void PopupNoticeOk::SetInfo(std::string_view text) { lable_Msg->SetText(text); }

void PopupServerRetry::OnClicked_Retry() {
  if (!IsTop()) return;
  // The window gives up its share of the request here; with none set, the button just closes it.
  if (protocol_Retry) WebNetManager::Instance().AddRequest(std::move(protocol_Retry), true);
  OnClose(true);
}
