# Journeys of the home feature.
halvoran_journey(treebury treebury.script THEN treebury-resume.script ARGS --seed 20261227)
halvoran_journey(furnace furnace.script THEN furnace-kept.script ARGS --seed 20261227)
halvoran_journey(pets pets.script THEN pets-kept.script ARGS --seed 20261223)
