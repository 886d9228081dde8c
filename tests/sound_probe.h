// Finding out which recorded sound an operation plays, so that a test can count
// the plays of one sound without knowing how the sound bank is built.
#pragma once

#include <string>

#include "fake_raylib/fake_raylib.h"

namespace probe {

// Id of the sound `play` starts, or -1 when it starts none. The sound is
// marked finished afterwards and the event log cleared.
inline int SoundIdOf(void (*play)()) {
    fake::ClearSoundEvents();
    play();
    int id = -1;
    for (const std::string &event : fake::SoundEvents())
        if (event.rfind("play:", 0) == 0) id = std::stoi(event.substr(5));
    fake::FinishAllSounds();
    fake::ClearSoundEvents();
    return id;
}

// Id of the sound most recently loaded from `path`, or -1.
inline int LastLoadedFrom(const std::string &path) {
    int id = -1;
    for (const fake::SoundRecord &rec : fake::Sounds())
        if (rec.path == path) id = rec.id;
    return id;
}

// Plays of sound `id` in the event log since it was last cleared.
inline int PlaysOf(int id) {
    if (id < 0) return 0;
    int n = 0;
    const std::string tag = "play:" + std::to_string(id);
    for (const std::string &event : fake::SoundEvents())
        if (event == tag) n++;
    return n;
}

}  // namespace probe
