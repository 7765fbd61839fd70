/*
 * Runs the game over SDL for as long as one backend lives. Create makes the render device, sets
 * the design size and registers its own browser, audio output and, with a window, clipboard and
 * text input handler as global services; the destructor withdraws them before it frees them.
 * PumpEvents turns queued SDL events into PointerInput and Keyboard calls. Draw paints the cameras
 * one after another and then the overlay, and both RenderFrame and SaveScreenshot start with it.
 */
#include "platform/render/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderClip.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/system/Browser.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"

namespace Tarvo {

// Owns the objects whose raw addresses Create registers globally, so it has to stay alive until
// the destructor has unregistered them.
struct SdlBackend::Impl {
    std::unique_ptr<IAudioOutput> audio;
    SystemBrowser browser;
    SdlClipboard clipboard;
    bool window = false;
    bool eventsStarted = false;
    int screenWidth = 0, screenHeight = 0;  // the design size before this backend, restored after it
    // A renderer to draw for the current camera, with its sort keys. The index is its place in
    // Renderer::All() and settles ties, since std::sort does not keep the order of equal elements.
    struct Item {
        Renderer* renderer;
        float depth;
        size_t index;
    };
    std::vector<Item> items;
};

std::unique_ptr<SdlBackend> SdlBackend::Create(const BackendOptions& options) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->impl_ = std::make_unique<Impl>();
    b->device_ = RenderDevice::Create(options.render);
    if (!b->device_) return nullptr;
    auto& impl = *b->impl_;
    impl.screenWidth = Screen::width();
    impl.screenHeight = Screen::height();
    Screen::SetSize(options.render.width, options.render.height);
    impl.window = !options.render.headless;
    if (impl.window) {
        // SDL counts subsystem starts, so the destructor gives back just the start that succeeded
        // here.
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) impl.eventsStarted = true;
        SDL_StopTextInput();  // until an input field is focused (that shows the keyboard on a phone)
        Keyboard::SetTextInputHandler([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
        SetClipboard(&impl.clipboard);
    }
    SetBrowser(&impl.browser);
    impl.audio = options.audio ? OpenAudioOutput() : std::make_unique<SilentAudio>();
    SetAudio(impl.audio.get());
    return b;
}

SdlBackend::~SdlBackend() {
    if (!impl_) return;
    // The globals hold plain pointers into impl_, so they are cleared before the audio output is
    // destroyed below.
    SetAudio(nullptr);
    SetBrowser(nullptr);
    if (impl_->window) {
        SetClipboard(nullptr);
        Keyboard::SetTextInputHandler(nullptr);
    }
    impl_->audio.reset();
    device_.reset();
    Screen::SetSize(impl_->screenWidth, impl_->screenHeight);
    if (impl_->eventsStarted) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlBackend::PumpEvents() {
    if (!impl_->window) return true;
    // SDL counts mouse y from the top, the game from the bottom: with a height of 720, y 20
    // becomes 700.
    const float h = static_cast<float>(device_->Height());
    SDL_Event e;
    bool running = true;
    // Quitting does not end the loop, so events queued behind SDL_QUIT are still delivered before
    // false is returned.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            // Touches arrive as mouse events too (SDL makes them), which is the one pointer we follow.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    PointerInput::Press({float(e.button.x), h - e.button.y});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    PointerInput::Release({float(e.button.x), h - e.button.y});
                break;
            case SDL_MOUSEMOTION:
                PointerInput::Move({float(e.motion.x), h - e.motion.y});
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) PointerInput::Leave();
                break;
            case SDL_TEXTINPUT:
                Keyboard::Type(e.text.text);
                break;
            // Characters come through SDL_TEXTINPUT; here a few editing keys are picked out, so a
            // letter is not entered twice. Auto-repeat is not filtered, so a held Backspace
            // presses again with each repeat.
            case SDL_KEYDOWN: {
                SDL_Keycode k = e.key.keysym.sym;
                bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                if (k == SDLK_BACKSPACE) Keyboard::Press(Key::Backspace);
                if (k == SDLK_RETURN || k == SDLK_KP_ENTER) Keyboard::Press(Key::Return);
                if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) Keyboard::Press(Key::Escape);
                if (k == SDLK_v && ctrl) Keyboard::Press(Key::Paste);
                break;
            }
            default:
                break;
        }
    }
    return running;
}

void SdlBackend::Draw() {
    RenderDevice& d = *device_;
    Camera* main = Camera::main();
    d.Clear(ToRgba8(main ? main->backgroundColor : Color::Black()));
    auto& items = impl_->items;
    for (Camera* cam : Camera::AllEnabled()) {
        DrawContext ctx(d, cam->WorldToDeviceMatrix(d.Width(), d.Height()));
        items.clear();
        const auto& all = Renderer::All();
        for (size_t i = 0; i < all.size(); ++i) {
            Renderer* r = all[i];
            if (!r->isActiveAndEnabled() || r->DestroyRequested()) continue;
            items.push_back({r, cam->ViewDepth(r->transform().position()), i});
        }
        // Sorts by layer, then by order within the layer, then by depth: with the first two equal,
        // depth 10 is drawn before depth 5, which then covers it.
        std::sort(items.begin(), items.end(), [](const Impl::Item& a, const Impl::Item& b) {
            if (a.renderer->sortingLayerID != b.renderer->sortingLayerID)
                return a.renderer->sortingLayerID < b.renderer->sortingLayerID;
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;  // the farther first
            return a.index < b.index;
        });
        // Null matches the unclipped device at the start, so SetClip is called only where
        // neighbours in the sorted list differ in their clip.
        const RenderClip* clip = nullptr;
        bool hidden = false;  // behind a window that shows nothing
        for (auto& it : items) {
            if (const RenderClip* c = RenderClip::Of(*it.renderer); c != clip) {
                clip = c;
                auto rect = c ? c->ScreenRect(ctx) : std::nullopt;
                // A clip without a rectangle also hands nullopt to SetClip, which lifts the
                // clipping, so its renderers are skipped rather than drawn unclipped.
                hidden = c && !rect;
                d.SetClip(rect);
            }
            if (!hidden) it.renderer->Draw(ctx);
        }
        // Otherwise the last clip would also cut the next camera's pass and the overlay.
        if (clip) d.SetClip(std::nullopt);
    }
    // Turns canvas y, counted upwards, into device y as height - y: at height 720, canvas y 0
    // lands on 720, the bottom edge.
    Matrix4x4 canvasToDevice;
    canvasToDevice.m[5] = -1;
    canvasToDevice.m[13] = static_cast<float>(d.Height());
    DrawContext ui(d, canvasToDevice);
    ScreenOverlay::Draw(ui);
}

void SdlBackend::RenderFrame() {
    Draw();
    device_->Present();
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    Draw();
    bool ok = device_->SaveScreenshot(path);
    if (ok) Log::Write("screenshot: " + path);
    return ok;
}

}  // namespace Tarvo
