#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/sound_type.h"
#include "gameplay/tool_type.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace salon {

struct SoundsData;

/// Plays every sound of the game. The static operations reach the one in the scene; without one there is silence.
class SoundsController : public Component {
 public:
  static void PlaySound(SoundType sound);
  /// One of the kind's several clips, at random.
  static void PlayMultiSound(SoundType sound);
  static void PlayDelayedSound(SoundType sound, float delay);

  // The customer's voice. Unless forced she speaks every other time, and each line cuts off the one before it.

  static void PlayHappySound(bool forced = false);
  static void PlayAngrySound(bool forcePlay = false);
  static void PlayOwSound();
  static void PlayKissSound();

  // Tool loops. `tool` names a loop, which several tools may share.

  static void StartToolSound(ToolType tool);
  /// Jumps to the loop's action volume and fades back to its resting volume in a second.
  static void PlayToolActionSound(ToolType tool);
  static void StopToolSound(ToolType tool);

  /// Starts or resumes the sound of peeling.
  static void OnMaskPeelOffStart();
  static void OnMaskPeelOffPause();
  static void MaskPeelOffCompleted();

  /// Fades the music to its level for the menus, and for a treatment.
  static void OnGameStart();
  static void OnGameplayStart();
  /// Plays or pauses the music, whatever its switch says.
  static void HandleBGMusic(bool play);

  // The player's switches. The setters store and return the new state.

  static bool BackgroundMusicState();
  static bool SoundEffectsState();
  static bool SetBackgroundMusicState(bool state);
  static bool SetSoundEffectsState(bool state);
  /// Replaces the factor of 5 on all effects, and puts the music at its menu level.
  static void SetSoundMutiplier(float mult);

  void OnCreate() override;

 private:
  using Clip = std::shared_ptr<const AudioClip>;

  static void PlayExpressionSound(SoundType sound);
  static void SetBackgroundVoume(float volume);
  static Routine Fade(Ref<AudioSource> source, float target, float seconds);
  static Routine PlayAfter(SoundType sound, float delay);

  void PlaySoundEffect(SoundType sound, const Clip& clip);
  Ref<AudioSource> AddSource(const char* name);
  Ref<AudioSource> GetAudioSource();
  void Release(Ref<AudioSource> source);
  Routine CacheAudioSource(Ref<AudioSource> source);

  std::shared_ptr<const SoundsData> m_Data;
  std::vector<Ref<AudioSource>> m_AudioSources;  ///< The idle ones.
  std::map<ToolType, Ref<AudioSource>> m_ToolAudioSources;
  std::map<SoundType, std::size_t> _multiSoundIndex;
  Ref<AudioSource> m_BackgroundMusic;
  Ref<AudioSource> m_MaskPeelOff;
  Ref<AudioSource> m_ExpressionsSoundSource;
  RoutineHandle m_MusicFade;
  RoutineHandle m_ToolFade;
};

}  // namespace salon
