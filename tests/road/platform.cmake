# Journeys of the platform services: the mailbox and the recommended titles from the settings form, the
# feedback button. A fixed seed keeps the first guides clear of a held event.
halvoran_journey(mail mail.script THEN mail-kept.script ARGS --seed 20261227)
halvoran_journey(feedback feedback.script)
