# Journeys of the shop feature.
halvoran_journey(shop shop.script THEN shop-kept.script ARGS --seed 20261228)
set_tests_properties(road.shop PROPERTIES TIMEOUT 400)
