# Journeys of the card collection.
halvoran_journey(cards cards.script THEN cards-kept.script ARGS --seed 20261228)
# The card battle: the battle field, a street battle, a paid level, a give-up and the streak kept.
halvoran_journey(card-battle card-battle.script THEN card-battle-kept.script ARGS --seed 20261228)
set_tests_properties(road.card-battle PROPERTIES TIMEOUT 1200)
# A new life whose friend brings a card: creation shows with no tip over it, the tips come after.
halvoran_journey(creation-card creation-card.script ARGS --seed 13)
