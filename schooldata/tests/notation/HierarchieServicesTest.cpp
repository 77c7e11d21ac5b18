/*
 * Checks how services find their parents, sub-services, group shares and attachments, and what a
 * service takes over from the others, such as volume, period settings or appraisal texts. The
 * shared test base supplies the tree: T with A and B under it, and a group service with one share
 * per class, one of which has a reading service below it. Tests change that tree through small
 * helpers, sometimes into loops, and then query the tables. The last tests cover yearly appraisals
 * and the head teacher's opinions, which do not use the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// The helpers that alter a service read the whole row, change one field and write the row back, so
// the other fields keep their values.
class HierarchieServices : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  TXiService& Services() { return Table<TXiService>(); }
  void Volume(uint32_t AService, double AHeures) {
    TypeService service = Services().Donnees(AService);
    service.VolumeHoraire = TypeDuree::Heures(AHeures);
    Services().Modifier(AService, service);
  }
  void Rattacher(uint32_t AService, uint32_t ARattachement) {
    TypeService service = Services().Donnees(AService);
    // Takes a row number like the other helpers, but the row refers to the attached service by
    // identifier.
    service.IdentServiceRattachement = Services().IdentDeNumero(ARattachement);
    Services().Modifier(AService, service);
  }
  // Pupil, class, first predefined period and rank 1 are fixed here and repeated in Texte. The two
  // must stay in step, or Texte would look under another key and miss the text.
  uint32_t Appreciation(uint32_t AService, const char* ATexte) {
    TypeAppreciation appreciation;
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = FPredefinies[0];
    appreciation.Rang = 1;
    appreciation.Intitule = ATexte;
    return Table<TXiAppreciation>().Creer(appreciation);
  }
  std::string Texte(uint32_t AService, bool AAvecSousServices = true) {
    return Table<TXiAppreciation>().TexteAppreciation(AService, FEleve3A, 1, F3A, FPredefinies[0],
                                                      AAvecSousServices);
  }
};

TEST_F(HierarchieServices, ATopServiceIsItsOwnParentAndNoSubServiceOfItself) {
  // A top service names itself as parent, so code that climbs the tree must stop there instead of
  // waiting for a parent of 0.
  EXPECT_EQ(Services().GetServicePere(FServiceT), FServiceT);
  EXPECT_FALSE(Services().EstUnSousService(FServiceT));
  EXPECT_TRUE(Services().EstUnSousService(FServiceA));
  // ListerSousServices leaves out A and B, which ListerServicesFils returns on the next line; the
  // two lists are not interchangeable.
  EXPECT_TRUE(Services().ListerSousServices(FServiceT).empty());
  EXPECT_EQ(Services().ListerServicesFils(FServiceT), (Numeros{FServiceA, FServiceB}));
  EXPECT_EQ(Services().ListerServicesFils(FServiceGroupe), (Numeros{FPart3A, FPart3B}));
  EXPECT_EQ(Services().ListerServicesFilsDuProfesseur(FServiceT, FCoB), (Numeros{FServiceB}));
  EXPECT_EQ(Services().NombreServicesDeSousMatiere(FServiceT), 2);
}

TEST_F(HierarchieServices, AscendantsClimbToTheTopService) {
  const struct {
    uint32_t Service;
    // Listed from the top down and without the service itself: the reading service gives the group
    // service first, then the share directly above it.
    Numeros Ascendants;
    uint32_t DeMatiere;
  } cas[] = {{FLecturePart3A, {FServiceGroupe, FPart3A}, FServiceGroupe},
             {FPart3B, {FServiceGroupe}, FServiceGroupe},
             {FServiceA, {FServiceT}, FServiceT},
             {FServiceT, {}, FServiceT},
             {0, {}, 0}};
  for (const auto& un : cas) {
    EXPECT_EQ(Services().ListerAscendants(un.Service), un.Ascendants) << un.Service;
    EXPECT_EQ(Services().GetServiceDeMatiere(un.Service), un.DeMatiere) << un.Service;
  }
  // A service is dropped when one of its ascendants is also in the list, even if the service
  // between them is not: the reading service goes when the group service is present, although the
  // share is absent. FPart3B stays in the first case because its group service is not listed. The
  // third case shows that the result need not keep the input order.
  const struct {
    Numeros Services;
    Numeros Racines;
  } racines[] = {{{FServiceA, FServiceT, FServiceB, FPart3B}, {FServiceT, FPart3B}},
                 {{FLecturePart3A, FServiceGroupe}, {FServiceGroupe}},
                 {{FLecturePart3A, FServiceA}, {FServiceA, FLecturePart3A}},
                 {{}, {}}};
  for (const auto& un : racines)
    EXPECT_EQ(Services().GarderServicesRacines(un.Services), un.Racines);
}

TEST_F(HierarchieServices, ATeachersServicesByClassSubjectAndGenre) {
  // The lists are computed while the array is built, and the loop only compares them. The flag has
  // a different effect in each query: for a teacher in a class, true brings in the group service
  // and drops the reading share; for a group and class, true adds the reading share.
  const struct {
    Numeros Liste;
    Numeros Attendue;
  } cas[] = {
      {Services().ListerServicesDuProfesseurDansClasse(FAutre, F3A, false),
       {FPart3A, FLecturePart3A}},
      {Services().ListerServicesDuProfesseurDansClasse(FAutre, F3A, true),
       {FServiceGroupe, FPart3A}},
      {Services().ListerServicesDeMatiereDuProfesseur(FCoA), {FServiceT}},
      {Services().ListerServicesDuProfesseurPourMatiere(FCoB, FGeometrie), {FServiceB}},
      {Services().ListerServicesDeLaSousMatiere(FAlgebre), {FServiceA}},
      {Services().ListerSousServicesDeClasseEtDeGroupe(), {FLecturePart3A}},
      {Services().ListerServicesDeMatiereDeClasse(F3A, false), {FServiceT}},
      {Services().ListerServicesDeGroupeEtClasse(FGroupe, F3A, true), {FPart3A, FLecturePart3A}},
      {Services().ListerServicesDeGroupeEtClasse(FGroupe, F3A, false), {FPart3A}}};
  // The cases have no names, so a failure prints the position in the array, counted from 0.
  for (size_t rang = 0; rang < std::size(cas); ++rang)
    EXPECT_EQ(cas[rang].Liste, cas[rang].Attendue) << rang;
  uint32_t trouve = 0;
  // The 0 is the group: the service looked for belongs to a class only.
  EXPECT_TRUE(Services().ChercherSousService(FAlgebre, F3A, 0, FCoA, trouve));
  EXPECT_EQ(trouve, FServiceA);
}

TEST_F(HierarchieServices, AGroupingIsAClassServicesOrItsSubjectServices) {
  TypeService service = Services().Donnees(FServiceT);
  // Set on T alone; A must report the same 2 and 3 through its parent.
  service.OrdreRegroupement = 2;
  service.OrdreDansRegroupement = 3;
  Services().Modifier(FServiceT, service);
  const struct {
    uint32_t Service;
    // True does not mean that an order has been set: the share in 3A answers true with both orders
    // at 0, while the group service and an unknown service answer false.
    bool Resultat;
    uint32_t Ordre;
    uint32_t OrdreDans;
  } cas[] = {{FServiceT, true, 2, 3},
             {FServiceA, true, 2, 3},
             {FServiceGroupe, false, 0, 0},
             {FPart3A, true, 0, 0},
             {999, false, 0, 0}};
  for (const auto& un : cas) {
    // Started at 9 so that a 0 has to be written by the call, including when it returns false.
    uint32_t ordre = 9, surMatiere = 9, ordreDans = 9;
    EXPECT_EQ(Services().GetRegroupement(un.Service, ordre, surMatiere, ordreDans), un.Resultat)
        << un.Service;
    EXPECT_EQ(ordre, un.Ordre) << un.Service;
    EXPECT_EQ(ordreDans, un.OrdreDans) << un.Service;
    EXPECT_EQ(surMatiere, 0u) << un.Service;
  }
}

TEST_F(HierarchieServices, AStoredLoopOfParentsEndsTheWalk) {
  // T under A under T: each service is met once.
  ChangerPere(FServiceT, FServiceA);
  // The walk from A reaches T, whose parent is A again, and stops there without listing the
  // starting service.
  EXPECT_EQ(Services().ListerAscendants(FServiceA), (Numeros{FServiceT}));
  EXPECT_EQ(Services().ListerAscendants(FServiceT), (Numeros{FServiceA}));
  // Each of the two has the other as an ascendant within the list, so both are dropped and no root
  // remains.
  EXPECT_EQ(Services().GarderServicesRacines({FServiceA, FServiceT}), Numeros{});
}

TEST_F(HierarchieServices, AShareTakesItsGroupServicesVolumeAndPeriodSettings) {
  // The share is given an hour count of its own, 1, to show that it is ignored: the share must
  // report the 3 of its group service.
  Volume(FServiceGroupe, 3);
  Volume(FPart3A, 1);
  const struct {
    uint32_t Service;
    double Heures;
  } cas[] = {{FPart3A, 3}, {FServiceGroupe, 3}, {FServiceT, 0}};
  for (const auto& un : cas) {
    TypeDuree duree;
    // True means that the service exists, not that it has a volume: T answers true with 0 hours.
    EXPECT_TRUE(Services().GetVolumeHoraire(un.Service, duree));
    EXPECT_DOUBLE_EQ(duree.EnUnites(24), un.Heures) << un.Service;
  }
  // A non-zero start shows that a failed lookup resets the duration to 0 instead of leaving the
  // caller's value.
  TypeDuree duree = TypeDuree::Heures(5);
  EXPECT_FALSE(Services().GetVolumeHoraire(999, duree));
  EXPECT_DOUBLE_EQ(duree.EnUnites(24), 0);

  // The setting is stored for the group service only, and the share finds it through that service.
  // The period must still match, so the second predefined period gives 0.
  auto& reglages = Table<TXiRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService reglage = reglages.NouvelArticle();
  reglage.NumeroService = FServiceGroupe;
  reglage.NumeroPeriodeNotation = FPredefinies[0];
  const uint32_t duGroupe = reglages.Creer(reglage);
  EXPECT_EQ(reglages.ChercherParPeriodeEtService(FPredefinies[0], FPart3A), duGroupe);
  EXPECT_EQ(reglages.ChercherParPeriodeEtService(FPredefinies[1], FPart3A), 0u);
}

TEST_F(HierarchieServices, CreditsAreWrittenWithTheDecimalSeparatorOnlyWhenNeeded) {
  // Amounts are in thousandths: 2500 is 2.5 and is written "2,5", while 3000 loses both its
  // decimals and the comma.
  const struct {
    int32_t Milliemes;
    const char* Texte;
  } cas[] = {{2500, "2,5"}, {3000, "3"}, {1250, "1,25"}, {0, "0"}};
  for (const auto& un : cas)
    EXPECT_EQ(TXiRelationPeriodeNotationService::TexteECTS(un.Milliemes), un.Texte);
}

TEST_F(HierarchieServices, AServiceNeedsATeacher) {
  TypeService service = Services().NouvelArticle();
  service.NumeroMatiere = FMaths;
  service.NumeroClasse = F3B;
  // The same row is accepted once a teacher is set, which shows that the missing teacher was the
  // only reason for the refusal.
  EXPECT_THROW(Services().Creer(service), EExceptionReferencementInvalide);
  service.NumeroProfesseur = FAutre;
  EXPECT_NE(Services().Creer(service), 0u);
}

TEST_F(HierarchieServices, AttachedServicesOfAGroupServiceAreThoseOfItsShares) {
  // The attachment is put on the share, not on the group service, which must nevertheless report
  // it. The other share has none and adds nothing to the list.
  Rattacher(FPart3A, FServiceT);
  Rattacher(FServiceA, FServiceB);
  const struct {
    uint32_t Service;
    Numeros Rattachements;
  } cas[] = {{FServiceGroupe, {FServiceT}},
             {FPart3A, {FServiceT}},
             {FServiceA, {FServiceB}},
             {FServiceT, {}}};
  for (const auto& un : cas) {
    EXPECT_EQ(Services().ListerServicesRattachement(un.Service), un.Rattachements) << un.Service;
    // The yes-or-no query must agree with the list, for the group service too.
    EXPECT_EQ(Services().AUnServiceRattachement(un.Service), !un.Rattachements.empty());
  }
}

// A sub-subject service's attachment is a fault the verifier repairs; until then its grades must
// not be taken a second time through the attachment by the averages and the grade pages.
TEST_F(HierarchieServices, OnlySubjectServicesAreAttachedToAService) {
  Rattacher(FPart3A, FServiceT);
  // The reading share gets the same link as the share above it, yet the list for T holds the
  // subject share alone.
  Rattacher(FLecturePart3A, FServiceT);
  EXPECT_EQ(Services().ListerServicesRattachesA(FServiceT), (Numeros{FPart3A}));
  EXPECT_TRUE(Services().ListerServicesRattachesA(FPart3B).empty());
}

TEST_F(HierarchieServices, ACoTaughtServiceJoinsItsSubServicesTexts) {
  const uint32_t propre = Appreciation(FServiceT, "T");
  Appreciation(FServiceA, "A");
  // The outer spaces are there to show that a sub-service's text is trimmed before it is joined.
  Appreciation(FServiceB, " B ");
  EXPECT_EQ(Texte(FServiceT), "T A B");
  EXPECT_EQ(Texte(FServiceT, false), "T");
  Table<TXiAppreciation>().Supprimer(propre);
  // Each sub-service's text is added with a space before it. With no text of T's own left, that
  // space remains at the start: "" then " A" then " B" gives " A B".
  EXPECT_EQ(Texte(FServiceT), " A B");
  EXPECT_EQ(Texte(FServiceT, false), "");
  EXPECT_EQ(Table<TXiAppreciation>()
                .ListerAppreciationsDeLaPeriodeEtDuService(FPredefinies[0], FServiceA)
                .size(),
            1u);
  EXPECT_TRUE(Table<TXiAppreciation>()
                  .ListerAppreciationsDeLaPeriodeEtDuService(FPredefinies[1], FServiceA)
                  .empty());
}

TEST_F(HierarchieServices, AStoredLoopOfSubServicesGivesEachTextOnce) {
  // A under B under A, both marked co-taught, so each asks for the other's text.
  for (uint32_t service : {FServiceA, FServiceB}) {
    TypeService ligne = Services().Donnees(service);
    ligne.EstEnCoEnseignement = true;
    Services().Modifier(service, ligne);
  }
  ChangerPere(FServiceA, FServiceB);
  ChangerPere(FServiceB, FServiceA);
  Appreciation(FServiceA, "A");
  Appreciation(FServiceB, "B");
  // The service asked for comes first, then the other one; the walk then meets the starting
  // service again and stops, so neither text is repeated.
  EXPECT_EQ(Texte(FServiceA), "A B");
  EXPECT_EQ(Texte(FServiceB), "B A");
  // A sub-subject service that is its own parent is among its sub-services,
  // beside A.
  ChangerPere(FServiceB, FServiceB);
  // Among its sub-services B now finds itself, already taken, and A, still under B. Its own text
  // must therefore not appear a second time.
  EXPECT_EQ(Texte(FServiceB), "B A");
}

TEST_F(HierarchieServices, AYearlyAppraisalIsFoundWhateverItsServiceOrWithoutOne) {
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = "Sciences";
  const uint32_t sciences = Table<TXiMetaMatiere>().Creer(meta);
  TypeNiveau ligneNiveau = Table<TXiNiveau>().NouvelArticle();
  ligneNiveau.Libelle = "3e";
  const uint32_t niveau = Table<TXiNiveau>().Creer(ligneNiveau);
  auto& annuelles = Table<TXiAppreciationAnnuelle>();
  TypeAppreciationAnnuelle annuelle;
  annuelle.NumeroEleve = FEleve3A;
  annuelle.NumeroNiveau = niveau;
  annuelle.NumeroMetaMatiere = sciences;
  annuelle.NumeroService = FServiceT;
  annuelle.Libelle = "Sérieux";
  const uint32_t duService = annuelles.Creer(annuelle);
  // The service is not part of this search. It is checked while a single row matches, since the
  // row added below has the same pupil, subject and level.
  EXPECT_EQ(annuelles.ChercherParEleveMetaMatiereEtNiveau(FEleve3A, sciences, niveau), duService);
  // Here the service is part of the key, and 0 means a row without service rather than any
  // service, so the row of T is not returned.
  EXPECT_EQ(annuelles.ChercherAppreciationAnnuelle(FEleve3A, niveau, sciences, 0), 0u);
  annuelle.NumeroService = 0;
  // Accepted beside the first row although pupil, level and subject are the same, because the
  // service differs.
  const uint32_t sansService = annuelles.Creer(annuelle);
  EXPECT_EQ(annuelles.ChercherAppreciationAnnuelle(FEleve3A, niveau, sciences, 0), sansService);
  EXPECT_EQ(annuelles.ListerParEleve(FEleve3A).size(), 2u);
  EXPECT_EQ(annuelles.ListerParNiveau(niveau).size(), 2u);
  EXPECT_TRUE(annuelles.ListerParMetaMatiere(sciences + 1).empty());
  EXPECT_EQ(annuelles.GetLibelle(duService), "Sérieux");
  EXPECT_EQ(annuelles.GetLibelle(999), "");
}

TEST_F(HierarchieServices, ThePredefinedHeadTeachersOpinionsByOrigin) {
  auto& avis = Table<TXiAvisChefDEtablissement>();
  // Indexed by origin. Slot 0 stays at 0, since the loop starts at origin 1.
  uint32_t predefinis[kNombreOriginesAvisChefDEtablissement] = {};
  for (int32_t origine = 1; origine < kNombreOriginesAvisChefDEtablissement; ++origine) {
    TypeAvisChefDEtablissement ligne;
    ligne.OrigineCreation = static_cast<TypeOrigineCreationAvisChefDEtablissement>(origine);
    ligne.Libelle = std::string(kLibellesAvisChefDEtablissement[origine]);
    ligne.Ordre = origine;
    predefinis[origine] = avis.Creer(ligne);
    // Registers the new row as a fixed opinion; it needs the row number, so it follows the
    // creation.
    avis.AjouterAvisFixe(predefinis[origine]);
  }
  // Origins outside the predefined ones, 0 and negative values included, give 0 instead of reading
  // past the index.
  const struct {
    int32_t Origine;
    uint32_t Avis;
  } cas[] = {{0, 0}, {7, 0}, {-1, 0}, {1, predefinis[1]}, {6, predefinis[6]}};
  for (const auto& un : cas) EXPECT_EQ(avis.AvisPredefini(un.Origine), un.Avis) << un.Origine;
  EXPECT_EQ(avis.GetLibelle(avis.AvisPredefini(1)), "Très favorable");

  TypeAvisChefDEtablissement libre;
  libre.Libelle = "Avis de l'équipe";
  // The origin is left at its default for both user opinions, so a second one with the same origin
  // is accepted.
  const uint32_t premier = avis.Creer(libre);
  libre.Libelle = "Autre avis";
  EXPECT_NE(avis.Creer(libre), 0u) << "opinions of users stay out of the origin index";
  TypeAvisChefDEtablissement doublon;
  // The label is new but the loop above has already created an opinion of this origin, so the
  // origin alone causes the refusal.
  doublon.OrigineCreation = OCACDE_Favorable;
  doublon.Libelle = "Favorable bis";
  EXPECT_ANY_THROW(avis.Creer(doublon));
  EXPECT_FALSE(avis.ModificationAutorisee(predefinis[1]));
  EXPECT_FALSE(avis.SuppressionAutorisee(predefinis[1]));
  // The protection covers the predefined opinions and not those added by users.
  EXPECT_TRUE(avis.SuppressionAutorisee(premier));
}

}  // namespace
}  // namespace calvane
