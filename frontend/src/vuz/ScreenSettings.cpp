/*
 * Builds the settings panel from a loosely typed options object, which decides the starting
 * volume, the optional buttons and whether a music sample can be heard. The sample's three slider
 * listeners share one handle: start stores it, change adjusts its volume, and end stops it and
 * clears it.
 */
#include "vuz/ScreenSettings.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/Slider.h"
#include "nme/media/Sound.h"
#include "qorkit/QORWorld.h"
#include "qorkit/audio/QORAudioSource.h"

#include "vuz/VuzUtils.h"

#include <algorithm>
#include <memory>

using namespace qorkit;

namespace vuz {

namespace {

// Only a real boolean true counts; a missing key, a number or the text "true" gives false and so
// hides the button.
bool flag(const Dynamic& options, const char* key) {
    Dynamic v = options.get(key);
    return v.isBool() ? v.asBool() : false;
}

// Present but not a number counts as 0; absent gives the default. Both are kept within 0..1.
double unitNumber(const Dynamic& options, const char* key) {
    if (!options.has(key)) return 1;
    Dynamic v = options.get(key);
    return std::clamp(v.isNumber() ? v.asFloat() : 0.0, 0.0, 1.0);
}

}  // namespace

Ref<kqui::Panel> ScreenSettings::_new(const Dynamic& style, const Listener& listener, const Dynamic& options) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->componentPadding = 30;
    panel->addText("Music volume");
    panel->addPadding(-30);
    // The name applies to the component added next, so this must stay directly before addSlider.
    panel->nextName(SLD_ID_MUSIC_VOL);
    Ref<kqui::Slider> slider = panel->addSlider();
    slider->set_value(unitNumber(options, "musicVolume"));
    slider->set_min(0.05);

    auto button = [&](const char* label, int id, const Dynamic& buttonStyle) {
        panel->addButton(kqui::ElementContent::fromString(label), listener, id, buttonStyle);
    };
    Dynamic tertiary = style["tertiaryButtonStyle"];
    if (flag(options, "includePlayerControls")) button("Edit / delete players", BTN_ID_EDIT, tertiary);
    button("Help and support", BTN_ID_HELP, tertiary);
    button("About", BTN_ID_ABOUT, tertiary);
    if (flag(options, "includesClassMode")) button("Class Mode Settings", BTN_ID_CLASS_MODE, tertiary);
    // Account deletion and sign-out appear together under this one option.
    if (flag(options, "includeSignOut")) {
        button("Delete my account", BTN_ID_DELETE_USER, tertiary);
        button("Sign out", BTN_ID_SIGN_OUT, nullptr);
    }
    panel->addBackground();

    Ref<nme::media::Sound> sample = options.get("exampleMusic").asRef<nme::media::Sound>();
    // Without a sample the panel is already complete, and the slider simply stays silent.
    if (!sample) return panel;
    // Scales the slider for playback: a value of 0.5 with a maximum of 0.4 plays at 0.2.
    double maxVolume = unitNumber(options, "musicMaxVolume");
    // The sample's playing handle, shared by the three slider listeners.
    auto handle = std::make_shared<int>(0);
    // The slider comes in as an argument, not a capture, so its listeners don't hold a reference
    // to it.
    slider->onStart.connect([sample, maxVolume, handle](kqui::Slider* s) {
        if (s->world && s->world->audio) *handle = s->world->audio->play(sample, s->value * maxVolume, true);
    });
    // A handle of 0 means no sample is playing, for instance because there was no audio when the
    // hold began.
    slider->onChange.connect([maxVolume, handle](kqui::Slider* s) {
        if (*handle > 0 && s->world && s->world->audio) s->world->audio->setVolume(*handle, s->value * maxVolume);
    });
    // The handle is cleared even if the audio has gone meanwhile, so a later change can't address
    // an old sound.
    slider->onEnd.connect([handle](kqui::Slider* s) {
        if (*handle <= 0) return;
        if (s->world && s->world->audio) s->world->audio->stop(*handle);
        *handle = 0;
    });
    return panel;
}

}  // namespace vuz
