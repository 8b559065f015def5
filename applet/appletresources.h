// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QPixmap;
class QString;

// Makes the pictures, sounds, licence and translations built into the applet's static library
// reachable (the program and the tests call it once, before any window).
void initAppletResources();

// One of the built-in PNG pictures. Read as PNG and nothing else: a reader left to find out the
// format loads every image plugin on the system to ask it.
QPixmap appletPicture(const QString &path);
