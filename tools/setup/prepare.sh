# Shared by ./run and ./check, which source it from the top of the tree.

# Installs what packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local missing root=()
    mapfile -t missing < <(comm -23 <(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Glimmerholt needs these Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "They will be installed with sudo, which may ask for your password."
        root=(sudo)
    fi
    "${root[@]}" apt-get update
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
