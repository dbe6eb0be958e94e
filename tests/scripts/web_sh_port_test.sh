#!/usr/bin/env bash
# scripts/web.sh serve on a port another server holds, or on no port at all:
# it says so at once (before building), names ZORBEL_WEB_PORT and fails.
#   web_sh_port_test.sh SOURCE_DIR WORKDIR
set -u
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
command -v python3 >/dev/null || { echo "python3 is not installed: skipped"; exit 77; }

# A server of our own holds a free port while web.sh is asked to serve on it.
python3 - "$source_dir/scripts/web.sh" <<'PYTHON'
import os, socket, subprocess, sys
held = socket.socket()
held.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
held.bind(("127.0.0.1", 0))
held.listen()
port = held.getsockname()[1]
failures = 0
for value, status, said in [(str(port), 1, "port %d on localhost cannot be used" % port),
                            ("http", 2, 'ZORBEL_WEB_PORT is "http"')]:
    run = subprocess.run([sys.argv[1], "serve"], env=dict(os.environ, ZORBEL_WEB_PORT=value),
                         stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    told = run.stderr
    if (run.returncode != status or said not in told or "ZORBEL_WEB_PORT" not in told
            or "Traceback" in told or "serving" in run.stdout + told):
        print("FAIL: ZORBEL_WEB_PORT=%s: status %d, stdout %r, stderr %r"
              % (value, run.returncode, run.stdout, told))
        failures += 1
    else:
        print("ok: ZORBEL_WEB_PORT=%s: %s" % (value, told.splitlines()[0]))
sys.exit(1 if failures else 0)
PYTHON
