# Journeys of the roaming map.
halvoran_journey(roam roam.script ARGS --seed 20261228)
