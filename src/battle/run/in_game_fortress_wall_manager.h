// The fortress-wall talents the player learned in the lobby, as this run holds them: which major talents it
// has, the summed value of each kind of minor talent, and a major talent's parameters. Loaded once per run by
// Init; a run whose start-up never calls Init (the tower) holds no talents and every query answers false, 0
// or null.
#pragma once

#include <map>
#include <vector>

#include "config/table_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class FortressWallMajorNodeParams;

class InGameFortressWallManager final : public Singleton<InGameFortressWallManager> {
 public:
  // Adds the learned minor nodes, then the major nodes; records without a row of the talent table are
  // skipped.
  void Init() override;

  bool HasMajorNode(EMajorFortressWallNodeType type) const;
  float GetMinorNodeValue(EMinorFortressWallNodeType type) const;
  // The parameters of the first learned major node of the type, in learning order; null when none. Only
  // meaningful once HasMajorNode holds.
  const FortressWallMajorNodeParams* GetMajorNodeParams(EMajorFortressWallNodeType type) const;
  // The same parameters when they are a T, else null.
  template <typename T>
  const T* GetMajorNodeParams(EMajorFortressWallNodeType type) const {
    return dynamic_cast<const T*>(GetMajorNodeParams(type));
  }

 private:
  std::map<EMinorFortressWallNodeType, float> _minorNodeDict;
  std::vector<EMajorFortressWallNodeType> _majorNodes;

 public:
  DESCRIBE(InGameFortressWallManager, ember::Component)
};

}  // namespace emberwall
