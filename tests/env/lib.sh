# Shared helpers of the daemon fixtures. Each fixture keeps its state in a private 0700 folder
# with HOME, TMPDIR and XDG_* pointed inside it, and is stopped by the pids it recorded.

prepare_state_dir() {
  local state="$1"
  rm -rf "$state"
  mkdir -p "$state"
  chmod 0700 "$state"
  export HOME="$state/home" TMPDIR="$state/tmp"
  export XDG_RUNTIME_DIR="$state/runtime" XDG_CONFIG_HOME="$state/config" XDG_DATA_HOME="$state/data"
  export XDG_STATE_HOME="$state/state" XDG_CACHE_HOME="$state/cache"
  mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
  chmod 0700 "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
}

# Loads the environment that a fixture wrote at start.
load_state_env() {
  local state="$1"
  export HOME="$state/home" TMPDIR="$state/tmp"
  export XDG_RUNTIME_DIR="$state/runtime" XDG_CONFIG_HOME="$state/config" XDG_DATA_HOME="$state/data"
  export XDG_STATE_HOME="$state/state" XDG_CACHE_HOME="$state/cache"
}

# A private session bus that activates only the services a fixture puts in STATE/services: never
# the desktop's own (a keyring, a notification server, portals) that the standard service folders
# would start on it. Exports DBUS_SESSION_BUS_ADDRESS and records the daemon's pid.
start_session_bus() {
  local state="$1" output
  mkdir -p "$state/services"
  cat > "$state/session-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=$state/runtime</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$state/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
  <limit name="max_incoming_bytes">1000000000</limit>
  <limit name="max_outgoing_bytes">1000000000</limit>
  <limit name="max_message_size">1000000000</limit>
  <limit name="service_start_timeout">120000</limit>
  <limit name="max_completed_connections">100000</limit>
  <limit name="max_connections_per_user">100000</limit>
  <limit name="max_match_rules_per_connection">50000</limit>
  <limit name="max_replies_per_connection">50000</limit>
</busconfig>
CONF
  output="$(dbus-daemon --config-file="$state/session-bus.conf" --fork --print-address=1 --print-pid=1)"
  record_pid "$state" "$(echo "$output" | sed -n 2p)"
  export DBUS_SESSION_BUS_ADDRESS="$(echo "$output" | sed -n 1p)"
}

record_pid() {
  echo "$2" >> "$1/pids"
}

# A pid counts as running unless it is gone or a zombie.
pid_is_running() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null | tr -d ' ')"
  [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

stop_pid() {
  local pid="$1" waited=0
  pid_is_running "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null || true
  while pid_is_running "$pid" && [ "$waited" -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  pid_is_running "$pid" && kill -KILL "$pid" 2>/dev/null || true
}

# Stops every recorded pid, newest first, then removes the state folder.
stop_recorded_pids() {
  local state="$1" pid
  if [ -f "$state/pids" ]; then
    for pid in $(tac "$state/pids"); do stop_pid "$pid"; done
  fi
  rm -rf "$state"
}

wait_until() {
  local tries="$1"
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -le 0 ] && return 1
    sleep 0.1
  done
}
