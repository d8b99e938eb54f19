/*
 * Tests the shared picture cache. A dotted name maps to a resource under its window's folder.
 * Decoding the same name twice gives pixmaps with one cache key. Names with no art give a null
 * pixmap rather than failing.
 */
#include <gtest/gtest.h>

#include "runtime/qt/pictures.h"

namespace {

using forms::Picture;
using forms::qt::Pictures;

TEST(Pictures, APictureIsDecodedOnceAndSharedByEveryName) {
  const QPixmap first = Pictures::shared().pixmap(Picture("pet.has1"));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(108, 90));
  // A separately made picture of the same name is the same decoded art.
  EXPECT_EQ(Pictures::shared().pixmap(Picture("pet.has1")).cacheKey(), first.cacheKey());
  // A different name must give different art, so pixmaps are shared per name and not across all
  // names.
  EXPECT_NE(Pictures::shared().pixmap(Picture("pet.has2")).cacheKey(), first.cacheKey());
}

TEST(Pictures, NamesMapToTheArtOfTheirWindowAndControl) {
  EXPECT_EQ(Pictures::resourcePath("pet.has1"), ":/assets/pet/has1.gif");
  EXPECT_EQ(Pictures::resourcePath("pet.i1"), ":/assets/pet/i1.ico");
  EXPECT_EQ(Pictures::resourcePath("basket.Form"), ":/assets/basket/Form.gif");
  EXPECT_FALSE(Pictures::shared().icon(Picture("pet.i1")).availableSizes().isEmpty());
}

TEST(Pictures, MissingArtDrawsNothingInsteadOfFailing) {
  // Covers an unknown control, an unknown window, a name without a dot and an empty name.
  for (const char* name : {"pet.nothing", "nowhere.has1", "noseparator", ""}) {
    EXPECT_TRUE(Pictures::shared().pixmap(Picture(name)).isNull()) << name;
  }
  EXPECT_TRUE(Pictures::shared().pixmap(Picture()).isNull());
}

}  // namespace
