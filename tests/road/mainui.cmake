# Journeys of the mainui feature.
halvoran_journey(demo demo.script ARGS --demo)
halvoran_journey(startup startup.script)
halvoran_journey(title title.script)
halvoran_journey(newlife newlife.script THEN newlife-resume.script account-kept.script)
halvoran_journey(slotaside aside-first.script THEN aside-second.script aside-kept.script
                 BETWEEN "printf 'not a save' > Save/Player_0")
halvoran_journey(secondlife secondlife.script ARGS --seed 20261226)
halvoran_journey(settingskept settings-first.script THEN settings-kept.script)
halvoran_journey(settingsroad settings-road.script)
halvoran_journey(chooseroffline chooser-first.script THEN chooser-offline.script BETWEEN "sleep 4")
halvoran_journey(offline offline-first.script THEN offline.script BETWEEN "sleep 4")
halvoran_journey(screens screens.script)
