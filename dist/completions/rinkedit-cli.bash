# bash completion for rinkedit-cli                         -*- shell-script -*-
# Completes the commands, their options, and for each argument the files of
# its kind: ROMs (*.rom, *.jag), values files (*.txt), patches (*.bps, *.ips),
# rules files (*.json).

_rinkedit_cli() {
  local cur prev words cword split
  _init_completion -s || return

  local commands='sample info export build patch apply check diff pictures players'
  local i command=
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      -*) ;;
      *)
        command=${words[i]}
        break
        ;;
    esac
  done

  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--help --version' -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    fi
    return
  fi

  case $command,$prev in
    sample,--seed) return ;;
    build,-o | build,--output)
      _filedir 'rom|jag|bps|ips'
      return
      ;;
    build,--teams) return ;;
    build,--parts)
      COMPREPLY=($(compgen -W 'names franchise skills colours comments roster pictures' -- "$cur"))
      return
      ;;
    build,--players | players,-o | players,--output)
      _filedir csv
      return
      ;;
    export,-o | export,--output)
      _filedir txt
      return
      ;;
    patch,-o | patch,--output)
      _filedir 'bps|ips'
      return
      ;;
    apply,-o | apply,--output)
      _filedir
      return
      ;;
    check,--rules)
      _filedir json
      return
      ;;
  esac
  $split && return

  if [[ $cur == -* ]]; then
    local options='--help'
    case $command in
      sample) options+=' --seed' ;;
      info) options+=' --json' ;;
      export) options+=' --strict --output' ;;
      build) options+=' --strict --output --players --teams --parts' ;;
      players) options+=' --strict --output' ;;
      patch | apply) options+=' --output' ;;
      check) options+=' --rules --json --strict' ;;
      diff) options+=' --json' ;;
      pictures) options+=' --force' ;;
    esac
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    return
  fi

  # Which positional argument the cursor is on: options and their values do not count.
  local position=0
  for ((i++; i < cword; i++)); do
    case ${words[i]} in
      -o | --output | --seed | --rules | --players | --teams | --parts) ((i++)) ;;
      -*) ;;
      *) ((position++)) ;;
    esac
  done
  case $command,$position in
    sample,0 | info,0 | export,0 | build,0 | check,0 | diff,0 | pictures,0 | players,0) _filedir 'rom|jag' ;;
    diff,1) _filedir 'rom|jag|bps|ips|txt' ;;
    pictures,1) _filedir -d ;;
    export,1 | build,1) _filedir txt ;;
    patch,0 | patch,1 | apply,1) _filedir ;;
    apply,0) _filedir 'bps|ips' ;;
  esac
} &&
  complete -F _rinkedit_cli rinkedit-cli
