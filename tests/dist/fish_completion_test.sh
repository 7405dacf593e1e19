#!/usr/bin/env bash
# rinkedit-cli's fish completion, asked with fish's own `complete -C`: it offers
# exactly the commands that rinkedit-cli --help lists, and for each argument the
# files of its kind, in a folder holding one file of every kind.
#
# Usage: fish_completion_test.sh COMPLETION_FILE RINKEDIT_CLI
set -uo pipefail
completion=$(realpath "$1")
cli=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.rom B.ROM f.jag c.txt d.bps e.IPS g.bin
mkdir folder

# The words fish offers for the command line LINE, without their descriptions:
# sorted, on one line.
offered() {
  fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$completion" "$1" |
    cut -f1 | LC_ALL=C sort -u | paste -sd' '
}

commands=$("$cli" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && /^  [a-z]/ { print $1 }' |
  LC_ALL=C sort | paste -sd' ')
roms='B.ROM a.rom f.jag folder/'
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
rinkedit-cli --|--help --version
rinkedit-cli info |$roms
rinkedit-cli sample --seed 7 |$roms
rinkedit-cli export a.rom |c.txt folder/
rinkedit-cli export a.rom -o |c.txt folder/
rinkedit-cli build a.rom c.txt -o |B.ROM a.rom d.bps e.IPS f.jag folder/
rinkedit-cli build a.rom --output=|--output=B.ROM --output=a.rom --output=d.bps --output=e.IPS --output=f.jag --output=folder/
rinkedit-cli apply |d.bps e.IPS folder/
rinkedit-cli players |$roms
rinkedit-cli build a.rom --players |folder/
rinkedit-cli apply d.bps |B.ROM a.rom c.txt d.bps e.IPS f.jag folder/ g.bin
EOF_CASES

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "the fish completion offers the commands ($commands) and the files of each argument"
