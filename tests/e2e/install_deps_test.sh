#!/usr/bin/env bash
# scripts/install-deps.sh for a user without root: the missing packages of all the lists named
# in one command, without questions or recommended extras, for sudo and for su, or for su alone
# where there is no sudo. Nothing is installed: the user's id and sudo are stand-ins.
#   install_deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-install-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "install-deps: FAILED: $*" >&2; exit 1; }

mkdir "$work/scripts" "$work/bin"
cp "$source_dir/scripts/install-deps.sh" "$work/scripts/"
printf '# a comment\nbash\nslotsmith-test-missing-a\n' > "$work/scripts/one.txt"
printf 'slotsmith-test-missing-b\nslotsmith-test-missing-c unless bash\n' > "$work/scripts/two.txt"
# Only the commands the script needs, so that the machine's own sudo is not found; id says
# that the user is not root.
for command in bash dirname dpkg-query; do ln -s "$(command -v "$command")" "$work/bin/"; done
printf '#!/bin/sh\necho 1000\n' > "$work/bin/id"
chmod +x "$work/bin/id"

# run [sudo]: the script's exit status and what it printed.
run() {
  rm -f "$work/bin/sudo"
  if [[ "${1:-}" == sudo ]]; then printf '#!/bin/sh\nexit 1\n' > "$work/bin/sudo" && chmod +x "$work/bin/sudo"; fi
  status=0
  PATH="$work/bin" "$work/scripts/install-deps.sh" one.txt two.txt > "$work/out" 2>&1 || status=$?
}

for sudo in sudo ""; do
  run $sudo
  out=$(cat "$work/out")
  [[ $status -eq 1 ]] || fail "exit status $status (expected 1) ${sudo:+with sudo}: $out"
  forms=(su)
  [[ -n "$sudo" ]] && forms=(sudo su)
  [[ -n "$sudo" ]] || grep -q "There is no sudo here" <<< "$out" || fail "it does not say that sudo is missing: $out"
  [[ $(grep -c "^  " <<< "$out") -eq ${#forms[@]} ]] || fail "expected the forms ${forms[*]}: $out"
  for form in "${forms[@]}"; do
    line=$(grep "^  $form " <<< "$out") || fail "no $form form: $out"
    command=${line#*\'}
    command=${command%\'}
    [[ "$command" == *"DEBIAN_FRONTEND=noninteractive "*"install -y"* ]] || fail "it may ask questions: $line"
    [[ "$command" == *"--no-install-recommends slotsmith-test-missing-a slotsmith-test-missing-b" ]] ||
      fail "not one command with just the missing packages of both lists: $line"
    [[ "$command" == *"update"*"&&"*"install"* ]] || fail "no update before the install: $line"
    bash -n -c "$command" || fail "the $form command does not parse: $line"
  done
done

# Nothing missing: nothing to say.
printf 'bash\n' > "$work/scripts/one.txt"
printf 'slotsmith-test-missing-c unless bash\n' > "$work/scripts/two.txt"
run
[[ $status -eq 0 && ! -s "$work/out" ]] || fail "with nothing missing: status $status, $(cat "$work/out")"
echo "install-deps: one command for the user without root, for sudo and for su"
