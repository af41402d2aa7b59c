# Journeys of the social feature.
halvoran_journey(social social.script THEN social-kept.script ARGS --seed 20261227)
