# Journeys of the items feature.
halvoran_journey(bag bag.script ARGS --seed 20261228)
halvoran_journey(manual manual.script)
