/*
 * Keeps the game's audio sources and drives them through static calls that find the controller in
 * shared state. A one-shot takes an idle source or creates one, and gives it back some time after
 * its clip's length. Tool loops and the peeling sound hold a source until they are stopped, while
 * the music and the voice own theirs for good. Calls that start an effect check the player's
 * switch; calls that pause or stop one do not, so a running loop can be ended after effects are
 * switched off.
 */
#include "foundation/sounds_controller.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/storage.h"
#include "foundation/sound_levels.h"
#include "foundation/sounds_data.h"

namespace salon {
namespace {

constexpr const char* kMusicKey = "PREFS_BACKGROUND_MUSIC_KEY";
constexpr const char* kEffectsKey = "PREFS_SOUND_EFFECT_KEY";
constexpr float kMusicFadeSeconds = 0.85f;
constexpr float kToolFadeSeconds = 1;

struct SharedState {
  Ref<SoundsController> instance;
  SoundLevels levels;
};
RunGlobal<SharedState> shared;

/// The controller, or nothing while effects are switched off.
Ref<SoundsController> FindForEffects() { return SoundsController::SoundEffectsState() ? shared.instance : nullptr; }

bool FeelsLikeSpeaking() {
  constexpr float kChance = 0.5f;
  return Random.Float() <= kChance;
}

float GetSoundEffectPitch(SoundType sound) {
  // These two kinds draw a pitch between 0.9 and 1.1; the rest play at 1.
  const bool varies = sound == SoundType::FemaleOwLite || sound == SoundType::UpgradeButtonIn;
  return varies ? 1 + Random.Float(-0.1f, 0.1f) : 1;
}

/// The entry of `key`, or an empty one.
template <class Key, class Entry>
Entry Lookup(const std::map<Key, Entry>& table, Key key) {
  const auto found = table.find(key);
  return found == table.end() ? Entry{} : found->second;
}

AudioClipPtr AnyOf(const std::vector<AudioClipPtr>& clips) { return clips.empty() ? nullptr : Random.Pick(clips); }

// Callers test this before they take a source, so a null clip uses up none of the idle ones.
bool IsPresent(const AudioClipPtr& clip) {
  if (!clip) LogError("AudioClip is null");
  return clip != nullptr;
}

// Sets all four properties, because a source from the idle list still has the volume, pitch and
// loop flag of its last use.
void Play(AudioSource& source, const AudioClipPtr& clip, float volume, float pitch, bool loop) {
  source.clip = clip;
  source.volume = volume;
  source.pitch = pitch;
  source.loop = loop;
  source.Play();
  Trace("sound", clip->Name());
}

void SavePrefsData(bool music, bool effects) {
  Settings.SetInt(kMusicKey, music ? 1 : 0);
  Settings.SetInt(kEffectsKey, effects ? 1 : 0);
}

}  // namespace

void SoundsController::OnCreate() {
  // Has to come before `HandleBGMusic` below, which is static and returns at once without an
  // instance.
  shared.instance = this;
  m_Data = Load<SoundsData>(SoundsData::kPath);
  // If loading yields nothing, empty tables and a gain of 1 are used, so later code can read
  // `m_Data` without a null check.
  if (!m_Data) m_Data = std::make_shared<SoundsData>();
  audio::SetMasterGain(m_Data->m_MasterGain);

  m_BackgroundMusic = AddSource("BG Music");
  m_BackgroundMusic->clip = Lookup(m_Data->m_SoundEffectArray, SoundType::BackgroundMusic);
  m_BackgroundMusic->loop = true;
  HandleBGMusic(BackgroundMusicState());
}

void SoundsController::PlaySound(SoundType sound) {
  if (const auto self = FindForEffects()) self->PlaySoundEffect(sound, Lookup(self->m_Data->m_SoundEffectArray, sound));
}

void SoundsController::PlayMultiSound(SoundType sound) {
  if (const auto self = FindForEffects()) {
    self->PlaySoundEffect(sound, AnyOf(Lookup(self->m_Data->m_MultiSoundEffectArray, sound)));
  }
}

void SoundsController::PlayDelayedSound(SoundType sound, float delay) {
  // The switch is not checked here but in `PlaySound` after the delay, so its state at that later
  // moment counts.
  if (const auto self = shared.instance) self->Start(PlayAfter(sound, delay));
}

Routine SoundsController::PlayAfter(SoundType sound, float delay) {
  co_await Seconds(delay);
  PlaySound(sound);
}

void SoundsController::PlaySoundEffect(SoundType sound, const Clip& clip) {
  if (!IsPresent(clip)) return;
  const Ref<AudioSource> source = GetAudioSource();
  Play(*source, clip, shared.levels.GetSoundEffectVolume(sound), GetSoundEffectPitch(sound), false);
  Start(CacheAudioSource(source));
}

void SoundsController::PlayHappySound(bool forced) {
  if (!forced && !FeelsLikeSpeaking()) return;
  // The draw spans 0.6 to 3: below 1.5 rounds to 1, from there to 2.5 to 2, and the rest to 3.
  // With an even draw the lines come 9, 10 and 5 times in 24.
  const int line = RoundToInt(Random.Float(6, 30) / 10);
  PlayExpressionSound(line == 1 ? SoundType::FemaleMmmm : line == 2 ? SoundType::FemaleWoohoo : SoundType::FemaleWow);
}

void SoundsController::PlayAngrySound(bool forcePlay) {
  if (forcePlay || FeelsLikeSpeaking()) PlayExpressionSound(SoundType::Angry);
}

void SoundsController::PlayOwSound() {
  if (!FeelsLikeSpeaking()) return;
  // One draw decides between all three: a tenth for the first, 45 percent for each of the others.
  const float draw = Random.Float();
  PlayExpressionSound(draw <= 0.1f    ? SoundType::FemaleOwLite
                      : draw <= 0.55f ? SoundType::FemalePain
                                      : SoundType::FemaleOw);
}

void SoundsController::PlayKissSound() {
  if (FeelsLikeSpeaking()) PlayExpressionSound(SoundType::FemaleKiss);
}

void SoundsController::PlayExpressionSound(SoundType sound) {
  const auto self = FindForEffects();
  if (!self) return;
  const std::vector<Clip> takes = Lookup(self->m_Data->m_MultiSoundEffectArray, sound);
  // Takes play in turn, not at random: with three of them, counts 0, 1, 2, 3 pick 0, 1, 2, 0. The
  // test for empty comes first, as a remainder by zero is undefined.
  const Clip clip = takes.empty() ? nullptr : takes[self->_multiSoundIndex[sound]++ % takes.size()];
  if (!IsPresent(clip)) return;
  Ref<AudioSource>& voice = self->m_ExpressionsSoundSource;
  if (!voice) voice = self->AddSource("ExpressionSounds");
  Play(*voice, clip, shared.levels.GetExpressionSoundVolume(sound), GetSoundEffectPitch(sound), false);
}

void SoundsController::StartToolSound(ToolType tool) {
  const auto self = FindForEffects();
  if (!self) return;
  const Clip clip = AnyOf(Lookup(self->m_Data->m_ToolSoundEffects, tool));
  if (!IsPresent(clip)) return;
  Ref<AudioSource>& source = self->m_ToolAudioSources[tool];
  // A tool started again keeps its source and just gets a newly drawn clip, so the map holds one
  // source per tool.
  if (!source) source = self->GetAudioSource();
  Play(*source, clip, shared.levels.GetToolSoundEffectMinVolume(tool), 1, tool != ToolType::Tool21_NailCutter);
}

void SoundsController::PlayToolActionSound(ToolType tool) {
  const auto self = shared.instance;
  if (!self || !self->m_ToolAudioSources.contains(tool)) return;
  const Ref<AudioSource> source = self->m_ToolAudioSources[tool];
  self->m_ToolFade.Stop();
  // Set before the fade starts, as the fade begins from the source's current volume. A tool
  // without its own level drops to 0.125 and climbs back to 5 at a factor of 5.
  source->volume = shared.levels.GetToolSoundEffectVolume(tool);
  self->m_ToolFade = self->Start(Fade(source, shared.levels.GetToolSoundEffectMinVolume(tool), kToolFadeSeconds));
}

void SoundsController::StopToolSound(ToolType tool) {
  const auto self = shared.instance;
  if (!self || !self->m_ToolAudioSources.contains(tool)) return;
  // A fade left running would go on writing the volume of a source that is back in the idle list.
  self->m_ToolFade.Stop();
  // `extract` removes the entry as it hands over the source; otherwise the map would still point
  // at one that another sound may borrow.
  self->Release(self->m_ToolAudioSources.extract(tool).mapped());
}

void SoundsController::OnMaskPeelOffStart() {
  const auto self = FindForEffects();
  if (!self || (self->m_MaskPeelOff && self->m_MaskPeelOff->IsPlaying())) return;
  const Clip clip = Lookup(self->m_Data->m_SoundEffectArray, SoundType::MaskPeelOff);
  if (!IsPresent(clip)) return;
  if (!self->m_MaskPeelOff) self->m_MaskPeelOff = self->GetAudioSource();
  Play(*self->m_MaskPeelOff, clip, shared.levels.GetSoundEffectVolume(SoundType::MaskPeelOff), 1, true);
}

void SoundsController::OnMaskPeelOffPause() {
  if (const auto self = shared.instance; self && self->m_MaskPeelOff) self->m_MaskPeelOff->Pause();
}

void SoundsController::MaskPeelOffCompleted() {
  // The member is cleared as the source is released, so the next peel asks for one afresh instead
  // of sharing one lent elsewhere.
  if (const auto self = shared.instance; self && self->m_MaskPeelOff)
    self->Release(std::exchange(self->m_MaskPeelOff, nullptr));
}

void SoundsController::OnGameStart() { SetBackgroundVoume(SoundLevels::kMenuMusic); }

void SoundsController::OnGameplayStart() { SetBackgroundVoume(SoundLevels::kPlayMusic); }

void SoundsController::SetBackgroundVoume(float volume) {
  const auto self = shared.instance;
  if (!self) return;
  // Two fades at once would fight over the volume. The new one begins from wherever the old one
  // got to.
  self->m_MusicFade.Stop();
  self->m_MusicFade = self->Start(Fade(self->m_BackgroundMusic, volume, kMusicFadeSeconds));
}

void SoundsController::HandleBGMusic(bool play) {
  const auto self = shared.instance;
  if (!self || self->m_BackgroundMusic->IsPlaying() == play) return;
  play ? self->m_BackgroundMusic->Play() : self->m_BackgroundMusic->Pause();
  Trace("sound", play ? "BackgroundMusic" : "pause BackgroundMusic");
}

bool SoundsController::BackgroundMusicState() { return Settings.GetInt(kMusicKey, 1) == 1; }

bool SoundsController::SoundEffectsState() { return Settings.GetInt(kEffectsKey, 1) == 1; }

bool SoundsController::SetBackgroundMusicState(bool state) {
  // Both switches are saved together, so the other one's stored value is read and written back.
  SavePrefsData(state, SoundEffectsState());
  HandleBGMusic(state);
  return state;
}

bool SoundsController::SetSoundEffectsState(bool state) {
  SavePrefsData(BackgroundMusicState(), state);
  return state;
}

void SoundsController::SetSoundMutiplier(float mult) {
  shared.levels.k_VolumeMultiplier = mult;
  if (const auto self = shared.instance) self->m_BackgroundMusic->volume = SoundLevels::kMenuMusic;
}

Routine SoundsController::Fade(Ref<AudioSource> source, float target, float seconds) {
  const float start = source->volume;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    elapsed += Time.Delta();
    source->volume = Lerp(start, target, elapsed / seconds);
  }
}

Ref<AudioSource> SoundsController::AddSource(const char* name) { return Owner()->AddChild(name)->Add<AudioSource>(); }

Ref<AudioSource> SoundsController::GetAudioSource() {
  if (m_AudioSources.empty()) return AddSource("OneShotAudio");
  const Ref<AudioSource> source = m_AudioSources.back();
  m_AudioSources.pop_back();
  return source;
}

void SoundsController::Release(Ref<AudioSource> source) {
  if (source->loop) Trace("sound", "stop " + source->clip->Name());
  source->Stop();
  source->clip = nullptr;
  m_AudioSources.push_back(source);
}

Routine SoundsController::CacheAudioSource(Ref<AudioSource> source) {
  constexpr float kSpareSeconds = 0.5f;
  // The source stays off the idle list during the wait, so no other sound can take it while its
  // clip plays.
  co_await Seconds(source->clip->Length() + kSpareSeconds);
  Release(source);
}

}  // namespace salon
