# Sourced by ./play and ./check, from the project's root.

# Installs whatever tools/packages.txt lists and the machine lacks.
install_missing_packages() {
    local wanted missing as_root=()
    wanted=$(sed 's/#.*//' tools/packages.txt | xargs -n 1 | sort -u)

    if ! grep -qsx 'ID=debian' /etc/os-release || ! grep -qsx 'VERSION_ID="12"' /etc/os-release; then
        echo "This script installs packages on Debian 12 only. On another system, install the" >&2
        echo "equivalents of tools/packages.txt and run:" >&2
        echo "    cmake --preset release && cmake --build --preset release" >&2
        exit 1
    fi

    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run:" >&2
            echo "    apt-get install --no-install-recommends" $missing >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends $missing
}

# build <preset> <folder> [<target>...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
