# Journeys of the testers' tools: the panel behind --debug-tools, and a player's run without it.
halvoran_journey(debugabsent debug-absent.script ARGS --seed 20261228)
halvoran_journey(debugabsent-fishing debug-absent-fishing.script ARGS --seed 20261228)
if(HALVORAN_DEBUG_TOOLS)
  halvoran_journey(debugpanel debug-panel.script ARGS --seed 20261228 --debug-tools)
  halvoran_journey(debuggames debug-games.script THEN debug-games-kept.script ARGS --seed 20261228 --debug-tools)
  halvoran_journey(debugbowfrags debug-bowfrags.script THEN debug-bowfrags-kept.script ARGS --seed 20261228 --debug-tools)
  halvoran_journey(debugroam debug-roam.script ARGS --seed 20261228 --debug-tools)
else()
  # A player's package has no debug tools: the flag is refused with its reason, before any start.
  add_test(NAME road.debugrefused COMMAND $<TARGET_FILE:halvoran> --headless --debug-tools --frames 1)
  set_tests_properties(road.debugrefused PROPERTIES LABELS road WILL_FAIL TRUE)
endif()
