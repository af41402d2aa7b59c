# Journeys of the events feature.
halvoran_journey(events events.script ARGS --seed 20261303)
halvoran_journey(offering offering.script THEN offering-kept.script ARGS --seed 20261227)
halvoran_journey(eventlives eventlives.script ARGS --seed 20261228)
set_tests_properties(road.eventlives PROPERTIES TIMEOUT 900)
# The seed rolls a role with a story of its own at the first creation.
halvoran_journey(birthevent birth-event.script THEN birth-event-kept.script ARGS --seed 17)
halvoran_journey(sectleave sect-leave.script THEN sect-leave-kept.script ARGS --seed 20261229)
halvoran_journey(toastsnoted toasts-noted.script THEN toasts-noted-kept.script ARGS --seed 20261229)
