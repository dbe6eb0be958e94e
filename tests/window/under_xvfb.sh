# Sourced by the tests that need a real window: runs the calling script again
# inside an X server of its own (xvfb-run), with "--inside" before its
# arguments, after checking the tools it needs; exits 77 (skipped) when one
# is missing.
#   under_xvfb SECONDS SCREEN TOOL... -- "$0" "$@"
under_xvfb() {
  local seconds=$1 screen=$2
  shift 2
  local tools=(xvfb-run Xvfb)
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    tools+=("$1")
    shift
  done
  shift
  local tool
  for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$tool is not installed: skipped"
      exit 77
    fi
  done
  local script=$1
  shift
  # A display number of its own to start looking from: servers started
  # together would otherwise race for the same free number.
  exec timeout "$seconds" xvfb-run -a -n $((200 + $$ % 700)) -s "-screen 0 $screen" \
    bash "$script" --inside "$@"
}
