# SPDX-License-Identifier: GPL-2.0-or-later
# The private bus's configuration file.
target_compile_definitions(korvix_testharness PUBLIC
  KORVIX_BUS_CONFIG="${CMAKE_CURRENT_SOURCE_DIR}/system-bus.conf")
