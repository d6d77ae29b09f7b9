/*
 * Makes one-colour pictures, either filled to the edges or with a centred ellipse spanning four
 * fifths of each side.
 */
#pragma once
#include "tools/datagen_pictures/draw/canvas.h"
namespace pictures {
inline rt::Image PlaceholderOpaque(int w, int h, Rgb c) {
    Canvas k(w, h, c, 1);
    return k.Opaque();
}
inline rt::Image PlaceholderKeyed(int w, int h, Rgb c) {
    Canvas k(w, h);
    k.Fill(Ellipse({w / 2.0f, h / 2.0f}, w * 0.4f, h * 0.4f), c);
    return k.Keyed();
}
}  // namespace pictures
