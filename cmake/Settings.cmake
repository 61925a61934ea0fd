# What differs between one deployment and the next. Change a value with
#   cmake --preset release -D NAME=value

set(HOST "https://localhost:5569" CACHE STRING "Root address of the web API")
set(VELKOR_HOST "localhost" CACHE STRING "Host name of the game server")
set(TRUSTED_CERTIFICATE "${PROJECT_SOURCE_DIR}/.services/certificate.pem" CACHE FILEPATH
    "A PEM certificate to trust besides the system's authorities")

set(WORDNET_FOLDER "/usr/share/wordnet" CACHE PATH "Where the services find the files of WordNet")

set(ADMOB_APP_ID_ANDROID "" CACHE STRING "Advert application identifier on Android")
set(ADMOB_APP_ID_IOS "" CACHE STRING "Advert application identifier on iOS")
set(ADMOB_UNIT_ID_ANDROID "" CACHE STRING "Interstitial advert unit on Android")
set(ADMOB_UNIT_ID_IOS "" CACHE STRING "Interstitial advert unit on iOS")
set(ADMOB_TEST_DEVICE "" CACHE STRING "The device that is served test adverts")
set(GOOGLE_CLIENT_ID_ANDROID "" CACHE STRING "Google sign-in server client identifier for Android")
set(GOOGLE_CLIENT_ID_IOS "" CACHE STRING "Google sign-in client identifier for iOS")

if(NOT HOST MATCHES "^https://")
    message(FATAL_ERROR "HOST must begin with https://, since passwords travel to it")
endif()
