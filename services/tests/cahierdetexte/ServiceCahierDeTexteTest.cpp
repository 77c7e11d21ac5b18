// The homework-book entries: one entry per course and first week, the copy onto a week that
// has an entry, the visas it carries over, detachment from a course and attachment again.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"

namespace calvane {
namespace {

using essai::Semaine;
using essai::SemainesBaseXiMrv;
using ListeVisas = std::vector<std::pair<int, uint32_t>>;

class ServiceCahierDeTexte : public testing::Test, public essai::TBaseCahierDeTexteEssai {
 protected:
  TXiCahierDeTexte& Cahiers() { return Table<TXiCahierDeTexte>(); }
  TXiDetachementCDT& Detachements() { return Table<TXiDetachementCDT>(); }
  TXiRelationDetachementCDTRessource& Ressources() {
    return Table<TXiRelationDetachementCDTRessource>();
  }
  std::vector<uint32_t> Detacher(uint32_t ACours, const TypeDomaine& ADomaine) {
    std::vector<uint32_t> detaches;
    FCahiers->DetacherCDTsDuCours(ACours, ADomaine, detaches);
    return detaches;
  }
};

TEST_F(ServiceCahierDeTexte, ASecondEntryForTheSameCourseAndFirstWeekIsRefused) {
  Cahier(FCours, 3);
  uint32_t second = 0;
  try {
    FCahiers->Creer(FCours, SemainesBaseXiMrv(3, 4), second);
    FAIL() << "created twice";
  } catch (EResultat& e) {
    const auto* resultat = dynamic_cast<TResultatBaseCreationImpossible*>(e.GetResultat().get());
    ASSERT_NE(resultat, nullptr);
    EXPECT_EQ(const_cast<TResultatBaseCreationImpossible*>(resultat)->GetMessage(),
              "Cet article existe déjà");
  }
  EXPECT_EQ(Cahiers().CahiersDeCours(FCours).size(), 1u);
  EXPECT_NE(Cahier(FCours, 4), 0u) << "another first week";
  // Entries without course are never refused.
  TypeCahierDeTexte sansCours;
  sansCours.Domaine = Semaine(3);
  uint32_t premier = 0, deuxieme = 0;
  FCahiers->CreerSurModele(sansCours, premier);
  FCahiers->CreerSurModele(sansCours, deuxieme);
  EXPECT_NE(premier, deuxieme);
}

TEST_F(ServiceCahierDeTexte, ACopyOntoAWeekWithAnEntryAddsToItAndLeavesTheSourceAlone) {
  const uint32_t source = Cahier(FCours, 3);
  Contenu(source, "Théorème");
  Travail(source, "Exercice 1");
  Visa(source, GIA_Inspecteur, FInspecteur);
  const uint32_t destination = Cahier(FCours, 4);
  Contenu(destination, "Rappel");
  uint32_t copie = 0;
  FCahiers->CopierSurCoursEtDomaine(source, FCours, Semaine(4), true, false, false, copie);
  EXPECT_EQ(copie, destination);
  EXPECT_EQ(Titres(destination), (std::vector<std::string>{"Rappel", "Théorème"}));
  EXPECT_EQ(Libelles(destination), std::vector<std::string>{"Exercice 1"});
  EXPECT_EQ(VisasDe(destination), (ListeVisas{{GIA_Inspecteur, FInspecteur}}));
  EXPECT_EQ(Titres(source), std::vector<std::string>{"Théorème"});
  EXPECT_EQ(Libelles(source), std::vector<std::string>{"Exercice 1"});
  EXPECT_EQ(VisasDe(source), (ListeVisas{{GIA_Inspecteur, FInspecteur}}));
  // A week without entry gets a new one.
  FCahiers->CopierSurCoursEtDomaine(source, FCours, Semaine(5), false, false, false, copie);
  EXPECT_EQ(copie, Cahiers().CahierDeCoursEtSemaine(FCours, 5));
  EXPECT_TRUE(VisasDe(copie).empty());
}

TEST_F(ServiceCahierDeTexte, APublishedSourcePublishesTheDestinationNeverTheOtherWay) {
  const struct {
    bool Source, Destination, Attendu;
  } cas[] = {{true, false, true}, {false, true, true}, {false, false, false}, {true, true, true}};
  int32_t semaine = 3;
  for (const auto& c : cas) {
    SCOPED_TRACE(semaine);
    const uint32_t source = Cahier(FCours, semaine);
    const uint32_t destination = Cahier(FCours, semaine + 1);
    FCahiers->ModifierPublication(source, c.Source);
    FCahiers->ModifierPublication(destination, c.Destination);
    uint32_t copie = 0;
    FCahiers->CopierSurCoursEtDomaine(source, FCours, Semaine(semaine + 1), false, false, false,
                                      copie);
    EXPECT_EQ(Cahiers().Donnees(destination).Publie, c.Attendu);
    EXPECT_EQ(Cahiers().Donnees(source).Publie, c.Source);
    semaine += 2;
  }
}

TEST_F(ServiceCahierDeTexte, VisasCarryAtMostOneNonInspectorAndNeverAnAuthorTwice) {
  const ListeVisas administration{{GIA_Administratif, 0}};
  const ListeVisas inspecteur{{GIA_Inspecteur, FInspecteur}};
  const ListeVisas professeur{{GIA_Professeur, FDupont}};
  const struct {
    const char* Nom;
    ListeVisas Source, Destination, Attendu;
  } cas[] = {
      {"inspector beside administration",
       inspecteur,
       administration,
       {{GIA_Administratif, 0}, {GIA_Inspecteur, FInspecteur}}},
      {"second non-inspector", professeur, administration, administration},
      {"same author", professeur, professeur, professeur},
      {"same inspector", inspecteur, inspecteur, inspecteur},
      {"first of two non-inspectors",
       {{GIA_Administratif, 0}, {GIA_Professeur, FDupont}},
       {},
       administration},
  };
  int32_t semaine = 3;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t source = Cahier(FCours, semaine);
    const uint32_t destination = Cahier(FCours, semaine + 1);
    for (const auto& [genre, individu] : c.Source)
      Visa(source, static_cast<TypeGenreIndividuAuteur>(genre), individu);
    for (const auto& [genre, individu] : c.Destination)
      Visa(destination, static_cast<TypeGenreIndividuAuteur>(genre), individu);
    uint32_t copie = 0;
    FCahiers->CopierSurCoursEtDomaine(source, FCours, Semaine(semaine + 1), true, false, false,
                                      copie);
    EXPECT_EQ(VisasDe(destination), c.Attendu);
    semaine += 2;
  }
}

TEST_F(ServiceCahierDeTexte, AMergeDeletesTheSourceAfterCopying) {
  const uint32_t source = Cahier(FCours, 3);
  Travail(source, "Lire le chapitre");
  const uint32_t destination = Cahier(FCours, 4);
  FCahiers->Fusionner(source, destination, true, false, true);
  EXPECT_FALSE(Cahiers().ArticleExiste(source));
  EXPECT_EQ(Libelles(destination), std::vector<std::string>{"Lire le chapitre"});
  EXPECT_EQ(Table<TXiTravailAFaire>().NombreArticles(), 1u) << "the source's homework went too";
}

TEST_F(ServiceCahierDeTexte, NoEntryInTheWeeksMakesNoDetachment) {
  Cahier(FCours, 3);
  EXPECT_TRUE(Detacher(FCours, Semaine(7)).empty());
  EXPECT_EQ(Detachements().NombreArticles(), 0u);
  EXPECT_EQ(Cahiers().NumeroCours(Cahiers().CahierDeCoursEtSemaine(FCours, 3)), FCours);
}

TEST_F(ServiceCahierDeTexte, AFatherCourseDetachesItsChildrensEntriesOneDetachmentPerCourse) {
  const uint32_t groupe = Cahier(FFilsGroupe, 3);
  const uint32_t partie = Cahier(FFilsPartie, 3);
  const uint32_t ailleurs = Cahier(FFilsPartie, 9);
  EXPECT_EQ(Detacher(FPere, SemainesBaseXiMrv(2, 4)), (std::vector<uint32_t>{groupe, partie}));
  EXPECT_EQ(Detachements().NombreArticles(), 2u);
  for (const uint32_t cahier : {groupe, partie}) {
    EXPECT_TRUE(Cahiers().EstDetache(cahier));
    EXPECT_EQ(Cahiers().NumeroCours(cahier), 0u);
  }
  const uint32_t detachementGroupe = Cahiers().NumeroDetachementCDT(groupe);
  EXPECT_NE(detachementGroupe, Cahiers().NumeroDetachementCDT(partie));
  EXPECT_EQ(Ressources()
                .RessourcesDeDetachementDeGenre(detachementGroupe, Groupe, TypeDomaine::Plein())
                .Items(),
            std::vector<uint32_t>{FGroupe});
  EXPECT_EQ(Detachements().Donnees(detachementGroupe).Place, essai::kLundiBaseXiMrv + 10)
      << "a child sits at its father's place";
  EXPECT_FALSE(Cahiers().EstDetache(ailleurs));
}

TEST_F(ServiceCahierDeTexte, ADetachmentRemembersTheLinksOfItsWeeksOrOfTheWholeYear) {
  const struct {
    int32_t Semaine;
    TypeDomaine Domaine;
  } cas[] = {{3, Semaine(3)}, {40, SemainesBaseXiMrv(1, 30)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Semaine);
    const uint32_t cahier = Cahier(FCours, c.Semaine);
    ASSERT_EQ(Detacher(FCours, Semaine(c.Semaine)), std::vector<uint32_t>{cahier});
    const uint32_t detachement = Cahiers().NumeroDetachementCDT(cahier);
    const std::vector<uint32_t> liens = Ressources().RelationsDeDetachement(detachement);
    ASSERT_EQ(liens.size(), 3u);
    for (const uint32_t lien : liens)
      EXPECT_EQ(Ressources().Donnees(lien).DomaineRelation, c.Domaine);
    EXPECT_EQ(Detachements().Donnees(detachement).DomaineDetachement, c.Domaine);
  }
}

TEST_F(ServiceCahierDeTexte, ARoomsDeletionOnlyRemovesItsLinks) {
  const uint32_t cahier = Cahier(FCours, 3);
  Travail(cahier, "Exercice 2");
  Detacher(FCours, Semaine(3));
  const uint32_t detachement = Cahiers().NumeroDetachementCDT(cahier);
  FCahiers->MAJDetachementSurSuppressionRessource(Salle, FB12);
  const TypeEnsemblesRessources restantes =
      Ressources().RessourcesDeDetachementParGenre(detachement, TypeDomaine::Plein());
  EXPECT_EQ(restantes[Salle].Count(), 0);
  EXPECT_EQ(restantes[Professeur].Items(), std::vector<uint32_t>{FDupont});
  EXPECT_EQ(restantes[TypeGenreRessource::Classe].Items(), std::vector<uint32_t>{F4A});
  EXPECT_TRUE(Cahiers().EstDetache(cahier));
  EXPECT_EQ(Libelles(cahier), std::vector<std::string>{"Exercice 2"});
}

TEST_F(ServiceCahierDeTexte, ATeachersDeletionTakesTheEntriesLeftWithoutTeacher) {
  const uint32_t cahier = Cahier(FCours, 3);
  Detacher(FCours, Semaine(3));
  FCahiers->MAJDetachementSurSuppressionRessource(Professeur, FDupont);
  EXPECT_FALSE(Cahiers().ArticleExiste(cahier));
  EXPECT_EQ(Detachements().NombreArticles(), 0u);
  EXPECT_EQ(Ressources().NombreArticles(), 0u);
}

TEST_F(ServiceCahierDeTexte, AttachingADetachmentsOnlyEntryTakesTheDetachmentAway) {
  const uint32_t cahier = Cahier(FCours, 6);
  Detacher(FCours, Semaine(6));
  ASSERT_EQ(Detachements().NombreArticles(), 1u);
  FCahiers->RattacherAuCoursEtSemaine(cahier, FCours, 6, false);
  EXPECT_EQ(Cahiers().NumeroCours(cahier), FCours);
  EXPECT_EQ(Cahiers().NumeroDetachementCDT(cahier), 0u);
  EXPECT_EQ(Detachements().NombreArticles(), 0u);
  EXPECT_EQ(Ressources().NombreArticles(), 0u);
}

TEST_F(ServiceCahierDeTexte, AttachingOntoAWeekWithAnEntryMergesIntoIt) {
  const uint32_t detache = Cahier(FCours, 6);
  Travail(detache, "Réviser");
  Detacher(FCours, Semaine(6));
  const uint32_t present = Cahier(FCours, 6);
  FCahiers->RattacherAuCoursEtSemaine(detache, FCours, 6, false);
  EXPECT_FALSE(Cahiers().ArticleExiste(detache));
  EXPECT_EQ(Libelles(present), std::vector<std::string>{"Réviser"});
  EXPECT_EQ(Detachements().NombreArticles(), 0u);
}

TEST_F(ServiceCahierDeTexte, AttachingDoesNothingWithoutDetachmentOrOntoALockedVisaedEntry) {
  const uint32_t attache = Cahier(FCours, 3);
  FCahiers->RattacherAuCoursEtSemaine(attache, FCours, 4, false);
  EXPECT_EQ(Cahiers().Semaine(attache), 3) << "no detachment, nothing changes";

  const uint32_t detache = Cahier(FCours, 6);
  Detacher(FCours, Semaine(6));
  const uint32_t vise = Cahier(FCours, 6);
  Visa(vise, GIA_Inspecteur, FInspecteur);
  ParametresDeBase<TParametresConfiguration>(*FEssai.FBase).SetVerrouillerCDTVises(true);
  FCahiers->RattacherAuCoursEtSemaine(detache, FCours, 6, false);
  EXPECT_TRUE(Cahiers().EstDetache(detache));
  ParametresDeBase<TParametresConfiguration>(*FEssai.FBase).SetVerrouillerCDTVises(false);
  FCahiers->RattacherAuCoursEtSemaine(detache, FCours, 6, false);
  EXPECT_FALSE(Cahiers().ArticleExiste(detache)) << "merged once the lock is off";
}

TEST_F(ServiceCahierDeTexte, APartialTemporaryDetachmentMakesACopyWithoutCourse) {
  TypeCahierDeTexte deuxSemaines;
  deuxSemaines.NumeroCours = FCours;
  deuxSemaines.Domaine = SemainesBaseXiMrv(3, 4);
  uint32_t cahier = 0;
  FCahiers->CreerSurModele(deuxSemaines, cahier);
  const uint32_t travail = Travail(cahier, "Exercice 3", 5);
  uint32_t lienEleve = 0;
  FEleves->Creer(FMartin, travail, 0, lienEleve);
  Visa(cahier, GIA_Professeur, FDupont);
  uint32_t copie = 0;
  FCahiers->DetacherCoursTemporairement(cahier, Semaine(4), copie);
  ASSERT_NE(copie, cahier);
  EXPECT_EQ(Cahiers().NumeroCours(copie), 0u);
  EXPECT_EQ(Cahiers().Donnees(copie).Domaine, Semaine(4));
  EXPECT_EQ(VisasDe(copie), (ListeVisas{{GIA_Professeur, FDupont}}));
  const std::vector<uint32_t> travaux =
      Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(copie, tGECDT_TravailAFaire);
  ASSERT_EQ(travaux.size(), 1u);
  EXPECT_EQ(Table<TXiTravailAFaire>().Date(travaux[0]), essai::LundiBaseXiMrv(5));
  EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().ElevesDeTravailAFaire(travaux[0]),
            std::vector<uint32_t>{FMartin});
  EXPECT_EQ(Cahiers().NumeroCours(cahier), FCours);

  uint32_t meme = 0;
  FCahiers->DetacherCoursTemporairement(cahier, SemainesBaseXiMrv(1, 10), meme);
  EXPECT_EQ(meme, cahier);
  EXPECT_EQ(Cahiers().NumeroCours(cahier), 0u);
}

TEST_F(ServiceCahierDeTexte, ADeletionTakesElementsVisasAndTheLastDetachment) {
  const uint32_t cahier = Cahier(FCours, 3);
  Contenu(cahier, "Cours");
  Travail(cahier, "Exercice");
  Visa(cahier, GIA_Administratif, 0);
  Detacher(FCours, Semaine(3));
  FCahiers->Supprimer(cahier, false);
  EXPECT_EQ(Table<TXiContenuDeCours>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiTravailAFaire>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiRelationCahierDeTexteElement>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiVisaCahierDeTexte>().NombreArticles(), 0u);
  EXPECT_EQ(Detachements().NombreArticles(), 0u);
  EXPECT_EQ(Ressources().NombreArticles(), 0u);
}

TEST_F(ServiceCahierDeTexte, AShiftedFirstMondayMovesTheEntryOrDeletesIt) {
  const struct {
    int32_t Decalage;
    bool Garde;
  } cas[] = {{1, true}, {-3, false}, {40, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Decalage);
    const uint32_t cahier = Cahier(FCours, 3);
    FCahiers->ModifierDomaineSurModificationPremierLundi(cahier, c.Decalage,
                                                         SemainesBaseXiMrv(1, 44));
    EXPECT_EQ(Cahiers().ArticleExiste(cahier), c.Garde);
    if (c.Garde) {
      EXPECT_EQ(Cahiers().Semaine(cahier), 3 + c.Decalage);
      FCahiers->Supprimer(cahier, false);
    }
  }
}

// The roll-call weeks of a detachment go over to the course in the weeks where it is held:
// neither a week cancelled for a bank holiday nor one before the week asked for.
TEST_F(ServiceCahierDeTexte, CarriedRollCallWeeksSkipTheCoursesBankHolidays) {
  TypeDetachementCDT ligne = Detachements().NouvelArticle();
  ligne.DomaineAppel = SemainesBaseXiMrv(2, 6);
  ligne.DomaineAppelSaisieProf = SemainesBaseXiMrv(5, 6);
  ligne.NumeroMatiere = FMaths;
  const uint32_t detachement = Detachements().Creer(ligne);
  Table<TXiJourFerie>().Creer(
      TypeJourFerie{0, essai::LundiBaseXiMrv(4), essai::LundiBaseXiMrv(4), "Lundi de Pâques"});
  Table<TXiAnnulationCours>().Creer(TypeAnnulationCours{0, FCours, cacManuelle, 0, Semaine(6)});
  FCahiers->ReporterSemaineAppelDansDomaineAppelCours(detachement, 3, FCours, true);
  const TypeCours& cours = Table<TXiCours>().Donnees(FCours);
  TypeDomaine attendues = SemainesBaseXiMrv(3, 6);
  attendues.EnleverDomaine(Semaine(4));
  EXPECT_EQ(cours.DomaineAppel, attendues) << "a course cancelled by hand still takes the roll";
  EXPECT_EQ(cours.DomaineAppelSaisieProf, SemainesBaseXiMrv(5, 6));
}

}  // namespace
}  // namespace calvane
