# Sourced by the tests that run the whole application; they keep its pid in app_pid.

# Ends the application with SIGTERM, as a desktop session does, and waits until it has gone, so
# that its session-bus name is free again before the next test that holds the same resource lock
# starts one. An application still running 10 s later ignored the signal: that fails the test.
stop_app() {
  [ -n "${app_pid:-}" ] || return 0
  local pid="$app_pid"
  app_pid=""
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the application did not end on SIGTERM"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  wait "$pid" 2>/dev/null || true
}
