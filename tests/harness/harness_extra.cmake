# SPDX-License-Identifier: GPL-2.0-or-later
# The private bus's configuration files: open, and strict with the packaged policies.
set(KORVIX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/strict-bus.conf.in
  ${CMAKE_CURRENT_BINARY_DIR}/strict-bus.conf @ONLY)
target_compile_definitions(korvix_testharness PUBLIC
  KORVIX_BUS_CONFIG="${CMAKE_CURRENT_SOURCE_DIR}/system-bus.conf"
  KORVIX_STRICT_BUS_CONFIG="${CMAKE_CURRENT_BINARY_DIR}/strict-bus.conf")
