/*
 * Opens SDL2 and SDL2_mixer with dlopen and fills the function pointers of SdlMixerLibrary by name
 * through resolve, which casts each symbol to the exact pointer type of its member. load builds
 * the object step by step and returns nothing at the first library or symbol that is missing, so a
 * caller gets either a complete object or none. The destructor drops the handles, which with
 * RTLD_NODELETE leaves the code mapped.
 */
#include "platform/audio_library.h"

#include <dlfcn.h>

namespace tarak::platform {

namespace {

// dlerror returns null when no error is pending, so a fixed text takes its place.
std::string dlError()
{
    const char* e = dlerror();
    return e ? e : "unknown dynamic loader error";
}

template <typename Fn>
bool resolve(void* handle, const char* name, Fn& target, std::string* error)
{
    // Clears any pending loader error, so the message read on failure belongs to this lookup.
    dlerror();
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        if (error)
            *error = dlError();
        return false;
    }
    target = reinterpret_cast<Fn>(symbol);
    return true;
}

}  // namespace

// The libraries stay mapped after dlclose: their audio and decoder threads may
// outlive a device closed during the process's exit.
std::unique_ptr<SdlMixerLibrary> SdlMixerLibrary::load(const char* sdlName, const char* mixerName, std::string* error)
{
    // On an early return the unique_ptr destroys the half-built object, and its destructor closes
    // whichever handle was already opened.
    std::unique_ptr<SdlMixerLibrary> lib(new SdlMixerLibrary);
    lib->m_sdl = dlopen(sdlName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!lib->m_sdl) {
        if (error)
            *error = dlError();
        return nullptr;
    }
    lib->m_mixer = dlopen(mixerName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!lib->m_mixer) {
        if (error)
            *error = dlError();
        return nullptr;
    }
    void* s = lib->m_sdl;
    void* m = lib->m_mixer;
    auto& l = *lib;
    // The && chain stops at the first missing symbol, so error holds that symbol's loader message.
    const bool ok = resolve(s, "SDL_SetHint", l.SetHint, error) && resolve(s, "SDL_InitSubSystem", l.InitSubSystem, error)
        && resolve(s, "SDL_QuitSubSystem", l.QuitSubSystem, error) && resolve(s, "SDL_GetError", l.GetError, error)
        && resolve(s, "SDL_RWFromFile", l.RWFromFile, error) && resolve(m, "Mix_Init", l.Init, error)
        && resolve(m, "Mix_Quit", l.Quit, error) && resolve(m, "Mix_OpenAudio", l.OpenAudio, error)
        && resolve(m, "Mix_CloseAudio", l.CloseAudio, error) && resolve(m, "Mix_LoadMUS", l.LoadMUS, error)
        && resolve(m, "Mix_LoadMUSType_RW", l.LoadMUSType_RW, error)
        && resolve(m, "Mix_FreeMusic", l.FreeMusic, error) && resolve(m, "Mix_GetMusicType", l.GetMusicType, error)
        && resolve(m, "Mix_PlayMusic", l.PlayMusic, error) && resolve(m, "Mix_HaltMusic", l.HaltMusic, error)
        && resolve(m, "Mix_PlayingMusic", l.PlayingMusic, error) && resolve(m, "Mix_VolumeMusic", l.VolumeMusic, error)
        && resolve(m, "Mix_LoadWAV_RW", l.LoadWAV_RW, error) && resolve(m, "Mix_FreeChunk", l.FreeChunk, error)
        && resolve(m, "Mix_PlayChannelTimed", l.PlayChannelTimed, error)
        && resolve(m, "Mix_HaltChannel", l.HaltChannel, error) && resolve(m, "Mix_Playing", l.Playing, error);
    if (!ok)
        return nullptr;
    return lib;
}

SdlMixerLibrary::~SdlMixerLibrary()
{
    if (m_mixer)
        dlclose(m_mixer);
    if (m_sdl)
        dlclose(m_sdl);
}

}  // namespace tarak::platform
