# The whole game by clicks, then a later start that finds it kept. The seed draws the trip's fishing visit
# and the board's sword dance: of seeds 1 to 40, 6 and 28 play through. A change that moves the draws needs
# a new search (see docs/architecture.md, journeys).
halvoran_journey(whole whole-game.script THEN whole-game-kept.script ARGS --seed 6)
set_tests_properties(road.whole PROPERTIES TIMEOUT 300)
