"""The Python test harnesses, run as modules from the repository root:
python3 -m tests.posix.real_window.window_test ARGS."""
