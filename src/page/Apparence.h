#pragma once

// Who draws a page: the player shows it as the audience sees it; the editor adds what an author
// needs to see (thin borders around titles, text zones and pictures, "&" as typed, invisible
// link zones as filled rectangles).
enum class Apparence { Lecteur, Editeur };
