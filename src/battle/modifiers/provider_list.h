// ProviderList<I> is the one list behind each modifier pipeline: rules register their providers while they
// are active and unregister the same objects when they end. Depending on the pipeline it refuses a provider
// already listed (by identity) and keeps the list sorted by ascending Priority (a lower priority runs first;
// providers of equal priority keep their order of registration). Changing a list while its pipeline runs is
// refused with std::logic_error: a run must never walk a list that moves under it.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace emberwall {

enum class ProviderRules { kAppend, kSorted, kSortedUnique };

template <typename I>
class ProviderList {
 public:
  explicit constexpr ProviderList(ProviderRules rules) : _rules(rules) {}

  void Register(std::shared_ptr<I> provider) {
    RefuseWhileRunning();
    if (!provider) return;
    if (_rules == ProviderRules::kSortedUnique &&
        std::find(_providers.begin(), _providers.end(), provider) != _providers.end())
      return;
    _providers.push_back(std::move(provider));
    if (_rules != ProviderRules::kAppend) Sort();
  }
  // Removes the first registration of that object; nothing when it has none.
  bool Unregister(const I* provider) {
    RefuseWhileRunning();
    auto found = std::find_if(_providers.begin(), _providers.end(),
                              [provider](const std::shared_ptr<I>& p) { return p.get() == provider; });
    if (found == _providers.end()) return false;
    _providers.erase(found);
    return true;
  }
  void Sort() {
    std::stable_sort(_providers.begin(), _providers.end(),
                     [](const std::shared_ptr<I>& a, const std::shared_ptr<I>& b) {
                       return a->Priority() < b->Priority();
                     });
  }

  // Calls visit(provider) for each in order; visit returns false to stop the walk.
  template <typename F>
  void Run(F&& visit) {
    if (_providers.empty()) return;
    Running guard(_running);
    for (const std::shared_ptr<I>& provider : _providers)
      if (!visit(*provider)) break;
  }

  std::size_t Count() const { return _providers.size(); }
  const std::vector<std::shared_ptr<I>>& Providers() const { return _providers; }

 private:
  struct Running {
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    bool& flag_;
  };
  void RefuseWhileRunning() const {
    if (_running) throw std::logic_error("a modifier pipeline's providers changed while it ran");
  }

  std::vector<std::shared_ptr<I>> _providers;
  ProviderRules _rules;
  bool _running = false;
};

}  // namespace emberwall
