// The "Popup" scene: the back layer, the message strip and one copy of every registered popup.
#pragma once

// Also registers the notices and the in-game popups.
void RegisterPopupScene();
