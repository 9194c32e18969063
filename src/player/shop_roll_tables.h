// The tables the shop's rolls draw from, as the live loader holds them.
#pragma once

#include <optional>

#include "player/shop_offer_save_data.h"

namespace emberwall {

// None before the shop and hero tables are loaded.
std::optional<ShopRollTables> LiveShopRollTables();

}  // namespace emberwall
