// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPalette>

// The suite's fixed palette, read from the built-in :palette.ini. Programs make it the
// application palette right after creating the application, next to CustomStyle.
QPalette korvixPalette();

// Makes the built-in pictures and palette of this static library reachable; every entry point
// above calls it, so callers never need to.
void korvixInitStyleResources();
