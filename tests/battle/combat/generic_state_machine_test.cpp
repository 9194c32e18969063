/*
 * Checks the order in which a state machine calls its states, by letting each write to a log in
 * the unit they share: a plus sign on entry, the bare name on an update and a minus sign on exit.
 * The machine begins without a state, and null puts it back there.
 */
#include "battle/combat/generic_state_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace emberwall {
namespace {

struct Unit {
  std::string log;
};

class Logged : public IGenericState<Unit> {
 public:
  explicit Logged(char name) : name_(name) {}
  void OnEnter(Unit& u) override { u.log += std::string("+") + name_; }
  void OnExecute(Unit& u) override { u.log += name_; }
  void OnExit(Unit& u) override { u.log += std::string("-") + name_; }

 private:
  char name_;
};

TEST(GenericStateMachineTest, ChangingExitsTheOldStateBeforeEnteringTheNewOneEvenWhenTheyAreTheSame) {
  Unit unit;
  Logged idle('i'), move('m');
  GenericStateMachine<Unit> machine(unit);
  EXPECT_TRUE(machine.IsState(nullptr));
  machine.Update();
  machine.ChangeState(&idle);
  machine.Update();
  machine.ChangeState(&move);
  // A change to the current state is not skipped: it exits and enters again, which adds -m+m to
  // the log.
  machine.ChangeState(&move);
  EXPECT_TRUE(machine.IsState(&move));
  EXPECT_FALSE(machine.IsState(&idle));
  machine.ChangeState(nullptr);
  machine.Update();
  EXPECT_TRUE(machine.IsState(nullptr));
  // The two updates made without a state add nothing.
  EXPECT_EQ(unit.log, "+ii-i+m-m+m-m");
}

}  // namespace
}  // namespace emberwall
