# Copies SOURCE into DESTINATION_DIR unless a file of that name is already
# there: the password file next to the executable belongs to the user once
# it exists, and a rebuild must not put the first-access password back.
get_filename_component(name "${SOURCE}" NAME)
if(NOT EXISTS "${DESTINATION_DIR}/${name}")
  file(COPY "${SOURCE}" DESTINATION "${DESTINATION_DIR}")
endif()
