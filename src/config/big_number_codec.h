// How tables and the save hold a BigNumber: the object {"v": mantissa, "m": exponent}, as the save writes it.
// Tables may also give a plain number, which is easier to balance by hand ("amount": 1500). An exponent below
// 0 or past the largest a double can carry is damaged data, refused with the file and the place.
#pragma once

#include "engine/core/codec.h"
#include "foundation/big_number.h"

namespace ember {
template <>
const Codec& CodecOf<emberwall::BigNumber>();
}  // namespace ember
