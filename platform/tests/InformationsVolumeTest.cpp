/*
 * Reads the drive type, file system name and flags of the volume that holds a path, for a
 * temporary file, a file under /proc and paths that do not exist. A failed reading returns false
 * and leaves the caller's structure as it was.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/fichiers/InformationsVolume.h"

namespace calvane {
namespace {

TEST(InformationsVolume, AnExistingFileGivesItsDriveAndFileSystem) {
  // The process number in the name keeps runs going on at the same time from sharing a file.
  const std::filesystem::path chemin =
      std::filesystem::temp_directory_path() /
      ("informations_volume_essai_" + std::to_string(::getpid()) + ".cvl");
  std::ofstream(chemin) << "base";
  TInformationsVolume infos;
  ASSERT_TRUE(LireInformationsVolume(chemin.string(), infos));
  std::filesystem::remove(chemin);
  EXPECT_NE(infos.TypeLecteur, LV_Inconnu);
  ASSERT_TRUE(infos.SystemeConnu);
  EXPECT_FALSE(infos.NomSysteme.empty());
  // Every file system of the mount table keeps and tells case apart.
  EXPECT_EQ(infos.Flags & (kVolumeSensibleCasse | kVolumeCasseConservee),
            kVolumeSensibleCasse | kVolumeCasseConservee);
}

TEST(InformationsVolume, TheLongestMountPointNamesTheFileSystem) {
  TInformationsVolume infos;
  // This path lies under both the root mount and /proc; the longer one must win.
  ASSERT_TRUE(LireInformationsVolume("/proc/self/status", infos));
  EXPECT_EQ(infos.NomSysteme, "proc");
}

TEST(InformationsVolume, AMissingPathCannotBeExamined) {
  const char* chemins[] = {"", "/aucun/dossier/base.cvl"};
  for (const char* chemin : chemins) {
    TInformationsVolume infos;
    // Set beforehand so that a failed reading which changed it would show.
    infos.TypeLecteur = LV_Fixe;
    EXPECT_FALSE(LireInformationsVolume(chemin, infos)) << chemin;
    EXPECT_EQ(infos.TypeLecteur, LV_Fixe) << chemin;
  }
}

}  // namespace
}  // namespace calvane
