# Journeys of the card collection.
halvoran_journey(cards cards.script THEN cards-kept.script ARGS --seed 20261228)
