#pragma once

class LinkLayer;
class QAccessibleInterface;

// What assistive technologies see of a page's link layer: one push button per button shown, in
// their order, named by the layer, which a screen reader can press.

// Lets the layers of every page be seen (done once).
void installe_accessibilite_liens();
// The interface of button i of a layer (the layer registers and keeps it).
QAccessibleInterface* nouvelle_interface_bouton(LinkLayer* layer, int i);
