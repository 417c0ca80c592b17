# The sound output: SDL2 and SDL2_mixer are opened with dlopen at run time, so
# only their headers are needed to build and tarak runs where they are missing.
find_path(TARAK_SDL_MIXER_INCLUDE SDL_mixer.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(TARAK_SDL_INCLUDE SDL.h PATH_SUFFIXES SDL2 REQUIRED)
target_sources(tarak_platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_device.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_library.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_sdl.cpp
)
target_include_directories(tarak_platform PRIVATE ${TARAK_SDL_INCLUDE} ${TARAK_SDL_MIXER_INCLUDE})
target_link_libraries(tarak_platform PRIVATE ${CMAKE_DL_LIBS})
