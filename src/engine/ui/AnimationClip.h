#pragma once
// A keyframed animation of UI values, authored with the scene: curves that drive a
// property of the object itself or of a child (by path), and named events at given times
// (the reward bar calls its multiplier handler as the needle enters each segment).
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The UI values a curve can drive.
enum class UiProperty {
  AnchoredPositionX,
  AnchoredPositionY,
  SizeDeltaX,
  SizeDeltaY,
  ScaleX,
  ScaleY,
  ScaleXY,    ///< both x and y scale
  RotationZ,  ///< degrees
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  FillAmount,      ///< Image
  SliderValue,     ///< Slider
  ScrollbarValue,  ///< Scrollbar
  Active,          ///< shown while the value is 0.5 or more
};

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
};

struct AnimationCurve {
  /// Child path from the animated object ("" for the object itself, "Needle", "Bar/Fill").
  std::string path;
  UiProperty property = UiProperty::AnchoredPositionX;
  /// Keys in ascending time; values between keys are interpolated linearly.
  std::vector<Keyframe> keys;
  /// Holds each key's value until the next key instead of interpolating.
  bool stepped = false;

  /// The value at `time`; the first or last key's value outside the keys' span.
  float Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0.f;
  /// The handler's name, as in the scene ("RewardValue").
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0.f;
  std::string stringParameter;

  /// An event calling `function` with a whole-number argument at `time` seconds.
  static AnimationEvent Call(float time, std::string function, int intParameter = 0) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    e.intParameter = intParameter;
    return e;
  }
};

struct AnimationClip {
  std::string name;
  /// Seconds; a looping clip starts over after this long.
  float length = 1.f;
  bool loop = true;
  std::vector<AnimationCurve> curves;
  /// Events in any order; they are raised in time order.
  std::vector<AnimationEvent> events;
};

}  // namespace engine
