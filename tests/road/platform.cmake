# Journeys of the platform services: the mailbox and the feedback button.
halvoran_journey(mail mail.script THEN mail-kept.script)
halvoran_journey(feedback feedback.script)
