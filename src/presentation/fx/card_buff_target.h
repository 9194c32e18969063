// What a card's buff trail flies to: a board cell, which says whether it holds a hero and plays the buff
// flourish of its hero's tier. The board's cell component implements it.
#pragma once

namespace emberwall {

class ICardBuffTarget {
 public:
  virtual ~ICardBuffTarget() = default;
  virtual bool IsEmpty() const = 0;
  virtual void PlayAnimationBuff() = 0;
};

}  // namespace emberwall
