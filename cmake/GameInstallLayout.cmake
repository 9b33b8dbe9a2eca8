# Where an install puts the game, its data and the programs shipped with it (Debian's layout for
# games), for game/ and tools/ alike. A program that goes beside the game, into its package too:
#   install(TARGETS <tool> RUNTIME DESTINATION ${TTJ_INSTALL_BINDIR} COMPONENT ${TTJ_INSTALL_COMPONENT})
set(TTJ_INSTALL_BINDIR games CACHE STRING "Folder of the game's programs, relative to the prefix")
set(TTJ_INSTALL_DATADIR share/games/thump-tap-jab CACHE STRING "Folder of the game's data, relative to the prefix")
# The install component that the Debian package holds (cmake/GamePackage.cmake).
set(TTJ_INSTALL_COMPONENT game)
