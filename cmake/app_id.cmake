# The game's name on the desktop: its desktop entry's and metadata's file names, and the
# application id its windows announce on Wayland so that the desktop ties them to the entry.
set(MELORIN_APP_ID net.melorin.Melorin)
