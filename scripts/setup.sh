#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
#   scripts/setup.sh          what building and running the game needs
#   scripts/setup.sh --tests  that, plus what the tests need, and the locales the
#                             smoke test starts the game under
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-liberation
)
# Each as "name charmap": most players run a Japanese desktop, some still in EUC-JP.
locales=()
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(xvfb xauth xdotool x11-utils imagemagick time clang libclang-rt-14-dev locales)
  locales+=("ja_JP.UTF-8 UTF-8" "ja_JP.EUC-JP EUC-JP" "en_US.UTF-8 UTF-8")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# `locale -a` lists names as glibc normalizes them: ja_JP.EUC-JP is ja_JP.eucjp.
locale_listed() {  # name
  local codeset=${1#*.}
  codeset=${codeset,,}
  locale -a 2>/dev/null | grep -qx "${1%%.*}.${codeset//[^a-z0-9]/}"
}
ungenerated=()
for l in "${locales[@]}"; do
  locale_listed "${l%% *}" || ungenerated+=("$l")
done
[[ ${#missing[@]} -eq 0 && ${#ungenerated[@]} -eq 0 ]] && exit 0

localedef_line() {  # "name charmap"
  echo "localedef -i ${1%%.*} -c -f ${1#* } -A /usr/share/locale/locale.alias ${1%% *}"
}
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [[ -t 0 ]]; then
  run=(sudo)
else
  echo "Kesta OX needs these set-up steps. Run them as root, then run this again:" >&2
  [[ ${#missing[@]} -eq 0 ]] || echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  for l in "${ungenerated[@]}"; do echo "  $(localedef_line "$l")" >&2; done
  exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  # A fresh machine's package lists may be empty or stale.
  "${run[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq "${missing[@]}"
fi

for l in "${ungenerated[@]}"; do
  echo "Generating the locale ${l%% *}"
  # Exit status 1 is only warnings about the locale's source; the locale is made.
  # shellcheck disable=SC2046  # the line is words on purpose
  "${run[@]}" $(localedef_line "$l") || [[ $? -eq 1 ]]
  locale_listed "${l%% *}" || { echo "setup: the locale ${l%% *} could not be made" >&2; exit 1; }
done
