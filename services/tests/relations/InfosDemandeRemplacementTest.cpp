// The replacement requests of cancelled courses: the whole-row change that creates a missing
// row, the letter set over an array, and the table's own checks on a creation.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "services/relations/ServicesLiens.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Drives the replacement-request service against a base that already holds one cancelled course,
// one teacher and one letter, so that a test needs little more than a week to make a request.
// Calls go through FService, and what they stored is read back from the table behind Demandes, not
// taken from the service's answer alone. The base is built anew for each test, so requests are
// counted from zero.
class InfosDemandeRemplacement : public essai::TServicesDecritsEssai {
 protected:
  InfosDemandeRemplacement() {
    FService = Service<TServiceInfosDemandeRemplacement>();
    // The course and its cancellation share this one set of weeks, 3 to 6; the weeks the tests ask
    // for (3, 4 and 5) all fall inside it.
    TypeDomaine semaines;
    semaines.AjouterIntervalle(3, 6);
    const uint32_t cours = FEssai.NouveauCours(10, semaines);
    FAnnulation = FEssai.Table<TXiAnnulationCours>().Creer(
        TypeAnnulationCours{0, cours, cacManuelle, 0, semaines});
    FProfesseur = essai::NouveauProfesseurCours(FEssai);
    auto& lettres = FEssai.Table<TXiLettreEnvoyee>();
    TypeLettreEnvoyeeCP lettre = lettres.NouvelArticle();
    lettre.NomDestinataire = "M. Martin";
    FLettre = lettres.Creer(lettre);
  }

  TXiInfosDemandeRemplacement& Demandes() { return FEssai.Table<TXiInfosDemandeRemplacement>(); }
  // Asks for a request without exclusion and without letter. The number starts at 0, so a creation
  // that handed nothing back shows as 0 to the caller.
  uint32_t Demande(uint32_t ASemaine) {
    uint32_t numero = 0;
    FService->Creer(FAnnulation, ASemaine, FProfesseur, false, 0, numero);
    return numero;
  }

  TRef<TServiceInfosDemandeRemplacement> FService;
  uint32_t FAnnulation = 0, FProfesseur = 0, FLettre = 0;
};

TEST_F(InfosDemandeRemplacement, AWholeRowReplacesALiveRowAndCreatesAMissingOne) {
  TypeInfosDemandeRemplacement ligne{0, FAnnulation, 4, FProfesseur, true, FLettre};
  uint32_t cree = 0;
  // Number 0 names no live row, so this call goes down the creating path and returns the new
  // number in cree.
  FService->ModifierSinonCreerSurModele(0, ligne, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Demandes().Donnees(cree).SemaineRemplacement, 4u);
  EXPECT_TRUE(Demandes().Donnees(cree).EstProfesseurExclu);
  const uint32_t ident = Demandes().Donnees(cree).Ident;

  ligne.SemaineRemplacement = 5;
  // The model now carries an Ident other than the stored one, while its week changes from 4 to 5:
  // the week must be taken and the Ident ignored.
  ligne.Ident = ident + 1000;
  uint32_t rendu = 0;
  FService->ModifierSinonCreerSurModele(cree, ligne, rendu);
  EXPECT_EQ(rendu, cree);
  EXPECT_EQ(Demandes().NombreArticles(), 1);
  EXPECT_EQ(Demandes().Donnees(cree).SemaineRemplacement, 5u);
  EXPECT_EQ(Demandes().Donnees(cree).Ident, ident) << "the row keeps its Ident";
}

TEST_F(InfosDemandeRemplacement, TheLetterIsSetOnEachLiveRowAndAMissingOneIsReported) {
  const uint32_t semaine3 = Demande(3);
  const uint32_t semaine4 = Demande(4);
  // The number semaine4 stays in hand but its row is gone, so the array call meets one live row
  // and one dead one.
  FService->Supprimer(semaine4);
  const TRef<IResultat> resultat =
      FService->ModifierLettreEnvoyeeTableau({semaine3, semaine4}, FLettre, OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{semaine4});
  EXPECT_EQ(Demandes().Donnees(semaine3).NumeroLettreEnvoyee, FLettre);
  // The letter is an optional reference, and 0 takes it off the row.
  FService->ModifierLettreEnvoyee(semaine3, 0);
  EXPECT_EQ(Demandes().Donnees(semaine3).NumeroLettreEnvoyee, 0u);
  FService->ModifierEstProfesseurExclu(semaine3, true);
  EXPECT_TRUE(Demandes().Donnees(semaine3).EstProfesseurExclu);
}

TEST_F(InfosDemandeRemplacement, ACreationNamingAMissingTeacherOrLetterMakesNothing) {
  struct Cas {
    uint32_t Professeur;
    uint32_t Lettre;
  };
  // Each case breaks a single reference, the teacher in the first and the letter in the second, so
  // that a throw can be laid to that reference alone.
  for (const Cas& cas : {Cas{FProfesseur + 500, 0}, Cas{FProfesseur, FLettre + 500}}) {
    uint32_t numero = 0;
    EXPECT_ANY_THROW(FService->Creer(FAnnulation, 3, cas.Professeur, false, cas.Lettre, numero));
  }
  // Counted after both refusals, so a row left behind by either would show. The valid request that
  // follows uses the same cancellation and week.
  EXPECT_EQ(Demandes().NombreArticles(), 0);
  EXPECT_NE(Demande(3), 0u);
  EXPECT_EQ(
      Demandes().Donnees(Demandes().DemandesDAnnulation(FAnnulation).front()).NumeroProfesseur,
      FProfesseur);
}

}  // namespace
}  // namespace calvane
