# Sourced by ./play, from the project's root: the game server and the web API for this machine.

services_folder=.services
services_certificate=$services_folder/certificate.pem
services_key=$services_folder/key.pem
services_log=$services_folder/log
# Set only while services that this very shell started are running.
services_pid=

# Starts the services unless they are running, and has them stopped when this shell exits.
# It always succeeds: without them the game can still be played offline.
start_services() {
    trap stop_services EXIT
    if ! { mkdir -p -m 700 "$services_folder" && with_services_lock ensure_services; }; then
        echo "The services did not start. Solo and pass-to-play games work without them." >&2
    fi
}

# Stops the services if this shell started them.
stop_services() {
    [ -z "$services_pid" ] || with_services_lock end_services || end_services
}

# Of two ./play at once, one waits until the other has finished starting or stopping.
with_services_lock() {
    { flock 9 && "$@"; } 9>"$services_folder/lock"
}

ensure_services() {
    services_answer || { ensure_certificate && launch_services; }
}

# The certificate tells our services from anything else that has their port.
services_answer() {
    timeout 5 openssl s_client -connect 127.0.0.1:5569 -verify_return_error \
        -CAfile "$services_certificate" -no-CApath -no-CAstore </dev/null &>/dev/null
}

ensure_certificate() {
    local complaint day=86400
    if [ -s "$services_key" ] &&
        openssl x509 -in "$services_certificate" -noout -checkend $day &>/dev/null; then
        return 0
    fi
    rm -f "$services_certificate" "$services_key"
    # The game trusts it, so it must not be able to vouch for any other host.
    if ! complaint=$(umask 077 && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 \
        -nodes -days 365 -subj /CN=localhost -addext subjectAltName=DNS:localhost \
        -addext basicConstraints=critical,CA:FALSE \
        -keyout "$services_key" -out "$services_certificate" 2>&1); then
        echo "Cannot make a certificate: $complaint" >&2
        return 1
    fi
}

launch_services() {
    local deadline=$((SECONDS + 30))
    [ ! -s "$services_log" ] || mv -f "$services_log" "$services_log.old"
    : >"$services_log" || return 1

    # The parent-death signal stops them even when this shell is killed and runs no trap.
    # Lost passwords are mailed into .services/mail/, one file for each address.
    setpriv --pdeathsig TERM build/bin/quillory-services --data "$services_folder/data" \
        --cert "$services_certificate" --key "$services_key" --sendmail tools/mailbox.py \
        </dev/null &>>"$services_log" 9>&- &
    services_pid=$!

    until grep -q '^ready' "$services_log"; do
        if ! kill -0 "$services_pid" 2>/dev/null || ((SECONDS > deadline)); then
            ((SECONDS <= deadline)) || echo "The services were not ready in time." >&2
            end_services
            cat "$services_log" >&2
            return 1
        fi
        sleep 0.05
    done
}

end_services() {
    # If they have ended by themselves, their number may be another program's by now.
    if jobs -pr | grep -qx "$services_pid"; then
        kill "$services_pid" 2>/dev/null || true
    fi
    wait "$services_pid" 2>/dev/null || true
    services_pid=
}
