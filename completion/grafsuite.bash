# Bash completion for the GRAF suite console tools: grafdoc, joindat and col2curv.
#
# Installed once under each program's name, so that bash-completion's on-demand loading finds
# it whichever program is completed first; it can also simply be sourced. It needs nothing from
# the bash-completion package.

# The topic words that grafdoc takes on its command line, where only the first word counts: of
# each catalogue keyword the text before its first blank. PLOT PERSPECTIVE, PLOT SIZE,
# PLOT TYPES and HEADER FILES are missing on purpose: their shortest abbreviation goes past the
# blank, so no single word reaches them (they are asked for at the prompt), and "plot" or
# "header" would only earn "is not a valid help topic.". Lower case, as people type at a shell
# prompt; the viewer ignores case.
_grafsuite_topics='appoint arrows asf axis batch col2curv col2pepr command complex custom
data default designer directories disk error examples file fitcurve flat glance graf harmonic
icons img_pack img_unpk inscribe joindat line log metrics mirror numlist outfit overview panes
pcx pepper pepr2rad pixels polar prefs printers probe program purge recopy relief retouch
screens slides split spreadsheets trac2rad vistas word x-y'

# --help and --version count only as the one and only argument.
_grafsuite_options() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    (( COMP_CWORD == 1 )) && [[ $cur == -* ]] || return 1
    mapfile -t COMPREPLY < <(compgen -W '--help --version' -- "$cur")
}

# File names for the word under the cursor. With "dat": the .dat files (any letter case, as
# DOS wrote them) and the directories to walk into, as long as the prefix matches any .dat
# file; otherwise every file, so that a name without the extension can still be completed.
_grafsuite_files() {
    local cur=${COMP_WORDS[COMP_CWORD]} f
    local -a files=() dats=() dirs=()
    compopt -o filenames 2>/dev/null
    mapfile -t files < <(compgen -f -- "$cur")
    if [[ ${1-} == dat ]]; then
        for f in "${files[@]}"; do
            if [[ -d $f ]]; then
                dirs+=("$f")
            elif [[ ${f,,} == *.dat ]]; then
                dats+=("$f")
            fi
        done
        if (( ${#dats[@]} > 0 )); then
            COMPREPLY=("${dats[@]}" "${dirs[@]}")
            return 0
        fi
    fi
    COMPREPLY=("${files[@]}")
}

_grafsuite_grafdoc() {
    COMPREPLY=()
    _grafsuite_options && return 0
    (( COMP_CWORD == 1 )) || return 0
    local cur=${COMP_WORDS[COMP_CWORD]} word
    local prefix=${cur,,}
    for word in $_grafsuite_topics; do
        [[ $word == "$prefix"* ]] && COMPREPLY+=("$word")
    done
    return 0
}

# joindat infile1 infile2 outfile: three plot data files.
_grafsuite_joindat() {
    COMPREPLY=()
    _grafsuite_options && return 0
    (( COMP_CWORD <= 3 )) && _grafsuite_files dat
    return 0
}

# col2curv infile outfile [column ...]: the table may be any text file; the output is a plot
# data file; from the third argument on come column numbers, which no file name completes.
_grafsuite_col2curv() {
    COMPREPLY=()
    _grafsuite_options && return 0
    case $COMP_CWORD in
        1) _grafsuite_files ;;
        2) _grafsuite_files dat ;;
    esac
    return 0
}

complete -F _grafsuite_grafdoc grafdoc
complete -F _grafsuite_joindat joindat
complete -F _grafsuite_col2curv col2curv
