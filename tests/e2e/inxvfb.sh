#!/bin/bash
# Runs a command on the xcb platform in an X server of its own (Xvfb), which is
# stopped afterwards; the command's exit code is ours. The screen is 1024 x 768
# unless OSCILORA_XVFB_SCREEN gives another size (WIDTHxHEIGHT); with
# OSCILORA_XVFB_WM=openbox a window manager frames the windows.
# Usage: inxvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb "${OSCILORA_XVFB_SCREEN:-}"
if [ "${OSCILORA_XVFB_WM:-}" = openbox ]; then
    start_openbox
fi
unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb "$@" </dev/null
