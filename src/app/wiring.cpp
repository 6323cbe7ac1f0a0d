#include "app/wiring.h"

namespace {

// One call for each folder.
void RegisterScenesAndTemplates() {}

// The services' upward calls.
void ConnectServices() {}

}  // namespace

void WireGame() {
  RegisterScenesAndTemplates();
  ConnectServices();
}
