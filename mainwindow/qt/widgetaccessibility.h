#pragma once

// Lets screen readers see the program's own widgets as a user does: the image
// views as pictures with the role each was given, the caption boxes as plain
// texts, a text table as a table read out whole. Takes effect once, whichever widget calls it first.
void installWidgetAccessibility();
