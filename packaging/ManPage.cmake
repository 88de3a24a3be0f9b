# Writes a man page from a program's --help with help2man (cmake -P); its version is the one the
# program's --version prints. Variables:
#   HELP2MAN   the help2man program
#   PROGRAM    the program to describe
#   NAME       its one-line description (the NAME section)
#   INCLUDE    a help2man include file of further sections
#   COMMANDS   optional: subcommands, each of whose --help goes into a COMMANDS section
#   OUT        the page to write
set(include_file ${INCLUDE})
if(COMMANDS)
  file(READ ${INCLUDE} sections)
  set(commands_section "[COMMANDS]\n")
  foreach(command ${COMMANDS})
    execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${PROGRAM} ${command} --help failed: ${result}")
    endif()
    # Roff: a backslash is \e, and a line may not begin with a control character.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(APPEND commands_section ".SS ${command}\n.nf\n${help}.fi\n")
  endforeach()
  set(include_file ${OUT}.h2m)
  file(WRITE ${include_file} "${sections}\n${commands_section}")
endif()
# The help names the log file by the home folder it runs in: the page names it for every reader.
unset(ENV{XDG_STATE_HOME})
set(ENV{HOME} "~")
execute_process(
  COMMAND ${HELP2MAN} --no-info --section 6 --name ${NAME} --include ${include_file}
          --output ${OUT} ${PROGRAM}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man could not describe ${PROGRAM}: ${result}")
endif()
