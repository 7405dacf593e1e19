/*
 * Checks that quantisers 1, 30 and 99 map to qualities 100, 85 and 50, while 0, 31 and 101 give
 * nullopt.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/quality_table.h"

namespace rinkedit {
namespace {

TEST(QualityTable, OnlyElevenQuantisersHaveAQuality) {
  EXPECT_EQ(QualityOfQuantiser(30), 85);
  EXPECT_EQ(QualityOfQuantiser(1), 100);
  EXPECT_EQ(QualityOfQuantiser(99), 50);
  EXPECT_EQ(QualityOfQuantiser(31), std::nullopt);
  EXPECT_EQ(QualityOfQuantiser(101), std::nullopt);
  EXPECT_EQ(QualityOfQuantiser(0), std::nullopt);
}

}  // namespace
}  // namespace rinkedit
