#!/bin/bash
# The test of the first Status click (status_no_jump_test.sh) over twenty starts instead of five:
# the jump it guards against came about once in twenty-five starts on a loaded machine.
#   no_jump_loop.sh GAME WORKDIR
STARTS=20 exec "$(dirname "$0")/../status_no_jump_test.sh" "$@"
