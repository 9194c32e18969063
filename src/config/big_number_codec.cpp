/*
 * Converts BigNumber values to and from JSON and text, and hands the engine these functions in one
 * codec. Reading takes a plain number or an object, while writing gives the object form. Nothing
 * after a Fail call guards against the bad value, so the code relies on Fail not returning.
 */
#include "config/big_number_codec.h"

#include <cmath>
#include <string>

#include "engine/data/codecs.h"
#include "engine/data/json.h"

namespace ember {
namespace {

using emberwall::BigNumber;

double MantissaFrom(const Json& json, ReadContext& context) {
  if (!json.IsNumber())
    context.Fail("expected a number for the mantissa \"v\", found " + std::string(json.KindName()));
  double value = json.AsDouble();
  if (!std::isfinite(value)) context.Fail("expected a finite mantissa");
  return value;
}

void ReadBigNumber(void* target, const Json& json, ReadContext& context) {
  BigNumber& number = *static_cast<BigNumber*>(target);
  if (json.IsNumber()) {
    // Only a plain number is normalized; the object form below keeps its pair as written.
    number = BigNumber(MantissaFrom(json, context), 0).Normalize();
    return;
  }
  if (!json.IsObject()) {
    context.Fail("expected a number or an object {\"v\": mantissa, \"m\": exponent}, found " +
                 std::string(json.KindName()));
  }
  // Filled apart from the target, which changes only once the whole object is accepted; a member
  // left out keeps BigNumber's default.
  BigNumber read;
  for (const auto& [key, value] : json.AsObject()) {
    context.PushMember(key);
    if (key == "v") {
      read.v = MantissaFrom(value, context);
    } else if (key == "m") {
      if (!value.IsInteger()) context.Fail("expected a whole exponent \"m\"");
      // A Uint value is taken as INT64_MAX so that the range check refuses it; a direct conversion
      // could wrap it to a negative number.
      std::int64_t exponent = value.GetKind() == Json::Kind::Uint ? INT64_MAX : value.AsInt();
      if (exponent < 0 || exponent > BigNumber::kLargestExponent) {
        context.Fail("expected an exponent from 0 to " + std::to_string(BigNumber::kLargestExponent));
      }
      read.m = static_cast<std::int32_t>(exponent);
    } else if (!context.skip_unknown_fields) {
      context.Fail("unknown member; a large number has \"v\" and \"m\"");
    }
    context.Pop();
  }
  number = read;
}

void WriteBigNumber(const void* source, Json& out, WriteContext&) {
  const BigNumber& number = *static_cast<const BigNumber*>(source);
  out = Json::MakeObject();
  out.Set("v", Json(number.v));
  out.Set("m", Json(static_cast<std::int64_t>(number.m)));
}

// Parsing comes before the assignment, so a text that makes the parser throw leaves the target
// unchanged.
void BigNumberFromText(void* target, std::string_view text, ReadContext& context) {
  try {
    *static_cast<BigNumber*>(target) = BigNumber::ParseFromCharacterFormat(text);
  } catch (const std::exception&) {
    context.Fail("expected a large number such as 1500 or \"1.5 K\", found \"" + std::string(text) + "\"");
  }
}

}  // namespace

template <>
const Codec& CodecOf<BigNumber>() {
  static const Codec codec{
      "BigNumber",
      &ReadBigNumber,
      &WriteBigNumber,
      &BigNumberFromText,
      [](void* target, const void* source, CloneContext&) {
        *static_cast<BigNumber*>(target) = *static_cast<const BigNumber*>(source);
      },
  };
  return codec;
}

}  // namespace ember
