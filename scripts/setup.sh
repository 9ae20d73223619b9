# Shared by scripts/play and scripts/test: installs what is missing, configures and builds presets.
# Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev libimgui-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libspdlog-dev libcli11-dev libstb-dev libtinygltf-dev
  xvfb xauth xdotool libgl1-mesa-dri libegl-mesa0 libglx-mesa0 fonts-dejavu-core
  desktop-file-utils appstream groff-base
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_preset NAME [TARGET...]: configures once, then builds incrementally.
build_preset() {
  local preset="$1"; shift
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --target "$@"
  else
    cmake --build --preset "$preset"
  fi
}
