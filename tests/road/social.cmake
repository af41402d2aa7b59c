# Journeys of the social feature.
halvoran_journey(social social.script THEN social-kept.script ARGS --seed 20261227)
halvoran_journey(dual dual.script THEN dual-kept.script ARGS --seed 20261227)
