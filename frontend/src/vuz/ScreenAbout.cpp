/*
 * Builds a panel with two tabs, one describing the game's makers and one showing technical facts.
 * The facts come from a single information record that is turned into plain text, so that step can
 * be used without building a panel. Each tab is a panel of its own, filled first and then handed
 * to an outer panel. Nothing is kept after the call returns.
 */
#include "vuz/ScreenAbout.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;

namespace vuz {

namespace {
// A value as the runtime writes it; an absent key reads "null".
std::string text(const Dynamic& info, const char* key) { return info.get(key).toString(); }
}  // namespace

// Only a real boolean true reads as "debug"; an absent flag or one of another type gives
// "release". A record with version 1.2, gitHash abc and isDebug true gives "Version: 1.2 (abc,
// debug)".
std::string ScreenAbout::diagnosticText(const Dynamic& info) {
    Dynamic version = info.get("version");
    Dynamic userId = info.get("userId");
    Dynamic debug = info.get("isDebug");
    std::string out = "App ID: " + text(info, "appId");
    out += "\nVersion: " + (info.has("version") ? version.toString() : std::string("Unknown")) + " (" +
           text(info, "gitHash") + ", " + (debug.isBool() && debug.asBool() ? "debug" : "release") + ")";
    out += "\nBuild date: " + text(info, "buildDate");
    out += "\nDevice: " + text(info, "deviceManufacturer") + " " + text(info, "deviceModel");
    out += "\nUser ID: " + (info.has("userId") ? userId.toString() : std::string("0"));
    // A record without a proxy gets no such line. One with a proxy but no port shows "null" after
    // the colon.
    if (info.has("proxy")) out += "\n\nProxy: " + text(info, "proxy") + ":" + text(info, "proxyPort");
    return out;
}

Ref<kqui::Panel> ScreenAbout::_new(const Dynamic& style, const Listener& listener, bool showDeveloperButton,
                                   const Dynamic& info) {
    Ref<kqui::Panel> outer = VuzUtils::createPanel(style, 1120, -1, false);
    Ref<kqui::Panel> about = VuzUtils::createPanel(style, 1120, -1, false);
    about->addText("Wisp Academy is part of The Brindlewood Trust, a charity set up to support early years learning. "
                   "With the help of friendly monsters, playful design and out-of-this-world storytelling, we create "
                   "fun-filled games kids love to play.");
    if (showDeveloperButton)
        about->addButton(kqui::ElementContent::fromString("Developer"), listener, BTN_ID_DEVELOPER);
    Ref<kqui::Panel> diagnostic = VuzUtils::createPanel(style, 1120, -1, false);
    diagnostic->addText("This is tech info to fix bugs - if you don't think you should be here, you probably "
                        "shouldn't.");
    diagnostic->componentPadding = 10;
    diagnostic->addText(diagnosticText(info));
    // Labels and panels are passed as two parallel lists, so both must keep the same order.
    outer->addTabs({Dynamic::object({{"text", "About"}}), Dynamic::object({{"text", "Diagnostic"}})},
                   {Ref<QORObject>(about), Ref<QORObject>(diagnostic)});
    outer->addBackground();
    return outer;
}

}  // namespace vuz
