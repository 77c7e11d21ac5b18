#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/IdentifiantDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/RefusSaisieDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

class IdentifiantDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  // The demonstration's login back, for the cases after this one.
  void TearDown() override {
    if (FDupont != 0 && Login() != "jean.dupont")
      AppliquerIdentifiantDemo(Saisie(FDupont, "jean.dupont"));
  }
  static boost::json::object Saisie(uint32_t AUtilisateur, const std::string& AIdentifiant,
                                    int64_t AGenre = KGenreEnseignant) {
    return essai::SaisieEnClair(AUtilisateur, AGenre,
                                boost::json::object{{"Identifiant", AIdentifiant}});
  }
  // His web account's login in clear.
  std::string Login() {
    const uint32_t compte = TableDeBase<TXiProfesseur>(*FBase).Donnees(FDupont).NumeroAuthentifiant;
    return TableDeBase<TXiAuthentifiant>(*FBase).Donnees(compte).Login.EnClair();
  }
};

// His new login is his account's, told to the clients as that account's row.
TEST_F(IdentifiantDemo, HisNewLoginIsHisAccounts) {
  const auto commandes = AppliquerIdentifiantDemo(Saisie(FDupont, "j.dupont"));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 1u);
  EXPECT_EQ(Login(), "j.dupont");
}

// A login another account uses, whatever its case, is refused with the reason the teacher reads;
// his login stays.
TEST_F(IdentifiantDemo, ALoginTakenIsRefusedWithItsReason) {
  for (const char* pris : {"claire.martin", "Claire.MARTIN"}) {
    try {
      AppliquerIdentifiantDemo(Saisie(FDupont, pris));
      ADD_FAILURE() << pris << " accepté";
    } catch (const ERefusSaisieDemo& refus) {
      EXPECT_EQ(refus.Message(), "Cet identifiant est déjà utilisé !") << pris;
    }
    EXPECT_EQ(Login(), "jean.dupont") << pris;
  }
}

// An entry of no teacher, or a login empty, with a blank or too long, changes nothing.
TEST_F(IdentifiantDemo, AnEntryOfNoTeacherOrNoLoginIsRefused) {
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {{"élève", Saisie(1, "nouveau", essai::KGenreEleveDemo)},
               {"professeur inconnu", Saisie(999999, "nouveau")},
               {"vide", Saisie(FDupont, "")},
               {"blanc", Saisie(FDupont, "jean dupont")},
               {"trop long", Saisie(FDupont, std::string(KLongueurMaxIdentifiantDemo + 1, 'j'))},
               {"pas un texte", essai::SaisieEnClair(FDupont, KGenreEnseignant,
                                                     boost::json::object{{"Identifiant", 12}})}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerIdentifiantDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(Login(), "jean.dupont") << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
