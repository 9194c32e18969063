// In tests every reported error or exception fails the test, unless the test said it expects it.
#pragma once

#include <string>
#include <vector>

namespace ember::testing {

// While one lives, reports are collected instead of failing the test.
class ExpectReports {
 public:
  ExpectReports();
  ~ExpectReports();
  const std::vector<std::string>& Reports() const;
  std::size_t Count() const { return Reports().size(); }
};

}  // namespace ember::testing
