/*
 * Plays sounds by id: looks them up in the manifest, decodes or streams their files and hands them
 * to the mixer, which makes the samples. With a device open, Output's thread pulls those samples
 * in blocks and queues them in OpenAL; without one, Update or Render moves the mixer on from the
 * caller's side. The mixer is shared by both sides, so once the constructor is done it is reached
 * under mutex_. Opening and decoding files is kept outside that lock.
 */
#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/vorbis.h"

namespace ember {

// Feeds the mixer's output to OpenAL through a few queued buffers on its own thread.
class Audio::Output {
 public:
  static constexpr std::size_t kFrames = 1024;  // per buffer: 23 ms
  // Four buffers of 1024 frames hold about 93 ms of sound, which is also roughly how late a new
  // sound can be heard.
  static constexpr int kBuffers = 4;

  // Null when there is no device to open; never throws.
  static std::unique_ptr<Output> Open(std::mutex& mutex, Mixer& mixer) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string_view(driver) == "dummy") return nullptr;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // No Output exists yet to clean up after a failure, so the context, if there is one, and the
    // device are released here.
    if (!context || !alcMakeContextCurrent(context)) {
      if (context) alcDestroyContext(context);
      alcCloseDevice(device);
      return nullptr;
    }
    return std::unique_ptr<Output>(new Output(device, context, mutex, mixer));
  }

  ~Output() {
    // The thread has to be joined before anything else goes, because Run uses the source and
    // buffers until it sees running_ turn false. The source is then deleted ahead of its buffers,
    // as OpenAL refuses to delete a buffer that is still queued.
    running_ = false;
    thread_.join();
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

 private:
  Output(ALCdevice* device, ALCcontext* context, std::mutex& mutex, Mixer& mixer)
      : device_(device), context_(context), mutex_(mutex), mixer_(mixer) {
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    // The whole queue is filled before playback starts, and the thread comes last, when all that
    // it touches is in place.
    for (ALuint buffer : buffers_) Fill(buffer);
    alSourceQueueBuffers(source_, kBuffers, buffers_.data());
    alSourcePlay(source_);
    thread_ = std::thread([this] { Run(); });
  }

  void Fill(ALuint buffer) {
    {
      // The lock covers just the mixing. Converting and uploading work on Output's own arrays, so
      // game calls do not wait for them.
      std::lock_guard lock(mutex_);
      mixer_.Render(mix_.data(), kFrames);
    }
    for (std::size_t i = 0; i < mix_.size(); ++i) {
      // Render clamps to -1..1, so the product fits 16 bits without a further check: 1.0 becomes
      // 32767, and 0.5 gives 16383.5, rounded to 16384.
      pcm_[i] = static_cast<std::int16_t>(std::lround(mix_[i] * 32767.0f));
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(),
                 static_cast<ALsizei>(pcm_.size() * sizeof(std::int16_t)), Mixer::kRate);
  }

  void Run() {
    while (running_) {
      ALint processed = 0;
      alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
      // Played buffers come off the front of the queue, are refilled and go to the back, so the
      // sound stays in order. Looking every 5 ms leaves ample time against the 23 ms a buffer
      // lasts.
      for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Fill(buffer);
        alSourceQueueBuffers(source_, 1, &buffer);
      }
      ALint state = 0;
      alGetSourcei(source_, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) alSourcePlay(source_);  // after an underrun
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::mutex& mutex_;
  Mixer& mixer_;
  ALuint source_ = 0;
  std::array<ALuint, kBuffers> buffers_{};
  std::array<float, 2 * kFrames> mix_{};
  std::array<std::int16_t, 2 * kFrames> pcm_{};
  std::atomic<bool> running_{true};
  std::thread thread_;
};

Audio::Audio(AudioSettings settings)
    : folder_(settings.sounds),
      manifest_(SoundManifest::Load(settings.sounds / "manifest.json")),
      mixer_(settings.limits, settings.seed) {
  // The volumes are set before Output::Open, which starts a second thread on the mixer; until then
  // no lock is needed.
  mixer_.SetBusVolume(Bus::kMusic, settings.music_volume);
  mixer_.SetBusVolume(Bus::kEffects, settings.effects_volume);
  if (settings.open_device) output_ = Output::Open(mutex_, mixer_);
}

// Ends the device thread while the mixer and mutex it refers to still exist.
Audio::~Audio() { output_.reset(); }

// Takes the lock twice, first to look in the cache and then to store and start the sound. An
// unknown id throws before either.
VoiceId Audio::Play(std::string_view id, const PlayParams& params) {
  const SoundInfo& info = manifest_.Get(id);
  std::shared_ptr<const Pcm> pcm;
  {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(info.id);
    if (it != cache_.end()) pcm = it->second;
  }
  // Decoding happens outside the lock, so the device never waits on it.
  if (!pcm) pcm = DecodeOgg(folder_ / (info.id + ".ogg"));
  std::lock_guard lock(mutex_);
  // If another call decoded the same sound in the meantime, emplace keeps the entry already there,
  // and this voice plays its own equal copy.
  cache_.emplace(info.id, pcm);
  return mixer_.Play(info.id, std::move(pcm), params);
}

void Audio::Stop(VoiceId voice, float fade) {
  std::lock_guard lock(mutex_);
  mixer_.Stop(voice, fade);
}

bool Audio::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return mixer_.IsPlaying(voice);
}

void Audio::SetVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  mixer_.SetVolume(voice, volume);
}

void Audio::SetSoundLimit(std::string_view id, int max_voices) {
  // Called for its exception alone: an id that is not in the manifest throws here instead of
  // leaving a cap that no sound uses.
  manifest_.Get(id);
  std::lock_guard lock(mutex_);
  mixer_.SetSoundLimit(id, max_voices);
}

std::vector<VoiceInfo> Audio::Voices() const {
  std::lock_guard lock(mutex_);
  return mixer_.Voices();
}

void Audio::PlayMusic(std::string_view id, float crossfade, float volume) {
  const SoundInfo& info = manifest_.Get(id);
  {
    std::lock_guard lock(mutex_);
    if (mixer_.MusicKey() == info.id) {
      mixer_.PlayMusic(info.id, nullptr, volume, info.loop, crossfade);
      return;
    }
  }
  auto stream = OpenOggStream(folder_ / (info.id + ".ogg"));
  std::lock_guard lock(mutex_);
  mixer_.PlayMusic(info.id, std::move(stream), volume, info.loop, crossfade);
}

void Audio::StopMusic(float fade) {
  std::lock_guard lock(mutex_);
  mixer_.StopMusic(fade);
}

std::string Audio::MusicId() const {
  std::lock_guard lock(mutex_);
  // Copied while the lock is held, because MusicKey returns a view into a voice that the device
  // thread may drop.
  return std::string(mixer_.MusicKey());
}

void Audio::SetBusVolume(Bus bus, float volume) {
  std::lock_guard lock(mutex_);
  mixer_.SetBusVolume(bus, volume);
}

void Audio::SetBusMuted(Bus bus, bool muted) {
  std::lock_guard lock(mutex_);
  mixer_.SetBusMuted(bus, muted);
}

bool Audio::BusMuted(Bus bus) const {
  std::lock_guard lock(mutex_);
  return mixer_.BusMuted(bus);
}

void Audio::PauseAll() {
  std::lock_guard lock(mutex_);
  mixer_.SetPaused(true);
}

void Audio::ResumeAll() {
  std::lock_guard lock(mutex_);
  mixer_.SetPaused(false);
}

void Audio::Update(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (output_ || !(seconds > 0)) return;
  pending_frames_ += seconds * Mixer::kRate;
  std::lock_guard lock(mutex_);
  while (pending_frames_ >= 1) {
    // Whole frames are paid out in blocks of up to 1024 and the fraction is carried to the next
    // call: 0.1 s owes 4410 frames, run as four blocks of 1024 and one of 314. While paused,
    // Advance does nothing but the debt is still paid off, so resuming does not jump ahead.
    std::size_t frames = std::min<std::size_t>(1024, static_cast<std::size_t>(pending_frames_));
    mixer_.Advance(frames);
    pending_frames_ -= static_cast<double>(frames);
  }
}

void Audio::Render(float* stereo, std::size_t frames) {
  if (output_) {
    // The device thread owns the mixer's progress here; rendering would take frames out of what
    // the player hears, so the caller gets silence.
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    return;
  }
  std::lock_guard lock(mutex_);
  mixer_.Render(stereo, frames);
}

}  // namespace ember
