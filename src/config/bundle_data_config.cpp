/*
 * Tells whether a bundle lists a payment method; an empty list matches none.
 */
#include "config/bundle_data_config.h"

#include <algorithm>

namespace emberwall {

bool BundleDataConfig::IsPaymentMethodsContain(EPaymentMethod method) const {
  return std::find(paymentMethods.begin(), paymentMethods.end(), method) != paymentMethods.end();
}

}  // namespace emberwall
