// GenericStateMachine<T> is the small state machine of enemies (static, idle, move, attack, die, disable,
// end of game). Changing state exits the old one and enters the new one, also when they are the same.
#pragma once

namespace emberwall {

template <typename T>
class IGenericState {
 public:
  virtual ~IGenericState() = default;
  virtual void OnEnter(T& owner) = 0;
  virtual void OnExecute(T& owner) = 0;
  virtual void OnExit(T& owner) = 0;
};

template <typename T>
class GenericStateMachine {
 public:
  explicit GenericStateMachine(T& owner) : _owner(owner) {}

  // Null leaves the machine without a state.
  void ChangeState(IGenericState<T>* new_state) {
    if (_currentState) _currentState->OnExit(_owner);
    _currentState = new_state;
    if (new_state) new_state->OnEnter(_owner);
  }
  void Update() {
    if (_currentState) _currentState->OnExecute(_owner);
  }
  bool IsState(const IGenericState<T>* state) const { return _currentState == state; }
  IGenericState<T>* CurrentState() const { return _currentState; }

 private:
  IGenericState<T>* _currentState = nullptr;
  T& _owner;
};

}  // namespace emberwall
