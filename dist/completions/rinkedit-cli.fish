# fish completion for rinkedit-cli: the commands, their options, and for each
# argument the files of its kind: ROMs (*.rom, *.jag), values files (*.txt),
# patches (*.bps, *.ips), rules files (*.json).

set -l commands sample info export build patch apply check diff pictures players

# The number of positional arguments already given after the command.
function __rinkedit_cli_position
    set -l words (commandline -opc)
    set -l count -1
    set -l skip 0
    for word in $words[2..-1]
        if test $skip = 1
            set skip 0
        else if contains -- $word -o --output --seed --rules --players --teams --parts
            set skip 1
        else if not string match -q -- '-*' $word
            set count (math $count + 1)
        end
    end
    echo $count
end

# The files being completed whose names end in one of the suffixes given, in
# any case, and the folders.
function __rinkedit_cli_files
    # Of --output=FILE only FILE: fish puts the option back in front.
    set -l token (string replace -r -- '^--[^=]*=' '' (commandline -ct))
    set -l suffixes (string join '|' -- (string escape --style=regex -- $argv))
    for file in (complete -C "__fish_command_without_completions $token")
        if string match -q -- '*/' $file; or string match -qir -- "($suffixes)\$" $file
            echo $file
        end
    end
end

function __rinkedit_cli_at -a command position
    __fish_seen_subcommand_from $command; and test (__rinkedit_cli_position) = $position
end

complete -c rinkedit-cli -f
complete -c rinkedit-cli -s h -l help -d 'Print the usage and exit'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version and exit'

complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a sample -d 'Write a synthetic league ROM'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a info -d 'Check a ROM and show its values'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a export -d 'Write the values file of a ROM'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a build -d 'Import a values file and write a ROM or patch'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a patch -d 'Write a BPS or IPS patch between two files'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a apply -d 'Apply a BPS or IPS patch'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a check -d 'List the problems, broken rules and notes of a league'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a diff -d 'List what differs between two leagues'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a pictures -d 'Write the pictures of the 90 image slots to a folder'
complete -c rinkedit-cli -n "not __fish_seen_subcommand_from $commands" -a players -d 'Write the players spreadsheet (CSV) of a ROM'

complete -c rinkedit-cli -n "__fish_seen_subcommand_from sample" -l seed -x -d 'Vary the sample'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from info" -l json -d 'Print every loaded value as JSON'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from check diff" -l json -d 'Print the result as JSON'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from check" -l strict -d 'Also fail when a rule is broken'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from check" -l rules -x -a "(__rinkedit_cli_files .json)" -d 'The league\'s own limits'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from export build players" -l strict -d 'Refuse on any warning'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from pictures" -l force -d 'Replace files that have a picture\'s name'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from build" -l teams -x -d 'Take only these teams of the values file'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from build" -l parts -x -a 'names franchise skills colours comments roster pictures' -d 'Take only these parts of the values file'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from build" -l players -x -a "(__rinkedit_cli_files .csv)" -d 'Players spreadsheet to apply'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from players" -s o -l output -x -a "(__rinkedit_cli_files .csv)" -d 'Spreadsheet to write'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from export" -s o -l output -x -a "(__rinkedit_cli_files .txt)" -d 'Values file to write'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from build" -s o -l output -x -a "(__rinkedit_cli_files .rom .jag .bps .ips)" -d 'ROM or patch to write'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from patch" -s o -l output -x -a "(__rinkedit_cli_files .bps .ips)" -d 'Patch to write'
complete -c rinkedit-cli -n "__fish_seen_subcommand_from apply" -s o -l output -r -F -d 'File to write'

for command in sample info export build check diff pictures players
    complete -c rinkedit-cli -n "__rinkedit_cli_at $command 0" -a "(__rinkedit_cli_files .rom .jag)"
end
complete -c rinkedit-cli -n "__rinkedit_cli_at export 1; or __rinkedit_cli_at build 1" -a "(__rinkedit_cli_files .txt)"
complete -c rinkedit-cli -n "__rinkedit_cli_at apply 0" -a "(__rinkedit_cli_files .bps .ips)"
complete -c rinkedit-cli -n "__rinkedit_cli_at diff 1" -a "(__rinkedit_cli_files .rom .jag .bps .ips .txt)"
complete -c rinkedit-cli -n "__rinkedit_cli_at pictures 1" -a "(__fish_complete_directories)"
complete -c rinkedit-cli -n "__fish_seen_subcommand_from patch; or __rinkedit_cli_at apply 1" -F
