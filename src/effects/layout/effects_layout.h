#pragma once

// Registers the effect templates.
void RegisterEffects();
