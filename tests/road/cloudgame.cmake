# Journeys of the cloudgame feature.
halvoran_journey(survive survive.script THEN survive-kept.script ARGS --seed 20261227)
