#include <gtest/gtest.h>
#include <sys/acl.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>

#include "platform/fichiers/AclDossier.h"

namespace calvane {
namespace {

// A fresh folder, removed afterwards.
class TDossierAcl {
 public:
  TDossierAcl() {
    std::random_device alea;
    FChemin = std::filesystem::temp_directory_path() /
              ("calvane-acl-" + std::to_string(alea()) + std::to_string(alea()));
    std::filesystem::create_directories(FChemin);
  }
  ~TDossierAcl() {
    std::error_code erreur;
    std::filesystem::remove_all(FChemin, erreur);
  }
  const std::filesystem::path& Chemin() const { return FChemin; }

 private:
  std::filesystem::path FChemin;
};

// The text form of the folder's lists, or nothing when the file system has no ACLs.
std::optional<std::string> ListesAcl(const std::filesystem::path& ADossier) {
  std::string texte;
  for (const acl_type_t type : {ACL_TYPE_ACCESS, ACL_TYPE_DEFAULT}) {
    acl_t acl = acl_get_file(ADossier.c_str(), type);
    if (!acl) return std::nullopt;
    char* ecrit = acl_to_text(acl, nullptr);
    texte += std::string(ecrit ? ecrit : "") + "--\n";
    acl_free(ecrit);
    acl_free(acl);
  }
  return texte;
}

TEST(AclDossier, GrantsFullInheritedAccessOnceUnlessForced) {
  TDossierAcl essai;
  const auto dossier = essai.Chemin() / "donnees";
  std::filesystem::create_directories(dossier);
  const uint32_t code = AutoriserGroupeDossier(dossier.string(), "users", false);
  if (code == EOPNOTSUPP) GTEST_SKIP() << "no ACLs on this file system";
  ASSERT_EQ(code, 0u);
  const auto listes = ListesAcl(dossier);
  ASSERT_TRUE(listes);
  // In the access list and in the default list that new files inherit.
  const std::string entree = "group:users:rwx";
  const size_t premiere = listes->find(entree);
  ASSERT_NE(premiere, std::string::npos) << *listes;
  EXPECT_NE(listes->find(entree, listes->find("--\n") + 1), std::string::npos) << *listes;

  // Already granted: nothing is written, so a narrower mask set meanwhile stays.
  acl_t acces = acl_from_text("u::rwx,g::r-x,o::---,g:users:rwx,m::r-x");
  ASSERT_EQ(acl_set_file(dossier.c_str(), ACL_TYPE_ACCESS, acces), 0);
  acl_free(acces);
  EXPECT_EQ(AutoriserGroupeDossier(dossier.string(), "users", false), 0u);
  EXPECT_NE(ListesAcl(dossier)->find("mask::r-x"), std::string::npos);
  // Forced: written again, the mask recomputed.
  EXPECT_EQ(AutoriserGroupeDossier(dossier.string(), "users", true), 0u);
  EXPECT_NE(ListesAcl(dossier)->find("mask::rwx"), std::string::npos);
}

TEST(AclDossier, AnUnknownGroupOrAMissingFolderGivesTheSystemError) {
  TDossierAcl essai;
  EXPECT_EQ(AutoriserGroupeDossier((essai.Chemin() / "absent").string(), "users", false),
            static_cast<uint32_t>(ENOENT));
  EXPECT_EQ(AutoriserGroupeDossier(essai.Chemin().string(), "groupe-inexistant-calvane", false),
            static_cast<uint32_t>(ENOENT));
}

}  // namespace
}  // namespace calvane
