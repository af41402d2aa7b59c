# Journeys of the card collection.
halvoran_journey(cards cards.script THEN cards-kept.script ARGS --seed 20261228)
# The card battle: the battle field, a street battle, a paid level, a give-up and the streak kept.
halvoran_journey(card-battle card-battle.script THEN card-battle-kept.script ARGS --seed 20261228)
set_tests_properties(road.card-battle PROPERTIES TIMEOUT 1200)
