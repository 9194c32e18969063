/*
 * Registers the feature unlock table, whose rows evaluate their own conditions when asked.
 */
#include "config/feature_unlock.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(FeatureUnlockConfig, FeatureUnlockGlobalDataConfig, "FeatureUnlockGlobalDataConfig", OnFirstUse,
            0)

}  // namespace emberwall
