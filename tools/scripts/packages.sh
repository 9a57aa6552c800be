# The Debian 12 packages that the project needs, and the means to install them. Sourced by ./play and ./check.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev libfribidi-dev
    libcurl4-openssl-dev ca-certificates
    nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
    libegl1 libegl-mesa0 libgl1-mesa-dri
    fonts-quicksand fonts-dejavu-core
)

check_packages=(
    "${game_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool x11-apps imagemagick libx11-dev
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Going on in the hope that it has the likes of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^|\ )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
