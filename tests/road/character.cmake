# Journeys of the character feature.
halvoran_journey(character character.script)
