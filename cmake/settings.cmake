# The settings of a build: every address, identifier and key that belongs to a deployment or to an
# account at an outside service. Give one when configuring, and never commit a real value:
#
#     cmake --preset release -DVANTREL_SERVER_URL=https://games.example.org
#
# They reach the game through game/config/build_settings.cpp.in. With the defaults it contacts nothing but
# the local server, and a link or picture whose address is empty is skipped.

function(vantrel_setting name default description)
    set(VANTREL_${name} "${default}" CACHE STRING "${description}")
endfunction()

# `vantrel --server URL` replaces these three at run time.
set(local_server "http://127.0.0.1:47615")
vantrel_setting(SERVER_URL ${local_server} "The game server, without a path")
vantrel_setting(SERVER_URL_DEBUG ${local_server} "The game server of a debug version, without a path")
vantrel_setting(PROBE_URL ${local_server} "The address whose answer shows that the internet can be reached")

vantrel_setting(FACEBOOK_LINK "" "The game's page on the social network")
vantrel_setting(STORE_LINK "" "The game's page in the store, where players rate it")
vantrel_setting(SOCIAL_PICTURE_HOST "" "Where profile pictures come from: scheme and host, without a path")
vantrel_setting(AVATAR_HOST "" "Where the pictures of e-mail players come from: scheme and host, without a path")
vantrel_setting(AVATAR_LINK "" "The avatar service's home page")

vantrel_setting(SALT "vantrel-development-salt-001" "28 characters that go into the device identifier")
vantrel_setting(FB_APP_ID "" "The application id at the social network")

# Who logs in on the emulator, and on a device without the social network. Everybody there shares this one
# player, so a build has none unless it is given an id; that login then fails.
vantrel_setting(TEST_PROFILE_ID "" "The test profile's user id")
vantrel_setting(TEST_PROFILE_FIRST_NAME "Test" "The test profile's first name")
vantrel_setting(TEST_PROFILE_LAST_NAME "Player" "The test profile's last name")
vantrel_setting(TEST_PROFILE_USERNAME "test.player" "The test profile's user name")
vantrel_setting(TEST_PROFILE_NAME "Test Player" "The test profile's full name")

vantrel_setting(GOOGLE_ANALYTICS "" "The tracking id of the analytics tracker")
vantrel_setting(GCM_PROJECT_ID "" "The project number of the Android push registration")

# These services have one account for the default build and one, ending in _ANDROID, for the Android build.
foreach(build "" _ANDROID)
    vantrel_setting(TAPJOY_ID${build} "" "The application id at the offer wall")
    vantrel_setting(TAPJOY_SECRET${build} "" "The secret key at the offer wall")
    vantrel_setting(AD_COLONLY_ID${build} "" "The application id at the rewarded-video service")
    vantrel_setting(AD_COLONLY_VIDEO_ZONE${build} "" "The zone of the rewarded video")
    vantrel_setting(PLAYHAVEN_TOKEN${build} "" "The token at the cross-promotion service")
    vantrel_setting(PLAYHAVEN_SECRET${build} "" "The secret at the cross-promotion service")
    vantrel_setting(CHATBOOST_ID${build} "" "The application id at the second more-games service")
    vantrel_setting(CHATBOOST_SIGNATURE${build} "" "The signature at the second more-games service")
endforeach()
