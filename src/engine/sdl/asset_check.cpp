// asset_check.cpp: the same reading, checks and decoders the art cache and the mixer use.
#include "engine/sdl/asset_check.h"

#include "engine/scene_files.h"
#include "engine/sdl/library_tables.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/svg_structure.h"

namespace sq::sdl {

std::optional<std::string> artProblem(const std::filesystem::path& file, int w, int h) {
    std::string why;
    const auto text = readSmallFile(file, why);
    if (!text) return why;
    if (file.extension() == ".png") {
        const PictureLibrary* img = pictures();
        const SurfacePtr png(img ? img->Load(file.c_str()) : nullptr);
        if (!png) return std::string(IMG_GetError());
        return std::nullopt;
    }
    if (auto err = svgStructureError(*text)) return err;
    const PictureLibrary* img = pictures();
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    const SurfacePtr drawn(rw && img ? img->LoadSizedSVG_RW(rw, w, h) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!drawn) return std::string("cannot be rasterized: ") + IMG_GetError();
    return std::nullopt;
}

SoundDecoder::SoundDecoder() {
    // Decoding needs an open mixer, not a sound device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    mix_ = sound();
    if (!mix_) {
        error_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->Init(MIX_INIT_OGG);
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        error_ = Mix_GetError();
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
}

SoundDecoder::~SoundDecoder() {
    if (!open_) return;
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::string> SoundDecoder::problem(const std::filesystem::path& file) const {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return std::string("no such file");
    if (!std::filesystem::is_regular_file(status)) return std::string("not a regular file");
    if (!open_) return "cannot be decoded: no mixer (" + error_ + ")";
    const ChunkPtr chunk(mix_->LoadWAV(file.c_str()));
    if (!chunk) return std::string("cannot be decoded: ") + Mix_GetError();
    return std::nullopt;
}

} // namespace sq::sdl
