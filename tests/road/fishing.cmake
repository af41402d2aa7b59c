# Journeys of fishing and the sword dance.
halvoran_journey(fishing fishing.script THEN fishing-kept.script ARGS --seed 20261228)
set_tests_properties(road.fishing PROPERTIES TIMEOUT 400)
halvoran_journey(dance dance.script ARGS --seed 20261226)
set_tests_properties(road.dance PROPERTIES TIMEOUT 400)
