# Sourced by the scripts beside it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# install_packages PURPOSE...: installs what packages.txt lists for them and the machine lacks.
install_packages() {
    local purpose package missing=()
    while read -r purpose package; do
        if [[ " $* " == *" $purpose "* ]] &&
            [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done < <(grep '^[a-z]' "$root/scripts/packages.txt")

    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing Debian's ${missing[*]}"
        # What apt and dpkg say is shown only if they fail.
        local log
        log=$(mktemp)
        if ! { as_root apt-get update -qq &&
            as_root env DEBIAN_FRONTEND=noninteractive \
                apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        rm -f "$log"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "$root/build/$preset/build.ninja" ]; then
        cmake -S "$root" --preset "$preset"
    fi
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

# Unpacks two of Debian's manuals, as real pages to try, into $stl_manual and $xfig_manual.
manuals=$root/build/manuals
stl_manual=$manuals/usr/share/doc/stl-manual/html
xfig_manual=$manuals/usr/share/doc/xfig/html

fetch_manuals() {
    if [ -d "$stl_manual" ] && [ -d "$xfig_manual" ]; then
        return
    fi
    mkdir -p "$manuals"
    (
        cd "$manuals"
        apt-get download -qq stl-manual xfig-doc ||
            { as_root apt-get update -qq && apt-get download -qq stl-manual xfig-doc; }
        for package in *.deb; do
            dpkg-deb -x "$package" .
        done
    )
}
