#pragma once

#include "platform/sdl_gl/audio/synth.h"

// Every clip of the game, drawn from oscillators, filtered noise and envelopes.
namespace ballast::clips {

// Diesel or electric drive, one second loop; the game sets its pitch from the speed.
synth::Samples engine();
// A merchant's steam engine and screw, loop.
synth::Samples shipEngine();
// A biplane's rotary engine and propeller, loop.
synth::Samples aircraft();

// A deck-gun round.
synth::Samples gun();
// Machine-gun fire, ten rounds a second, loop.
synth::Samples mashGun();
// A depth charge, bomb or magazine going up.
synth::Samples explosion();
// A bullet striking the steel hull.
synth::Samples hit();
// A torpedo leaving its tube on compressed air.
synth::Samples torpedo();

// Above water: waves and wind, loop.
synth::Samples diveUp();
// Under water: muffled rumble and bubbles, loop.
synth::Samples diveDown();
// Something crossing the surface.
synth::Samples splash();
// The harbour: water lapping on the quay, wind, creaking moorings, loop.
synth::Samples harbour();

// A button.
synth::Samples click();
// The engine telegraph's bell, rung twice.
synth::Samples telegraph();
// The klaxon, loop.
synth::Samples alarm();
// A page or chart being turned.
synth::Samples paper();
// A typewriter writing, loop.
synth::Samples typing();
// A gun mount ratcheting into place.
synth::Samples ratchet();

}  // namespace ballast::clips
