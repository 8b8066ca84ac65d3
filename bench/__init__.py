"""The benchmarks' Python drivers, run as modules from the repository root (tools/bench.sh does):
python3 -m bench.startup.bench_startup ARGS."""
