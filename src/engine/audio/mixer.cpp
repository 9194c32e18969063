/*
 * Keeps a list of voices in start order and turns them into stereo frames. Play and PlayMusic
 * append voices, Stop merely marks them, and Render or Advance walks them frame by frame and then
 * drops those marked done. Render also smooths the bus gains into scratch_ first, where MixVoice
 * reads them. Advance takes the same steps through fades, streams and positions without producing
 * samples, so the two must be changed together. There is no locking here; the caller has to keep
 * calls apart.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <stdexcept>

namespace ember {

namespace {
constexpr float kStealFade = 0.005f;  // seconds: short enough to free the voice, long enough not to click
constexpr float kBusGainStep = 1.0f / (0.01f * Mixer::kRate);  // a bus moves 0 -> 1 in 10 ms
constexpr std::size_t kStreamChunk = 4096;                     // frames decoded at a time
}  // namespace

namespace {
// One output frame's move of a bus's gain towards its volume.
float StepGain(float gain, float target) {
  // Clamping lands exactly on the target instead of swinging around it, which lets Advance stop as
  // soon as gain equals target.
  if (gain < target) return std::min(target, gain + kBusGainStep);
  if (gain > target) return std::max(target, gain - kBusGainStep);
  return gain;
}
}  // namespace

// One playing sound, fed from either pcm (effects) or stream (music). A set stopping flag means it
// is fading out and no longer counts as live; done means DropFinished will remove it.
struct Mixer::Voice {
  VoiceId id = 0;
  std::string key;
  Bus bus = Bus::kEffects;
  std::shared_ptr<const Pcm> pcm;
  std::unique_ptr<SoundStream> stream;
  std::vector<float> chunk;  // decoded stream frames, interleaved
  std::size_t chunk_frames = 0;
  std::size_t chunk_pos = 0;
  int channels = 1;
  double position = 0;  // in source frames
  double step = 1;      // source frames per output frame
  float pitch = 1;      // as asked for: step also holds the detune and the source's rate
  bool loop = false;
  float volume = 1;
  float fade = 1;  // envelope, 0..1
  float fade_target = 1;
  float fade_step = 1;  // per output frame
  bool stopping = false;
  bool done = false;
  std::size_t age = 0;  // output frames since it started

  // The step is sized for a full 0..1 move and starts from the present fade, so there is no jump:
  // a 0.01 s fade moves 1/441 a frame, and a voice at 0.5 reaches 0 in half the time given.
  void FadeTo(float target, float seconds) {
    fade_target = target;
    fade_step = seconds > 0 ? 1.0f / (seconds * kRate) : 1.0f;
  }
  void AdvanceFade() {
    if (fade < fade_target) {
      fade = std::min(fade_target, fade + fade_step);
    } else if (fade > fade_target) {
      fade = std::max(fade_target, fade - fade_step);
    }
    // Reaching zero ends the voice only when it is stopping; one that is about to fade in also
    // stands at zero and must live on.
    if (stopping && fade <= 0) done = true;
  }
  // The next stream frame, or false at the end of a stream that does not loop.
  bool NextStreamFrame(float& left, float& right) {
    if (chunk_pos >= chunk_frames) {
      chunk.resize(kStreamChunk * static_cast<std::size_t>(channels));
      chunk_frames = stream->Read(chunk.data(), kStreamChunk);
      // An empty read means the end of the track. A loop rewinds and tries once more; if that is
      // empty too, the stream has no frames and the voice ends instead of retrying forever.
      if (chunk_frames == 0 && loop) {
        stream->Rewind();
        chunk_frames = stream->Read(chunk.data(), kStreamChunk);
      }
      chunk_pos = 0;
      if (chunk_frames == 0) return false;
    }
    const float* frame = chunk.data() + chunk_pos * static_cast<std::size_t>(channels);
    left = frame[0];
    right = channels == 2 ? frame[1] : frame[0];
    ++chunk_pos;
    return true;
  }
  // Linear interpolation between neighbouring frames; past the end a loop wraps and a one-shot is silent.
  // On to the next output frame's place in the source.
  void StepPcm() {
    // Wrapping keeps the fraction, so a loop does not drift: with length 100, position 99.5 and
    // step 1.25, 100.75 becomes 0.75. The remainder also copes with a step longer than the whole
    // sound.
    position += step;
    double length = static_cast<double>(pcm->Frames());
    if (position >= length) {
      if (loop) {
        position = std::fmod(position, length);
      } else {
        done = true;
      }
    }
  }
  // Expects position to lie inside the samples, which holds because Play rejects empty sounds and
  // StepPcm wraps or ends the voice. Position 2.25 between samples 0.4 and 0.8 gives 0.5.
  void PcmFrame(float& left, float& right) const {
    std::size_t frames = pcm->Frames();
    std::size_t i0 = static_cast<std::size_t>(position);
    std::size_t i1 = i0 + 1;
    // The last frame has no right-hand neighbour: a loop blends into its first frame, a one-shot
    // holds its last value.
    if (i1 >= frames) i1 = loop ? 0 : i0;
    float t = static_cast<float>(position - static_cast<double>(i0));
    const float* s = pcm->samples.data();
    if (channels == 2) {
      left = s[2 * i0] + (s[2 * i1] - s[2 * i0]) * t;
      right = s[2 * i0 + 1] + (s[2 * i1 + 1] - s[2 * i0 + 1]) * t;
    } else {
      left = right = s[i0] + (s[i1] - s[i0]) * t;
    }
  }
};

Mixer::Mixer(Limits limits, std::uint32_t seed) : limits_(limits), random_(seed) {
  if (limits.max_voices < 1 || limits.max_per_sound < 1)
    throw std::invalid_argument("voice limits must be 1 or more");
}

Mixer::~Mixer() = default;

// Returns null for an id whose voice has been dropped, and for 0, since ids start at 1.
Mixer::Voice* Mixer::Get(VoiceId id) {
  for (auto& voice : voices_) {
    if (voice->id == id) return voice.get();
  }
  return nullptr;
}

const Mixer::Voice* Mixer::Get(VoiceId id) const { return const_cast<Mixer*>(this)->Get(id); }

Mixer::Voice& Mixer::Add(std::string_view key, Bus bus, const PlayParams& params) {
  // The tests are negated so that NaN fails them as well.
  if (!(params.volume >= 0) || !(params.pitch > 0) || !(params.pitch_variation >= 0) ||
      !(params.fade_in >= 0)) {
    throw std::invalid_argument("sound \"" + std::string(key) +
                                "\": volume, pitch variation and fade must be 0 or more and pitch above 0");
  }
  auto voice = std::make_unique<Voice>();
  voice->id = next_id_++;
  voice->key = key;
  voice->bus = bus;
  voice->loop = params.loop;
  voice->volume = params.volume;
  voice->pitch = params.pitch;
  if (params.fade_in > 0) {
    voice->fade = 0;
    voice->FadeTo(1, params.fade_in);
  }
  // Appending keeps voices_ sorted by start and by id, which MakeRoom and Voices rely on. The
  // voice sits behind a unique_ptr, so the returned reference survives later growth of the list.
  voices_.push_back(std::move(voice));
  return *voices_.back();
}

// Frees a place for one new effect, first under the sound's own cap, then under the overall limit.
// Stolen voices fade for 5 ms and stay in voices_ meanwhile, so the list may briefly be longer
// than the limit.
void Mixer::MakeRoom(std::string_view key) {
  int cap = limits_.max_per_sound;
  for (const auto& [name, limit] : sound_limits_) {
    if (name == key) cap = limit;
  }
  auto live = [](const Voice& v) { return !v.stopping && v.bus == Bus::kEffects; };
  int same = 0;
  for (const auto& v : voices_) same += live(*v) && v->key == key;
  // voices_ is in start order, so the first live voice of the sound is its oldest.
  for (auto it = voices_.begin(); same >= cap && it != voices_.end(); ++it) {
    if (live(**it) && (*it)->key == key) {
      Stop((*it)->id, kStealFade);
      --same;
    }
  }
  // VoiceCount counts the same voices that live accepts and the limit is at least 1, so a victim
  // is found on each pass, and stopping it lowers the count by one.
  while (VoiceCount() >= limits_.max_voices) {
    Voice* victim = nullptr;
    for (const auto& v : voices_) {
      if (!live(*v)) continue;
      // The smallest tuple loses: false sorts before true, so one-shots go first, then low volume,
      // then low id. Using fade_target judges a voice that is fading in by the volume it is
      // heading for.
      auto rank = [](const Voice& x) { return std::make_tuple(x.loop, x.volume * x.fade_target, x.id); };
      if (!victim || rank(*v) < rank(*victim)) victim = v.get();
    }
    Stop(victim->id, kStealFade);
  }
}

VoiceId Mixer::Play(std::string_view key, std::shared_ptr<const Pcm> pcm, const PlayParams& params) {
  if (!pcm || pcm->Frames() == 0 || (pcm->channels != 1 && pcm->channels != 2) || pcm->rate <= 0) {
    throw std::invalid_argument("sound \"" + std::string(key) + "\" has no playable samples");
  }
  for (auto& v : voices_) {
    // Merging comes before MakeRoom so that a burst steals nothing. The window is 441 frames of
    // mixer time, so starts made during a pause merge too. The louder volume wins, and the later
    // call's pitch, loop and fade are ignored.
    if (!v->stopping && v->key == key && v->age < kMergeSeconds * kRate) {
      v->volume = std::max(v->volume, params.volume);
      return v->id;
    }
  }
  MakeRoom(key);
  Voice& voice = Add(key, Bus::kEffects, params);
  voice.channels = pcm->channels;
  float detune = 0;
  // No random number is drawn without variation, so such sounds leave the seeded sequence where it
  // was.
  if (params.pitch_variation > 0) {
    detune = std::uniform_real_distribution<float>(-params.pitch_variation, params.pitch_variation)(random_);
  }
  // Pitch, detune and source rate fold into one step: a 22050 Hz sound at pitch 2 without detune
  // steps 2 * 22050 / 44100 = 1 frame, and a detune of 12 semitones would double that.
  voice.step = params.pitch * std::exp2(detune / 12.0f) * static_cast<double>(pcm->rate) / kRate;
  voice.pcm = std::move(pcm);
  return voice.id;
}

VoiceId Mixer::PlayMusic(std::string_view key, std::unique_ptr<SoundStream> stream, float volume, bool loop,
                         float crossfade) {
  // For the track already playing only the volume is taken over; stream, loop and crossfade are
  // ignored.
  if (Voice* current = Get(music_); current && !current->stopping && current->key == key) {
    current->volume = volume;
    return current->id;
  }
  // Streams are read one source frame per output frame, without resampling, so another rate would
  // play at the wrong speed. The check precedes StopMusic, so a rejected stream leaves the current
  // music running.
  if (!stream || (stream->Channels() != 1 && stream->Channels() != 2) || stream->Rate() != kRate) {
    throw std::invalid_argument("music \"" + std::string(key) +
                                "\" must be a 44.1 kHz mono or stereo stream");
  }
  StopMusic(crossfade);
  PlayParams params;
  params.volume = volume;
  params.loop = loop;
  params.fade_in = crossfade;
  Voice& voice = Add(key, Bus::kMusic, params);
  voice.channels = stream->Channels();
  voice.stream = std::move(stream);
  music_ = voice.id;
  return voice.id;
}

void Mixer::StopMusic(float fade) {
  if (music_) Stop(music_, fade);
  // Forgotten at once, though the voice goes on fading in voices_; MusicKey is empty from here,
  // and a new track can start alongside the old one.
  music_ = 0;
}

std::string_view Mixer::MusicKey() const {
  const Voice* music = Get(music_);
  // The view points into the voice's own key and lasts only as long as that voice.
  return music ? std::string_view(music->key) : std::string_view();
}

// Marks the voice but leaves it in voices_, so MakeRoom can call this while iterating. Without a
// fade it is done immediately and goes at the next Render or Advance that is not paused.
void Mixer::Stop(VoiceId id, float fade) {
  Voice* voice = Get(id);
  if (!voice) return;
  voice->stopping = true;
  voice->FadeTo(0, fade);
  if (fade <= 0) voice->done = true;
}

bool Mixer::IsPlaying(VoiceId id) const {
  const Voice* voice = Get(id);
  return voice && !voice->done && !voice->stopping;
}

void Mixer::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Get(id)) voice->volume = std::max(0.0f, volume);
}

int Mixer::VoiceCount() const {
  int count = 0;
  for (const auto& v : voices_) count += !v->stopping && v->bus == Bus::kEffects;
  return count;
}

std::vector<VoiceInfo> Mixer::Voices() const {
  std::vector<VoiceInfo> voices;
  for (const auto& v : voices_) {
    if (!v->stopping && !v->done) voices.push_back({v->id, v->key, v->bus, v->pitch, v->loop});
  }
  return voices;
}

void Mixer::SetSoundLimit(std::string_view key, int max_voices) {
  if (max_voices < 1)
    throw std::invalid_argument("sound \"" + std::string(key) + "\": a voice cap must be 1 or more");
  for (auto& [name, limit] : sound_limits_) {
    if (name == key) {
      limit = max_voices;
      return;
    }
  }
  sound_limits_.emplace_back(key, max_voices);
}

// Sets the target only; the gain follows during Render or Advance. Negative volumes become 0.
void Mixer::SetBusVolume(Bus bus, float volume) { BusOf(bus).volume = std::max(0.0f, volume); }
void Mixer::SetBusMuted(Bus bus, bool muted) { BusOf(bus).muted = muted; }
bool Mixer::BusMuted(Bus bus) const { return BusOf(bus).muted; }

void Mixer::MixVoice(Voice& voice, float* stereo, std::size_t frames) {
  // scratch_ holds two runs of `frames` gains, music first and effects second, as Render laid them
  // out.
  const float* bus_gain = scratch_.data() + (voice.bus == Bus::kMusic ? 0 : frames);
  for (std::size_t f = 0; f < frames && !voice.done; ++f) {
    float left = 0, right = 0;
    if (voice.stream) {
      if (!voice.NextStreamFrame(left, right)) {
        voice.done = true;
        break;
      }
    } else {
      // The frame is read before the position moves, so the first sample is heard. The fade
      // likewise advances after use, so a fade-in starts from true silence.
      voice.PcmFrame(left, right);
      voice.StepPcm();
    }
    float gain = voice.volume * voice.fade * bus_gain[f];
    stereo[2 * f] += left * gain;
    stereo[2 * f + 1] += right * gain;
    voice.AdvanceFade();
    ++voice.age;
  }
}

void Mixer::Render(float* stereo, std::size_t frames) {
  // Cleared before the pause check, so a paused mixer still hands over silence and not old buffer
  // contents.
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  if (paused_ || frames == 0) return;
  scratch_.resize(2 * frames);
  for (int b = 0; b < 2; ++b) {
    BusState& bus = buses_[b];
    float target = bus.muted ? 0 : bus.volume;
    for (std::size_t f = 0; f < frames; ++f) {
      // Gains are worked out once per frame ahead of the voices, so all voices on a bus follow one
      // curve and the bus moves once, however many are playing.
      bus.gain = StepGain(bus.gain, target);
      scratch_[b * frames + f] = bus.gain;
    }
  }
  for (auto& voice : voices_) MixVoice(*voice, stereo, frames);
  DropFinished();
  // Clamped after summing, because voices that are each in range can add up beyond it: 0.8 + 0.6
  // becomes 1.
  for (std::size_t i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

void Mixer::Advance(std::size_t frames) {
  if (paused_ || frames == 0) return;
  for (BusState& bus : buses_) {
    float target = bus.muted ? 0 : bus.volume;
    for (std::size_t f = 0; f < frames && bus.gain != target; ++f) bus.gain = StepGain(bus.gain, target);
  }
  for (auto& voice : voices_) AdvanceVoice(*voice, frames);
  DropFinished();
}

// MixVoice's walk through the source, without the samples: a stream is still read, to stay in its place.
void Mixer::AdvanceVoice(Voice& voice, std::size_t frames) {
  // Goes frame by frame so that fades, loops and endings fall on the same frame as in MixVoice.
  for (std::size_t f = 0; f < frames && !voice.done; ++f) {
    if (voice.stream) {
      float left = 0, right = 0;
      if (!voice.NextStreamFrame(left, right)) {
        voice.done = true;
        break;
      }
    } else {
      voice.StepPcm();
    }
    voice.AdvanceFade();
    ++voice.age;
  }
}

void Mixer::DropFinished() {
  std::erase_if(voices_, [](const auto& voice) { return voice->done; });
  // A track that ran out by itself is forgotten here, which is what makes MusicKey empty
  // afterwards.
  if (!Get(music_)) music_ = 0;
}

}  // namespace ember
