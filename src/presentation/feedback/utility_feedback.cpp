/*
 * Plays, stops and restores a bound feedback, and edits its step text. The throttled play closes a
 * flag that a timed task opens again. Retargeting works on text: the steps are split, one is
 * rewritten, and the joined result is stored and parsed. StepKinds and Retarget split with the
 * same helper, so an index means the same step in both.
 */
#include "presentation/feedback/utility_feedback.h"

#include <algorithm>
#include <sstream>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"

namespace emberwall {

namespace {

// The steps as written, one string each, split as the feedback splits them.
std::vector<std::string> SplitSteps(const std::string& steps) {
  // Newlines and semicolons both end a step, and blank pieces are dropped without being counted:
  // "punch; ;" followed by "fade" on a new line gives two steps, with fade at index 1.
  std::string text = steps;
  std::replace(text.begin(), text.end(), '\n', ';');
  std::vector<std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line, ';')) {
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    std::size_t last = line.find_last_not_of(" \t\r");
    out.push_back(line.substr(first, last - first + 1));
  }
  return out;
}

std::string KindOf(const std::string& step) {
  std::istringstream words(step);
  std::string word;
  words >> word;
  return word;
}

// The path of names from `root` down to `node`; false when `node` is not `root` or below it.
bool PathBelow(const ember::Node& root, const ember::Node& node, std::string& path) {
  // Names are gathered from the node upwards and then reversed: for Icon under Body under the
  // root, Icon and Body become "Body/Icon". The root itself gives an empty path and still returns
  // true.
  std::vector<std::string> names;
  for (const ember::Node* at = &node; at != &root; at = at->Parent()) {
    // Running out of parents before meeting the root means the node lies outside it.
    if (!at) return false;
    names.push_back(at->Name());
  }
  path.clear();
  for (auto name = names.rbegin(); name != names.rend(); ++name) path += (path.empty() ? "" : "/") + *name;
  return true;
}

}  // namespace

void UtilityFeedback::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UtilityFeedback::feedback>("feedback", /*optional=*/true));
}

void UtilityFeedback::PlayFeedbacksInstant() {
  ember::anim::Feedback& player = *feedback;
  // The running pass is ended before Restore, and Restore comes before Play, so the new pass does
  // not start on top of the old one.
  if (player.IsPlaying()) player.Stop();
  player.Restore();
  player.Play();
}

void UtilityFeedback::PlayFeedbacksDelay() {
  if (!can_play_feedbacks_) return;
  // Calls made while the flag is down are dropped, not queued. With timeDelay 1, calls at 0, 0.4
  // and 1.2 s play at 0 and 1.2.
  can_play_feedbacks_ = false;
  feedback->Play();
  ReopenAfter(timeDelay);
}

// At most one of these waits is pending, since it is started only by a play that found the flag
// up.
ember::Task<void> UtilityFeedback::ReopenAfter(double seconds) {
  co_await ember::Delay(seconds);
  can_play_feedbacks_ = true;
}

void UtilityFeedback::StopFeedback() { feedback->Stop(); }
void UtilityFeedback::ResetFeedbacks() { feedback->Restore(); }

void UtilityFeedback::Initialize() {
  if (ember::anim::Feedback* player = feedback.Get()) player->Parse();
}

float UtilityFeedback::GetDuration() { return static_cast<float>(feedback->Duration()); }

// Empty when no feedback is bound, which makes the range checks in ChangeFeedBackTarget refuse
// every index.
std::vector<std::string> UtilityFeedback::StepKinds() const {
  std::vector<std::string> kinds;
  if (const ember::anim::Feedback* player = feedback.Get()) {
    for (const std::string& step : SplitSteps(player->steps)) kinds.push_back(KindOf(step));
  }
  return kinds;
}

void UtilityFeedback::ChangeFeedBackTarget(int index, ember::Node& target) {
  std::vector<std::string> kinds = StepKinds();
  if (index < 0 || index >= static_cast<int>(kinds.size())) return;
  const std::string& kind = kinds[static_cast<std::size_t>(index)];
  if (kind != "punch" && kind != "rotate") return;
  Retarget(index, kinds, target);
}

void UtilityFeedback::ChangeFeedBackTarget(int index, ember::scene::SpriteRenderer& target) {
  std::vector<std::string> kinds = StepKinds();
  if (index < 0 || index >= static_cast<int>(kinds.size())) return;
  const std::string& kind = kinds[static_cast<std::size_t>(index)];
  if (kind != "fade" && kind != "flash") return;
  // A step's text names its target by node path, so the sprite is passed on as its node.
  Retarget(index, kinds, target.GetNode());
}

void UtilityFeedback::Retarget(int index, const std::vector<std::string>& kinds, ember::Node& target) {
  ember::anim::Feedback* player = feedback.Get();
  if (!player) return;
  std::string path;
  if (!PathBelow(player->GetNode(), target, path)) {
    ember::LogWarning("UtilityFeedback: " + target.Path() + " lies outside the feedback at " +
                      player->GetNode().Path() + "; its step keeps its target");
    return;
  }
  (void)kinds;
  std::vector<std::string> steps = SplitSteps(player->steps);
  std::istringstream words(steps[static_cast<std::size_t>(index)]);
  std::string word, rewritten;
  while (words >> word) {
    // The old target is dropped and the new one goes last: "punch target=Old time=1" aimed at
    // Body/Icon becomes "punch time=1 target=Body/Icon".
    if (word.starts_with("target=")) continue;
    rewritten += (rewritten.empty() ? "" : " ") + word;
  }
  // An empty path means the feedback's own node, and the step is then left without a target word.
  if (!path.empty()) rewritten += " target=" + path;
  steps[static_cast<std::size_t>(index)] = rewritten;
  std::string joined;
  for (const std::string& step : steps) joined += (joined.empty() ? "" : "; ") + step;
  player->steps = joined;
  player->Parse();
}

}  // namespace emberwall
