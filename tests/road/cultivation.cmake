# Journeys of the cultivation feature.
halvoran_journey(talents talents.script ARGS --seed 20261227)
halvoran_journey(ascension ascension.script ARGS --seed 20261227)
halvoran_journey(practice practice.script THEN practice-kept.script ARGS --seed 20261227)
halvoran_journey(gongfa gongfa.script THEN gongfa-kept.script ARGS --seed 20261227)
halvoran_journey(breakthrough breakthrough.script THEN breakthrough-kept.script ARGS --seed 20261227)
halvoran_journey(xinfa xinfa.script THEN xinfa-kept.script ARGS --seed 3)
halvoran_journey(climax climax.script THEN climax-kept.script ARGS --seed 20261227)
