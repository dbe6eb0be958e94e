# Graphics programs run in memory: the host's own tests join the platform's
# (unit_host), reading the GIFs back through giflib.
find_package(GIF REQUIRED)
target_link_libraries(unit_host PRIVATE zorbel_host_memory GIF::GIF)
