# Finds PortMidi, which Debian ships without a CMake package.
# Defines PortMidi_FOUND and the imported target PortMidi::PortMidi.
find_path(PortMidi_INCLUDE_DIR portmidi.h)
find_library(PortMidi_LIBRARY NAMES portmidi)
find_library(PortTime_LIBRARY NAMES porttime)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(PortMidi REQUIRED_VARS PortMidi_LIBRARY PortMidi_INCLUDE_DIR)

if(PortMidi_FOUND AND NOT TARGET PortMidi::PortMidi)
  add_library(PortMidi::PortMidi UNKNOWN IMPORTED)
  set_target_properties(PortMidi::PortMidi PROPERTIES
    IMPORTED_LOCATION "${PortMidi_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${PortMidi_INCLUDE_DIR}")
  if(PortTime_LIBRARY)
    set_property(TARGET PortMidi::PortMidi APPEND PROPERTY INTERFACE_LINK_LIBRARIES "${PortTime_LIBRARY}")
  endif()
endif()
mark_as_advanced(PortMidi_INCLUDE_DIR PortMidi_LIBRARY PortTime_LIBRARY)
