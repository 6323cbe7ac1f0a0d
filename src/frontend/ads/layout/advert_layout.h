#pragma once

class Node;

// A screen of its own, over the popups and the loading cover.
void BuildAdvert(Node& root);
