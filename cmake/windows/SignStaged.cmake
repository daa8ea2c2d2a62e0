# Run by CPack once the files are staged, before it packs them: the program and its
# printing module signed (scripts/windows-sign does nothing without a certificate). Qt's
# and MinGW's libraries are their makers' and stay as they are.
foreach(file orvex.exe printing.dll)
  execute_process(COMMAND bash ${CPACK_ORVEX_SIGN} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${file}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
