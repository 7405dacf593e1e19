#!/usr/bin/env bash
# rinkedit-cli's bash completion as bash-completion loads it: registered for
# the command (complete -p), offering exactly the commands that rinkedit-cli
# --help lists, each command's options, and for each argument the files of its
# kind, in a folder holding one file of every kind.
#
# Usage: bash_completion_test.sh COMPLETION_FILE RINKEDIT_CLI
set -uo pipefail
completion=$(realpath "$1")
cli=$(realpath "$2")

bash_completion=/usr/share/bash-completion/bash_completion
if [ ! -r "$bash_completion" ]; then
  echo "$bash_completion is missing: install bash-completion (scripts/install-deps)"
  exit 1
fi
# shellcheck disable=SC1090
source "$bash_completion"
# shellcheck disable=SC1090
source "$completion"

registration=$(complete -p rinkedit-cli 2>&1)
if [[ $registration != "complete -F "*" rinkedit-cli" ]]; then
  echo "rinkedit-cli has no completion function: '$registration'"
  exit 1
fi
function=${registration#complete -F }
function=${function%% *}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.rom B.ROM f.jag c.txt d.bps e.IPS g.bin h.csv
mkdir folder

# The words offered for the command line LINE, the cursor at its end, as
# bash offers them: sorted, on one line.
offered() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$function" rinkedit-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort -u | paste -sd' '
}

commands=$("$cli" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && /^  [a-z]/ { print $1 }' |
  LC_ALL=C sort | paste -sd' ')
if [ -z "$commands" ]; then
  echo "rinkedit-cli --help lists no commands"
  exit 1
fi

roms='B.ROM a.rom f.jag folder'
failures=0
while IFS='|' read -r line expected; do
  [ -z "$line" ] && continue
  [ "$expected" = '$commands' ] && expected=$commands
  got=$(offered "$line")
  if [ "$got" != "$expected" ]; then
    echo "'$line': offered '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
done <<EOF_CASES
rinkedit-cli |\$commands
rinkedit-cli ex|export
rinkedit-cli --|--help --version
rinkedit-cli sample |$roms
rinkedit-cli sample --|--help --seed
rinkedit-cli sample --seed |
rinkedit-cli sample --seed 7 |$roms
rinkedit-cli info |$roms
rinkedit-cli info --json a.rom --|--help --json
rinkedit-cli export a.rom |c.txt folder
rinkedit-cli export a.rom -o |c.txt folder
rinkedit-cli export --|--help --output --strict
rinkedit-cli build --strict a.rom |c.txt folder
rinkedit-cli build a.rom c.txt -o |B.ROM a.rom d.bps e.IPS f.jag folder
rinkedit-cli build a.rom --output=|B.ROM a.rom d.bps e.IPS f.jag folder
rinkedit-cli build -o new.rom |$roms
rinkedit-cli build a.rom --players |folder h.csv
rinkedit-cli build a.rom c.txt --parts ro|roster
rinkedit-cli build a.rom --teams 3 |c.txt folder
rinkedit-cli build --players h.csv |$roms
rinkedit-cli players |$roms
rinkedit-cli players a.rom -o |folder h.csv
rinkedit-cli players --|--help --output --strict
rinkedit-cli patch a.rom B.ROM -o |d.bps e.IPS folder
rinkedit-cli patch a.rom |B.ROM a.rom c.txt d.bps e.IPS f.jag folder g.bin h.csv
rinkedit-cli apply |d.bps e.IPS folder
rinkedit-cli apply d.bps |B.ROM a.rom c.txt d.bps e.IPS f.jag folder g.bin h.csv
EOF_CASES

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "the bash completion offers the commands ($commands), their options and files"
