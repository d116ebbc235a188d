#ifndef VELKOR_PLATFORM_DESKTOPSHELL_H
#define VELKOR_PLATFORM_DESKTOPSHELL_H

// The desktop client put together: the engine application, the desktop
// stand-ins installed (device id and native settings in the user's data
// folder, the platform SDK with the settings' test account, the web view,
// the movie player, the links of the screens), the window, the application
// controller on the window's events and the frame watch that names the
// scenes and makes an unattended run's taps. `main` runs it; the start-up
// and home benchmarks start it and draw the frames.

#include <string>

#include "AppController.h"
#include "AppDelegate.h"
#include "DesktopAppHost.h"
#include "DesktopAutoPlay.h"
#include "DesktopDeviceIdentity.h"
#include "DesktopMoviePlayer.h"
#include "DesktopPlatformSdk.h"
#include "DesktopWebView.h"
#include "data/ClientSettings.h"
#include "main/MainLinks.h"

class DesktopShell {
public:
    // The user's data folder is made private first: everything the client
    // writes there is the player's alone. A non-zero `exitScene` ends the
    // program once that scene is on show.
    explicit DesktopShell(const ClientSettings& settings, int exitScene = 0);
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // The launch up to the first frame: false when the engine did not start.
    bool start();
    // The launch and then the engine's run loop until the program ends.
    int run();

private:
    void launch();

    AppDelegate m_app;
    std::string m_data;
    DesktopDeviceIdentity m_identity;
    DesktopPlatformSdk m_sdk;
    DesktopWebView m_webView;
    DesktopMoviePlayer m_movies;
    velkor::CMainLinks m_links;
    AppController m_controller;
    DesktopAppHost m_host;
    DesktopAutoPlay m_autoPlay;
};

#endif
