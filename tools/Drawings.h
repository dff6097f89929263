#pragma once

#include <QImage>
#include <QPoint>

// The pictures shipped with the programs and the demo presentation, drawn with QPainter.
namespace Drawings {

// The splash picture shown while the player waits for a choice (640 x 400).
QImage splash();

// The start page's background: a school yard with a blackboard, an easel and a path (1024 x 640).
QImage schoolYard();

// A school building in its street, for a thumbnail (400 x 300).
QImage school();

// A cat sitting on a cushion, for a thumbnail (320 x 240).
QImage cat();

// A village map on parchment (800 x 600), drawn in MapDrawing.cpp.
QImage villageMap();

// Where the school lies on the village map.
QRect schoolOnMap();

// A pointing hand (32 x 32, transparent around it) and its hot spot at the finger's tip.
QImage hand(QPoint* hotSpot);

}  // namespace Drawings
