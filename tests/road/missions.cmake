# Journeys of the missions feature.
halvoran_journey(achieve achieve.script)
halvoran_journey(achievereach achieve-reach.script THEN achieve-kept.script ARGS --seed 20261226)
halvoran_journey(guide guide.script THEN guide-kept.script ARGS --seed 20261227)
halvoran_journey(hang hang.script THEN hang-kept.script ARGS --seed 20261227)
halvoran_journey(missionkept mission-running.script THEN mission-running-kept.script BETWEEN "sleep 10"
                 ARGS --seed 20261229)
