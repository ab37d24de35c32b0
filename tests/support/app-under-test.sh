# Sourced by the tests that run the whole application; they keep its pid in app_pid.

# Ends the application and waits until it has gone, so that its session-bus name is free again
# before the next test that holds the same resource lock starts one.
stop_app() {
  [ -n "${app_pid:-}" ] || return 0
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
