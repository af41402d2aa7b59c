# Journeys of the sect feature.
halvoran_journey(sect sect.script THEN sect-kept.script ARGS --seed 20261226)
set_tests_properties(road.sect PROPERTIES TIMEOUT 400)
halvoran_journey(sectpanels sect-panels.script THEN sect-panels-kept.script ARGS --seed 20261227)
halvoran_journey(fairyland fairyland.script THEN fairyland-kept.script ARGS --seed 20261227)
halvoran_journey(sectrefresh sect-refresh.script THEN sect-refresh-kept.script ARGS --seed 20261227)
