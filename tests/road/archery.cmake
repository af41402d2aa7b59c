# Journeys of the archery event and the offers.
halvoran_journey(archery archery.script THEN archery-kept.script ARGS --seed 20261228)
halvoran_journey(tree-slot tree-slot.script ARGS --seed 20261227)
halvoran_journey(archery-game archery-game.script THEN archery-game-kept.script ARGS --seed 20261229)
halvoran_journey(archery-lost archery-lost.script ARGS --seed 20261230)
halvoran_journey(archery-rush archery-rush.script THEN archery-rush-kept.script ARGS --seed 20261231)
