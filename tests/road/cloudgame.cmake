# Journeys of the cloudgame feature.
halvoran_journey(survive survive.script THEN survive-kept.script ARGS --seed 20261227)
halvoran_journey(lightballs light-balls.script THEN light-balls-kept.script ARGS --seed 20261227)
set_tests_properties(road.lightballs PROPERTIES TIMEOUT 400)
halvoran_journey(lightballscooling light-balls-cooling.script ARGS --seed 20261227)
set_tests_properties(road.lightballscooling PROPERTIES TIMEOUT 400)
