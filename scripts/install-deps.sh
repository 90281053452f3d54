#!/usr/bin/env bash
# Installs the Debian packages of the lists named (files in scripts/; default packages.txt)
# that are missing, all in one round. As root it installs them (apt-get update only when
# something is missing; it waits for another apt or dpkg that holds the lock); otherwise it
# prints the one command that does the same, for sudo and for su, and fails. A line reads
# PACKAGE, or "PACKAGE unless COMMAND" for a package that is not needed when COMMAND is
# already there.
#   scripts/install-deps.sh [LIST...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
[[ ${#lists[@]} -eq 0 ]] && lists=(packages.txt)
missing=()
for list in "${lists[@]}"; do
  while read -r pkg unless command; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    [[ "$unless" == unless && -n "$command" ]] && command -v "$command" > /dev/null && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done < "$here/$list"
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# No questions (tzdata's, the keyboard's), no recommended extras, and a wait of up to ten
# minutes for a lock that another apt holds. The same command for root and for the user.
apt="apt-get -o DPkg::Lock::Timeout=600"
install="$apt update -qq && DEBIAN_FRONTEND=noninteractive $apt install -y -qq"
install+=" --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  sh -c "$install"
  exit 0
fi
{
  echo "Missing packages: ${missing[*]}"
  if command -v sudo > /dev/null; then
    echo "Install them with:"
    echo "  sudo sh -c '$install'"
    echo "or, as root (su asks for root's password):"
  else
    echo "There is no sudo here; install them as root (su asks for root's password):"
  fi
  echo "  su -c '$install'"
} >&2
exit 1
