// The booklet's correspondences: one is made only where the pupil's course of study has the
// teaching, he follows the service in the year and the service is graded in a period; the
// batch forms skip what exists or is refused; a teaching moved to another kind takes its
// correspondences along.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "services/notation/ImplServiceMrv_CorrespondanceLivretScolaire.h"
#include "services/notation/ImplServiceMrv_EnseignementLivretScolaire.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

class ServiceCorrespondanceLivretScolaireTest : public ::testing::Test,
                                                public essai::TBaseCompetencesElevesEssai {
 protected:
  // Builds the smallest setting in which a correspondence is accepted: a course of study with one
  // teaching, two pupils who follow it, and a period in which two services are graded. Rows are
  // created before those that refer to them, since each needs the other's number.
  ServiceCorrespondanceLivretScolaireTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceCorrespondanceLivretScolaire>(FListe, *FImage.Ruz,
                                                                          base);
    TServiceInvocable::CreerService<TServiceEnseignementLivretScolaire>(FListe, *FImage.Ruz, base);
    FService = Service<IServiceCorrespondanceLivretScolaire>();
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.LibelleCourt = filiere.LibelleLong = "1ST2S";
    FFiliere = Table<TXiFiliere>().Creer(filiere);
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = meta.LibelleLong = "MATHEMATIQUES";
    FMeta = Table<TXiMetaMatiere>().Creer(meta);
    TypeEnseignementLivretScolaire enseignement =
        Table<TXiEnseignementLivretScolaire>().NouvelArticle();
    enseignement.NumeroFiliere = FFiliere;
    enseignement.NumeroMetaMatiere = FMeta;
    // The course teaches the meta-subject as common teaching only, so a request for the same
    // meta-subject under another kind finds no teaching.
    enseignement.GenreEnseignement = EnsCommun;
    enseignement.RangAffichage = 1;
    FEnseignement = Table<TXiEnseignementLivretScolaire>().Creer(enseignement);
    for (const uint32_t eleve : {FEleve, FAutreEleve}) {
      TypeEleve ligne = Table<TXiEleve>().Donnees(eleve);
      ligne.NumeroFiliere = FFiliere;
      Table<TXiEleve>().Modifier(eleve, ligne);
    }
    // Maths and English are graded in the first term, Spanish in none.
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = "Trimestre 1";
    const uint32_t trimestre = Table<TXiPeriodeNotation>().Creer(periode);
    // The link between service and period is what makes a service count as graded. FEspagnol is
    // left out on purpose and serves as the refused service in the tests below.
    for (const uint32_t service : {FMaths, FAnglais}) {
      TypeRelationPeriodeNotationService lien =
          Table<TXiRelationPeriodeNotationService>().NouvelArticle();
      lien.NumeroService = service;
      lien.NumeroPeriodeNotation = trimestre;
      Table<TXiRelationPeriodeNotationService>().Creer(lien);
    }
  }
  // The number starts at 0 and stays 0 when the service declines to make the row, so callers read
  // 0 as "not made". A refusal raises no exception here.
  uint32_t Creer(uint32_t AService, uint32_t AEleve, TypeGenreEnseignement AGenre = EnsCommun) {
    uint32_t numero = 0;
    FService->Creer(FMeta, AGenre, AService, AEleve, numero);
    return numero;
  }
  // The pupil's services in the meta-subject's common teaching.
  std::vector<uint32_t> ServicesDe(uint32_t AEleve) {
    return Table<TXiCorrespondanceLivretScolaire>()
        .ServicesDeLEleve(FMeta, EnsCommun, AEleve)
        .Items();
  }

  TRef<IServiceCorrespondanceLivretScolaire> FService;
  uint32_t FFiliere = 0;
  uint32_t FMeta = 0;
  uint32_t FEnseignement = 0;
};

TEST_F(ServiceCorrespondanceLivretScolaireTest, OnlyAGradedServiceOfTheTeachingsPupilIsMapped) {
  const uint32_t autreClasse = FEssai.NouvelleClasse("3B");
  // A copy of the maths service that differs in its class alone. Its Ident is reset because the
  // row is created as a new one.
  TypeService ailleurs = Table<TXiService>().Donnees(FMaths);
  ailleurs.Ident = 0;
  ailleurs.NumeroClasse = autreClasse;
  const uint32_t serviceAilleurs = Table<TXiService>().Creer(ailleurs);
  // The pupil belongs to the class, so the missing course of study is the only reason to refuse
  // him.
  const uint32_t sansFiliere = FEssai.NouvelEleve("PETIT");
  FEssai.Membre(sansFiliere, TypeGenreRessource::Classe, FClasse);
  // The first case meets all the conditions and each of the others breaks one. English, for
  // instance, is graded, so its request fails on the kind alone.
  const struct {
    const char* Cas;
    uint32_t Service;
    uint32_t Eleve;
    TypeGenreEnseignement Genre;
    bool Cree;
  } cas[] = {
      {"graded service of his class", FMaths, FEleve, EnsCommun, true},
      {"a kind his course does not teach", FAnglais, FEleve, EnsSpecialite, false},
      {"pupil without course of study", FMaths, sansFiliere, EnsCommun, false},
      {"service graded in no period", FEspagnol, FEleve, EnsCommun, false},
      {"service of another class", serviceAilleurs, FEleve, EnsCommun, false},
      {"missing pupil", FMaths, 999, EnsCommun, false},
  };
  for (const auto& un : cas) {
    // The count is taken again for each case because an accepted one leaves its row behind. Number
    // and count are both checked: a refusal must neither return a number nor leave a row.
    const uint32_t avant = Table<TXiCorrespondanceLivretScolaire>().NombreArticles();
    const uint32_t numero = Creer(un.Service, un.Eleve, un.Genre);
    EXPECT_EQ(numero != 0, un.Cree) << un.Cas;
    EXPECT_EQ(Table<TXiCorrespondanceLivretScolaire>().NombreArticles(), avant + (un.Cree ? 1 : 0))
        << un.Cas;
  }
}

TEST_F(ServiceCorrespondanceLivretScolaireTest, CreerSupprimerReplacesTheMappingsOfItsPupils) {
  Creer(FMaths, FEleve);
  Creer(FMaths, FAutreEleve);
  // Maths goes for the first pupil only; English and Spanish are offered, Spanish is refused.
  FService->CreerSupprimer({FMaths}, FMeta, EnsCommun, {FEspagnol, FAnglais, FAnglais}, {FEleve});
  // English was offered twice and is there once. Spanish, refused first in the list, did not stop
  // the services after it.
  EXPECT_EQ(ServicesDe(FEleve), std::vector<uint32_t>{FAnglais});
  // The maths correspondence of the pupil who was not named is untouched, although the deletion
  // named the same service.
  EXPECT_EQ(ServicesDe(FAutreEleve), std::vector<uint32_t>{FMaths});
  // What stays after the deletions is not made twice.
  FService->CreerSupprimer({}, FMeta, EnsCommun, {FAnglais}, {FEleve, FAutreEleve});
  EXPECT_EQ(ServicesDe(FEleve), std::vector<uint32_t>{FAnglais});
  // This pupil had maths and gains English beside it, whereas the first one already had English
  // and gets no second row.
  EXPECT_EQ(ServicesDe(FAutreEleve), (std::vector<uint32_t>{FAnglais, FMaths}));
}

TEST_F(ServiceCorrespondanceLivretScolaireTest, AKindChangeSkipsMissingRowsAndFollowsAMove) {
  const uint32_t correspondance = Creer(FMaths, FEleve);
  ASSERT_NE(correspondance, 0u);
  // A number without a row is passed over silently: an exception here would end the test.
  FService->ModifierGenreEnseignement(999, EnsFacultatif);
  // The kind is changed although the course teaches the meta-subject as common teaching only, so
  // this call does not apply the condition that creation does.
  FService->ModifierGenreEnseignement(correspondance, EnsFacultatif);
  EXPECT_EQ(Table<TXiCorrespondanceLivretScolaire>().Donnees(correspondance).GenreEnseignement,
            EnsFacultatif);
  // The correspondence goes back to the common kind because the teaching moved below is a common
  // one. Left as optional, it would not belong to that teaching.
  FService->ModifierGenreEnseignement(correspondance, EnsCommun);

  // The teaching moved to the specialities takes the pupil's correspondence along.
  Service<IServiceEnseignementLivretScolaire>()->DeplacerVersGenreEnseignementEtRangAffichage(
      FEnseignement, EnsSpecialite, 1);
  EXPECT_EQ(Table<TXiCorrespondanceLivretScolaire>().Donnees(correspondance).GenreEnseignement,
            EnsSpecialite);
}

TEST_F(ServiceCorrespondanceLivretScolaireTest, AClassGetsItsPupilsMissingMappings) {
  // The class-wide call names a meta-subject and no service. The three services are tied to it
  // through their subjects, so that they can be found from there.
  for (const uint32_t service : {FMaths, FAnglais, FEspagnol}) {
    TypeService ligne = Table<TXiService>().Donnees(service);
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(ligne.NumeroMatiere);
    matiere.NumeroMetaMatiere = FMeta;
    Table<TXiMatiere>().Modifier(ligne.NumeroMatiere, matiere);
  }
  // One correspondence exists beforehand, so the call has to complete the first pupil with English
  // and give the second both services.
  Creer(FMaths, FEleve);
  FService->CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(FFiliere, FClasse, {FMeta});
  // Spanish is graded in no period: neither pupil gets it.
  EXPECT_EQ(ServicesDe(FEleve), (std::vector<uint32_t>{FAnglais, FMaths}));
  EXPECT_EQ(ServicesDe(FAutreEleve), (std::vector<uint32_t>{FAnglais, FMaths}));
  // The same call is repeated on a class that is already complete, and the number of rows must not
  // move.
  const uint32_t total = Table<TXiCorrespondanceLivretScolaire>().NombreArticles();
  FService->CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(FFiliere, FClasse, {FMeta});
  EXPECT_EQ(Table<TXiCorrespondanceLivretScolaire>().NombreArticles(), total);
}

}  // namespace
}  // namespace calvane
