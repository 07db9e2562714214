// Dependency statuses by name: each has a name of its own that reads back
// as the same status, and a name the SDK does not know is none of them.

#include "platform/analytics/dependency_status.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace wardlux::testing {
namespace {

using platform::DependencyStatus;

TEST(DependencyStatusTest, EachStatusHasANameOfItsOwnThatReadsBack) {
  std::set<std::string> names;
  for (DependencyStatus status : platform::AllDependencyStatuses()) {
    const std::string name(platform::DependencyStatusName(status));
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(platform::DependencyStatusNamed(name), status) << name;
  }
  EXPECT_EQ(names.size(), 8u);
  EXPECT_EQ(platform::AllDependencyStatuses().front(), DependencyStatus::kAvailable);
  EXPECT_EQ(platform::DependencyStatusName(DependencyStatus::kAvailable), "Available");
  EXPECT_EQ(platform::DependencyStatusName(DependencyStatus::kUnavailableOther),
            "UnavailableOther");
  EXPECT_EQ(platform::DependencyStatusName(DependencyStatus::kMissingPlayServices),
            "MissingPlayServices");
}

TEST(DependencyStatusTest, NamesMatchExactly) {
  for (const char* name : {"", "available", "Available ", "UnavailableOther\n", "Missing"}) {
    EXPECT_FALSE(platform::DependencyStatusNamed(name)) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace wardlux::testing
