# bash completion for tessaly-cli: the verbs, each verb's options, file names
# (folders only where a folder is asked for, stylesheets after --xsl) and the
# property names after --tag, as the installed program lists them.

_tessaly_cli() {
  local cur prev words cword
  # A property name may hold a ":" (IFD1:Orientation); keep it in one word.
  _init_completion -n : || return

  local verbs="apply copies copy delete find geotag get report rewrite set shift-dates show strip tags xml"
  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$verbs --help --version" -- "$cur"))
    return
  fi

  local verb=${words[1]} options=""
  local files="--files-from -0 --null -r --recursive --stop-on-error"
  local edits="-n --dry-run -o --out -P --preserve-time -q --quiet --files-from -0 --null -r --recursive --stop-on-error"
  local decode="--no-maker-notes --no-thumbnails --no-exif1"
  case $verb in
    apply) options="--force --help --version" ;;
    copies) options="$files --help --version" ;;
    copy) options="--from --definitions $edits --help --version" ;;
    delete) options="--tag --path --definitions $edits --help --version" ;;
    find) options="-r --subfolders --recursive --pattern --words --all-words --whole-words --regexp --where --print --definitions --json --help --version" ;;
    geotag) options="--gpx --offset --max-gap --definitions $edits --help --version" ;;
    get) options="--tag --path --raw --json --definitions $files --help --version" ;;
    report) options="--xsl --out --collection $files $decode --help --version" ;;
    rewrite) options="$edits --help --version" ;;
    set) options="--tag --path --value --gps --definitions $edits --help --version" ;;
    shift-dates) options="--by --definitions $edits --help --version" ;;
    strip) options="--location --thumbnail --all $edits --help --version" ;;
    show) options="--raw --tag --json --definitions $decode $files --help --version" ;;
    tags) options="--directory --json --definitions --help --version" ;;
    xml) options="$decode --changes $files --help --version" ;;
    *) return ;;
  esac

  # The value of an option.
  case $prev in
    --path | --value | --pattern | --words | --gps | --by)
      return
      ;;
    --definitions)
      _filedir xml
      return
      ;;
    --from)
      _filedir '@(jpg|jpeg|jpe|JPG|JPEG|JPE)'
      return
      ;;
    --where | --offset | --max-gap)
      return
      ;;
    --gpx)
      _filedir gpx
      return
      ;;
    --tag | --print)
      # The names with and without their directory, from the program itself.
      local names
      names=$("${words[0]}" tags 2>/dev/null | awk '{ print $1; sub(/^[^:]*:/, "", $1); print $1 }' | sort -u)
      COMPREPLY=($(compgen -W "$names" -- "$cur"))
      __ltrim_colon_completions "$cur"
      return
      ;;
    --directory)
      COMPREPLY=($(compgen -W "JPEG Exif IFD0 IFDE ExifIFD IFDI InteropIFD IFDG GPS IFD1" -- "$cur"))
      return
      ;;
    --files-from)
      _filedir
      return
      ;;
    --collection)
      _filedir xml
      return
      ;;
    --xsl)
      _filedir '@(xsl|xslt)'
      return
      ;;
    --out | -o)
      _filedir
      return
      ;;
  esac

  # Once "--" is given everything after it is an operand.
  local i
  for ((i = 2; i < cword; i++)); do
    if [[ ${words[i]} == -- ]]; then
      _tessaly_cli_operands "$verb"
      return
    fi
  done

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options --" -- "$cur"))
    return
  fi
  _tessaly_cli_operands "$verb"
}

# The operands of a verb: a folder for find, the document and then the photo
# for apply, photos for the rest.
_tessaly_cli_operands() {
  case $1 in
    find) _filedir -d ;;
    tags) ;;
    apply)
      local operands=0 i
      for ((i = 2; i < cword; i++)); do
        [[ ${words[i]} != -* ]] && operands=$((operands + 1))
      done
      if [[ $operands -eq 0 ]]; then _filedir xml; else _filedir '@(jpg|jpeg|JPG|JPEG)'; fi
      ;;
    *) _filedir '@(jpg|jpeg|jpe|JPG|JPEG|JPE)' ;;
  esac
}

complete -F _tessaly_cli tessaly-cli
