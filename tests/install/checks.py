"""What the install tests' scripts share: a failure that ends the test, and
a program run that must succeed."""
import subprocess
import sys


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def run(args, cwd, env=None):
    """Runs args in cwd; its standard output, or the test fails with all it said."""
    done = subprocess.run(args, cwd=cwd, env=env, capture_output=True, timeout=240)
    if done.returncode != 0:
        fail(f"{' '.join(args)} ended with {done.returncode}:\n"
             f"{done.stdout.decode(errors='replace')}{done.stderr.decode(errors='replace')}")
    return done.stdout.decode()
