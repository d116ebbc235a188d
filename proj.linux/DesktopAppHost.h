#ifndef VELKOR_PLATFORM_DESKTOPAPPHOST_H
#define VELKOR_PLATFORM_DESKTOPAPPHOST_H

// The application host of the desktop: the window's events as the phone's
// life cycle. Focus lost and gained pause and resume the director;
// minimising and restoring the window are the background and the return to
// the foreground; the system's low-memory report is the memory warning. The
// screen saver stays off while the game runs.

union SDL_Event;
class AppController;

class DesktopAppHost {
public:
    explicit DesktopAppHost(AppController& controller) : m_controller(controller) {}

    // Turns the screen saver off and starts listening to the window.
    void attach();
    // One window event; true when it was a life-cycle event.
    bool handle(const SDL_Event& event);

private:
    AppController& m_controller;
    bool m_inBackground = false;
};

#endif
