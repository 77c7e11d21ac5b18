/*
 * Asks the volume helpers about empty, absent and existing paths, then checks that the
 * cryptographic provider gives a handle on demand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "application/securite/CryptographieMS.h"
#include "application/securite/QSPartition.h"

namespace calvane {
namespace {

TEST(QSPartitionTest, EmptyAndAbsentLocations) {
  EXPECT_EQ(TQSPartition::GetVolumeInformation(""), 0u);
  // An empty path is not remote, while an absent one is; both have serial number 0.
  EXPECT_FALSE(TQSPartition::EstDisqueDistant(""));
  EXPECT_TRUE(TQSPartition::EstDisqueDistant("/nulle/part/ici"));
  EXPECT_EQ(TQSPartition::GetVolumeInformation("/nulle/part/ici"), 0u);
}

TEST(QSPartitionTest, AFolderWithOrWithoutItsDelimiterAsksTheSameRoot) {
  const std::string dossier = std::filesystem::temp_directory_path().string();
  EXPECT_EQ(TQSPartition::EstDisqueDistant(dossier), TQSPartition::EstDisqueDistant(dossier + "/"));
  // The serial number is the same on every question, and given only for a local fixed disk.
  const uint32_t numero = TQSPartition::GetVolumeInformation(dossier);
  EXPECT_EQ(numero, TQSPartition::GetVolumeInformation(dossier + "/"));
  if (TQSPartition::EstDisqueDistant(dossier)) {
    EXPECT_EQ(numero, 0u);
  }
}

TEST(CryptographieMSTest, TheProviderIsAcquiredOnceAndGivesAHandle) {
  // Finalising first makes GetContexte() acquire the provider by itself, whatever ran before. The
  // later Initialiser() finds it already acquired and must leave a usable handle.
  TSingletonCryptographieMS::Finaliser();
  EXPECT_NE(TSingletonCryptographieMS::GetContexte(), 0u);
  TSingletonCryptographieMS::Initialiser();
  EXPECT_NE(TSingletonCryptographieMS::GetContexte(), 0u);
}

}  // namespace
}  // namespace calvane
