// The app store's own services: whether a newer version of the app is offered, the in-app review, and the
// social platform's app activation. The desktop has no store, so each answers at once that there is nothing
// to do: no update, no review to show, nothing to activate.
#pragma once

#include <memory>

namespace ember::platform {

// The store's answer about updates. `availability` is 0 not determined, 1 none, 2 available, 3 an update
// already in progress; it means something only once `done` is true with `error_code` 0.
struct AppUpdateInfo {
  bool done = false;
  int error_code = 0;
  int availability = 0;
};

enum class ReviewAnswer { Shown, NothingToDo, CannotRun };

class StoreServices {
 public:
  virtual ~StoreServices() = default;
  // The operation's state, read again each frame by whoever waits on it.
  virtual std::shared_ptr<const AppUpdateInfo> RequestAppUpdateInfo() = 0;
  virtual ReviewAnswer RequestReview() = 0;
  virtual void InitializeSocial() = 0;
  virtual void ActivateApp() = 0;
};

class DesktopStoreServices final : public StoreServices {
 public:
  std::shared_ptr<const AppUpdateInfo> RequestAppUpdateInfo() override {
    return std::make_shared<const AppUpdateInfo>(AppUpdateInfo{true, 0, 1});
  }
  ReviewAnswer RequestReview() override { return ReviewAnswer::NothingToDo; }
  void InitializeSocial() override {}
  void ActivateApp() override {}
};

}  // namespace ember::platform
