#pragma once

#include <QString>

// The programs' icons for the desktop's menus: the player (a screen showing a page, with the
// play triangle) and the editor (the same screen with a pencil), in the hicolor theme's tree
// under `folder`: hicolor/scalable/apps/ID.svg and hicolor/NxN/apps/ID.png. False, with the
// reason on the error output, at the first file that cannot be written.
bool writeIcons(const QString& folder);
