/*
 * Turns a colour name into hex digits for text markup, using the text helpers' colours for two
 * names and the colour table's described fields for the rest, with white as the fallback.
 */
#include "config/value_text.h"

#include <cstdio>

#include "config/global_data_config_loader.h"
#include "engine/core/codec.h"
#include "engine/core/math.h"
#include "engine/data/codecs.h"
#include "foundation/big_number.h"
#include "foundation/extension_text.h"

namespace emberwall {

std::string TableColorHex(std::string_view color_name) {
  // The colour table hands these two to the text helpers when it loads.
  if (color_name == "cTextBuff") return CurrentDescriptionColors().buff;
  if (color_name == "cTextNotEnough") return CurrentDescriptionColors().not_enough;
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const GlobalDataConfig* colors = loader ? loader->FindTable("ColorGlobalDataConfig") : nullptr;
  if (!colors) return "FFFFFF";
  const ember::Field* field = colors->Type().FindField(color_name);
  // The codec identifies the field's type, so this test must come before the cast below, which
  // reads raw memory as a Color.
  if (!field || &field->codec() != &ember::CodecOf<ember::Color>()) return "FFFFFF";
  const auto& color = *static_cast<const ember::Color*>(field->access(const_cast<GlobalDataConfig*>(colors)));
  // Clamps to 0 to 255 so that each channel fills exactly two digits: 0.2 becomes 51, written 33.
  auto channel = [](float c) { return static_cast<int>(ember::SaturatingRound(c * 255.0, 0, 255)); };
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return hex;
}

}  // namespace emberwall
