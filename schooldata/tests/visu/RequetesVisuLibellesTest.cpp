/*
 * Checks the short texts that the query classes build for display: a login, the name of a subject
 * constraint, group names and a professional domain. The first two groups of checks call static
 * functions on values made in memory. The others create a row through the fixture's tables, keep
 * the number returned and ask the query object for its text. A number without a row must give an
 * empty string and no error.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_Authentifiant.h"
#include "schooldata/visu/RequetesVisu_ContrainteMatiereClasse.h"
#include "schooldata/visu/RequetesVisu_DomaineProfessionnel.h"
#include "schooldata/visu/RequetesVisu_Groupe.h"

namespace calvane {
namespace {

TEST(RequetesVisuAuthentifiantSeul, LoginMasqueOuEnClair) {
  TypeAuthentifiant compte;
  compte.Login.Creer("  dupont.j ");
  EXPECT_EQ(TRequetesVisuAuthentifiant::Login(compte, true), "dupont.j");
  EXPECT_EQ(TRequetesVisuAuthentifiant::Login(compte, false), "*****");
  // The mask whatever the record holds, even a value that does not decipher.
  TypeAuthentifiant abime;
  // Raw bytes are put in place of what Creer would store, so the failure appears only when the
  // clear text is asked for.
  abime.Login.FValeurChiffree = {1, 2, 3};
  EXPECT_EQ(TRequetesVisuAuthentifiant::Login(abime, false), "*****");
  EXPECT_THROW(TRequetesVisuAuthentifiant::Login(abime, true), Exception);
}

TEST(RequetesVisuContrainteMatiereClasseSeul, TexteDeChaqueGenre) {
  const std::pair<TypeIncompatibiliteMatiereClasse, const char*> cas[] = {
      {MemeDemiJournee, "Même demi-journée"},
      {MemeJournee, "Même journée"},
      {DeuxJours, "Deux jours"},
      {SuccessionInterdite, "Succession interdite"},
      {MaxHDemiJournee, "MH demi-journée"},
      {MaxHJournee, "MH journée"},
      {OrdreHebdo, "Ordre hebdomadaire"},
      {Rien, "Aucune"},
      // No text of its own: what was there stays.
      {SuccessionImposee, "avant"},
  };
  for (const auto& [genre, texte] : cas) {
    // Set again on each turn, so a kind that writes nothing is told apart from one that writes an
    // empty text.
    std::string libelle = "avant";
    TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(genre, libelle);
    EXPECT_EQ(libelle, texte) << static_cast<int>(genre);
  }
}

class RequetesVisuLibelles : public ::testing::Test, public essai::TBaseXiMrvEssai {};

TEST_F(RequetesVisuLibelles, NomsDesGroupes) {
  auto& visu = Requetes<TRequetesVisuGroupe>();
  TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
  groupe.NomCALVANE = "LATIN";
  groupe.NomZAV = "LAT";
  const uint32_t numero = Table<TXiGroupe>().Creer(groupe);
  EXPECT_EQ(visu.NomGroupe(numero, true), "[LATIN]");
  EXPECT_EQ(visu.NomGroupe(numero, false), "LATIN");
  EXPECT_EQ(visu.NomZAVGroupe(numero), "LAT");
  // One group is created here, so numero + 40 names no row.
  EXPECT_EQ(visu.NomGroupe(numero + 40, true), "");
  EXPECT_EQ(visu.NomZAVGroupe(0), "");
}

TEST_F(RequetesVisuLibelles, LibelleDUnDomaineProfessionnel) {
  auto& visu = Requetes<TRequetesVisuDomaineProfessionnel>();
  const uint32_t numero =
      Table<TXiDomaineProfessionnel>().Creer(TypeDomaineProfessionnel{0, "Santé"});
  EXPECT_EQ(visu.LibelleDomaine(numero), "Santé");
  EXPECT_EQ(visu.LibelleDomaine(numero + 40), "");
  // Their functions are called statically above; the base must still be able to supply both
  // objects.
  EXPECT_NE(FBase->Requetes<TRequetesVisuAuthentifiant>(), nullptr);
  EXPECT_NE(FBase->Requetes<TRequetesVisuContrainteMatiereClasse>(), nullptr);
}

}  // namespace
}  // namespace calvane
