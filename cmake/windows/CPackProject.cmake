# Read by CPack for each package it makes: the portable zip is named apart from the installer.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME orvex-${CPACK_PACKAGE_VERSION}-win64-portable)
endif()
