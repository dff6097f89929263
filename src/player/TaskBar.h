#pragma once

class QWidget;

// Asks the window manager to leave a top-level window out of the task bar (and nothing else:
// the window keeps its focus and keys). Nothing happens where the platform has no such notion.
void keepOutOfTaskBar(QWidget* window);
