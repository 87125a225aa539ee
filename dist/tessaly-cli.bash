# bash completion for tessaly-cli: the verbs, each verb's options, and file
# names (folders only where a folder is asked for, stylesheets after --xsl).

_tessaly_cli() {
  local cur prev words cword
  _init_completion || return

  local verbs="apply delete find report rewrite set xml"
  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$verbs --help --version" -- "$cur"))
    return
  fi

  local verb=${words[1]} options=""
  case $verb in
    apply) options="--help" ;;
    delete) options="--path --definitions --help" ;;
    find) options="--subfolders --pattern --words --all-words --whole-words --regexp --help" ;;
    report) options="--xsl --out --no-maker-notes --no-thumbnails --no-exif1 --help" ;;
    rewrite) options="--help" ;;
    set) options="--path --value --definitions --help" ;;
    xml) options="--no-maker-notes --no-thumbnails --no-exif1 --changes --help" ;;
    *) return ;;
  esac

  # The value of an option.
  case $prev in
    --path | --value | --pattern | --words)
      return
      ;;
    --definitions)
      _filedir xml
      return
      ;;
    --xsl)
      _filedir '@(xsl|xslt)'
      return
      ;;
    --out)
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
