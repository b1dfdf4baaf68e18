#pragma once
// A race screen made of every kind of widget the UI offers: a level bar, texts, a coin
// counter with its icon, a radial unlock card, a row of garage buttons with icons and the
// pedal, then a strip of coins up to the widget budget. The window smoke run photographs
// it over the renderer's showcase and the renderer benchmarks draw it.
namespace engine {

class Engine;

/// Builds the race screen into the current scene: about `widgets` UI elements (none for 0).
void BuildUiShowcase(Engine& engine, int widgets = 40);

}  // namespace engine
