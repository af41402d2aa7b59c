# Journeys of the shop feature.
halvoran_journey(shop shop.script THEN shop-kept.script ARGS --seed 20261228)
set_tests_properties(road.shop PROPERTIES TIMEOUT 400)
halvoran_journey(sale sale.script THEN sale-kept.script ARGS --seed 20261228)
set_tests_properties(road.sale PROPERTIES TIMEOUT 400)
halvoran_journey(secretarea secretarea.script ARGS --seed 20261228)
set_tests_properties(road.secretarea PROPERTIES TIMEOUT 300)
halvoran_journey(trade trade.script ARGS --seed 20261228)
set_tests_properties(road.trade PROPERTIES TIMEOUT 300)
