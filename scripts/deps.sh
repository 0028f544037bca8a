# Installs the Debian packages that building, running and testing need,
# when some are missing. Sourced by scripts/run and scripts/test.

DOSSIERA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-liberation fonts-dejavu-core
  qt6-translations-l10n
  libzip-dev
)
DOSSIERA_TEST_PACKAGES=(poppler-utils libsqlite3-dev)
# Exported files read back by the programs that open them.
DOSSIERA_TEST_PACKAGES+=(libreoffice-calc-nogui libical-dev)
# Backups read back by Info-ZIP, the reference of the backup benchmark too.
DOSSIERA_TEST_PACKAGES+=(zip unzip)
# scripts/package: the Debian package (CPack: dpkg-shlibdeps, file) and
# Debian's own checkers of it.
DOSSIERA_PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream)
# scripts/fuzz: clang with its libFuzzer runtime.
DOSSIERA_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

dossiera_install_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installo i pacchetti mancanti: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
