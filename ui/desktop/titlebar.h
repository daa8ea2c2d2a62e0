#pragma once
// Who draws the window's title bar on GNOME. On GNOME under Wayland a Qt with GNOME-style
// (Adwaita) window decorations draws GNOME's look itself; a Qt without them (Qt 6.4) draws
// a plain title bar of its own, unlike every other window there. Through XWayland, GNOME's
// window manager draws its own instead.

#include <QByteArray>

#include <functional>

class QProcessEnvironment;

namespace orvex {

// The platform to ask Qt for, given the environment the program was started in: "xcb" (with
// Wayland as the fallback) on GNOME under Wayland where XWayland is there and Qt lacks
// GNOME-style decorations; empty everywhere else, leaving Qt's own choice. A platform, or a
// decoration, that the user chose is always kept. `qtHasGnomeDecorations` is asked only
// there, last: it looks into Qt's plugin folder, which no other start needs.
QByteArray platformForGnomeTitleBar(const QProcessEnvironment& environment,
                                    const std::function<bool()>& qtHasGnomeDecorations);

// Whether this Qt has GNOME-style window decorations for Wayland (Qt 6.8 and later, with
// the Adwaita decoration plugin, which it chooses on GNOME by itself).
bool qtHasGnomeDecorations();

} // namespace orvex
