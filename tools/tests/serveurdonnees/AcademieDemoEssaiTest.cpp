#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/professeurs/Requetes_Inspecteur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/AcademieDemoEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// The demonstration's inspector, added once to the kept base.
class AcademieDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieProfesseurDemo::SetUp();
    if (HasFatalFailure()) return;
    static const TypeAcademieDemo academie = AjouterAcademieDemo(*FBase);
    FAcademie = academie;
    ASSERT_NE(FAcademie.Inspecteur, 0u);
  }

  TypeAcademieDemo FAcademie;
};

// The base's own query of the teachers an inspector sees, which the server asks at her login and
// at each of her requests, gives DUPONT and not the history teacher.
TEST_F(AcademieDemo, TheInspectorSeesTheMathsTeacherAlone) {
  auto* requetes = FBase->Requetes<TRequetesInspecteur>();
  ASSERT_NE(requetes, nullptr);
  EXPECT_EQ(FAcademie.ProfesseurInspecte, FDupont);
  EXPECT_EQ(requetes->ProfesseursDInspecteur(FAcademie.Inspecteur), std::vector<uint32_t>{FDupont});
  const struct {
    uint32_t Professeur;
    bool Inspecte;
  } cas[] = {{FDupont, true}, {FAcademie.ProfesseurNonInspecte, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Professeur);
    EXPECT_EQ(requetes->EstProfesseurDInspecteur(c.Professeur, FAcademie.Inspecteur), c.Inspecte);
  }
}

// Her account is an inspector's, and the teacher she sees lets her read his homework book, the
// other not.
TEST_F(AcademieDemo, TheInspectorLogsInAsSuchAndReadsHerTeachersHomeworkBook) {
  const TypeInspecteurPedagogique& inspecteur =
      TableDeBase<TXiInspecteurPedagogique>(*FBase).Donnees(FAcademie.Inspecteur);
  EXPECT_EQ(
      TableDeBase<TXiAuthentifiant>(*FBase).Donnees(inspecteur.NumeroAuthentifiant).GenreConnexion,
      GConnex_Academie);
  const auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  EXPECT_TRUE(professeurs.ConsultationCDTAutorisee(FDupont));
  EXPECT_FALSE(professeurs.ConsultationCDTAutorisee(FAcademie.ProfesseurNonInspecte));
}

}  // namespace
}  // namespace calvane
