# Journeys of the roaming map.
halvoran_journey(roam roam.script THEN roam-kept.script ARGS --seed 20261228)
halvoran_journey(roam-apo roam-apo.script ARGS --seed 20261228)
halvoran_journey(roam-batch roam-batch.script ARGS --seed 4)
halvoran_journey(roam-graph roam-graph.script ARGS --seed 3)
halvoran_journey(roam-apo-offer roam-apo-offer.script ARGS --seed 6)
