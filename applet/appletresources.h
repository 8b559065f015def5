// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Makes the pictures, sounds, licence and translations built into the applet's static library
// reachable (the program and the tests call it once, before any window).
void initAppletResources();
