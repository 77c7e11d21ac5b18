/*
 * Checks how system error codes and real paths are turned into a disk status. StatutDepuisErreur
 * maps an errno value, while GetStatutDisque probes a folder, or the folder of a file, and fills a
 * message on failure.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/basestockee/DisqueInfos.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using S = EDiskStatus;

TEST(DisqueInfos, SystemCodesGiveTheirStatus) {
  // Code 0 stands for success and gives DS_DiskHasFiles; EBADF shows the fallback for a code
  // without a status of its own.
  const std::pair<int, S> cas[] = {{0, S::DS_DiskHasFiles},
                                   {ENOENT, S::DS_PathNotFound},
                                   {ENOMEDIUM, S::DS_NoDiskInDrive},
                                   {EACCES, S::DS_DiskIsUnAccessible},
                                   {ENOSPC, S::DS_DiskIsFull},
                                   {ENETUNREACH, S::DS_NetworkUnReachable},
                                   {EIO, S::DS_DiskIsCorrupted},
                                   {EMEDIUMTYPE, S::DS_DiskIsUnFormatted},
                                   {EROFS, S::DS_DiskIsWriteProtected},
                                   {EBADF, S::DS_UnKnown}};
  for (const auto& [code, statut] : cas)
    EXPECT_EQ(TDisqueInfos::StatutDepuisErreur(code), statut) << code;
}

TEST(DisqueInfos, ProbesAFolderOrTheFolderOfAFile) {
  // The generated suffix keeps runs that share the temporary folder apart.
  const fs::path dossier =
      fs::temp_directory_path() / ("disque_" + TQSFactoryGUID::CreateGUIDHexa());
  fs::create_directories(dossier);
  std::string message;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(dossier.string(), &message, true), S::DS_DiskIsEmpty);
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(dossier.string(), nullptr, true));
  // The temporary stream closes at the end of this statement, so the file exists before the next
  // probe.
  std::ofstream(dossier / "base.ruz") << "x";
  // The last argument is false because the path names a file; its folder is what gets probed.
  EXPECT_EQ(TDisqueInfos::GetStatutDisque((dossier / "base.ruz").string(), &message, false),
            S::DS_DiskHasFiles);
  EXPECT_EQ(message, "");
  const std::string absent = (dossier / "absent").string();
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(absent, &message, true), S::DS_PathNotFound);
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(absent, nullptr, true));
  // Only the path part is checked, with the slash added to the folder.
  EXPECT_NE(message.find(" (" + absent + "/)"), std::string::npos);
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace calvane
