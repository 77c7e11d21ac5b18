// Latenesses take their reason's templates and a follow-up row, toggle for several pupils at
// one place, accept the parents' reason only while it is not yet known, and go after a year.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"

namespace calvane {
namespace {

// Exercises the lateness service against a small school with three pupils who differ only in how
// their parents can be reached. The constructor builds the SMS template, then the reasons that
// carry it, then the responsibles, because each step uses numbers made by the one before. Tests
// act through the service and read the outcome in the lateness and follow-up tables. The service
// takes its date from a field of the fixture, so a test can move to another day.
class ServiceRetard : public testing::Test {
 protected:
  ServiceRetard() {
    FService = TServiceInvocable::CreerService<TServiceRetard>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                               FEcole.Base());
    // The lambda reads FAujourdhui at each call, so a test that assigns the field later changes
    // the day the service sees.
    FService->SetMaintenant([this] { return FAujourdhui; });
    TypeSMSTypeCP sms = FEcole.FEssai.Table<TXiSMSType>().NouvelArticle();
    sms.Libelle = "Retard";
    FSMS = FEcole.FEssai.Table<TXiSMSType>().Creer(sms);
    auto& motifs = FEcole.FEssai.Table<TXiMotifRetard>();
    TypeMotifRetard inconnu = motifs.NouvelArticle();
    inconnu.Libelle = "Motif non encore connu";
    inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
    FInconnu = motifs.Creer(inconnu);
    // FSMS must be set by now: Motif copies it into each reason it makes, and the two reasons
    // differ in having a letter template or not.
    FMotif = Motif("Réveil", true);
    FSansLettre = Motif("Bus", false);
    FTom = FEcole.Eleve("Tom");
    FZoe = FEcole.Eleve("Zoé");
    // Léa's parent takes SMS and Tom's refuses them; Zoé gets no responsible at all, which gives
    // the three cases of reachability.
    Responsable(FLea, true);
    Responsable(FTom, false);
  }
  uint32_t Motif(const std::string& ALibelle, bool AAvecLettre) {
    auto& motifs = FEcole.FEssai.Table<TXiMotifRetard>();
    TypeMotifRetard motif = motifs.NouvelArticle();
    motif.Libelle = ALibelle;
    motif.NumeroSMSType = FSMS;
    if (AAvecLettre) {
      TypeLettreTypeCP lettre = FEcole.FEssai.Table<TXiLettreType>().NouvelArticle();
      lettre.Libelle = "Lettre " + ALibelle;
      auto& fichiers = FEcole.FEssai.Table<TXiFichierExterne>();
      // The letter template refers to an external file row, so that row is created first to have a
      // number to store.
      lettre.NumeroFichierExterne = fichiers.Creer(fichiers.NouvelArticle());
      motif.NumeroLettreType = FEcole.FEssai.Table<TXiLettreType>().Creer(lettre);
    }
    return motifs.Creer(motif);
  }
  // A responsible who gets the pupil's news, with a mobile, taking SMS or not.
  void Responsable(uint32_t AEleve, bool AAccepteSMS) {
    TypeCoordonnees coordonnees = FEcole.FEssai.Table<TXiCoordonnees>().NouvelArticle();
    coordonnees.TelephonePortable.Numero = "0600000001";
    coordonnees.SMSAutorise = AAccepteSMS;
    TypeResponsable responsable = FEcole.FEssai.Table<TXiResponsable>().NouvelArticle();
    responsable.Nom = "Parent" + std::to_string(AEleve);
    responsable.NumeroAuthentifiant = FEcole.FEssai.FCompte;
    responsable.NumeroAuthentifiantENT = FEcole.FEssai.FCompte;
    responsable.NumeroCoordonnees = FEcole.FEssai.Table<TXiCoordonnees>().Creer(coordonnees);
    TypeRelationEleveResponsable relation =
        FEcole.FEssai.Table<TXiRelationEleveResponsable>().NouvelArticle();
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = FEcole.FEssai.Table<TXiResponsable>().Creer(responsable);
    relation.DestinataireInfosEleve = true;
    FEcole.FEssai.Table<TXiRelationEleveResponsable>().Creer(relation);
  }
  TXiRetard& Retards() { return FEcole.FEssai.Table<TXiRetard>(); }
  // A place of 0 stands for FPlace, so this helper cannot ask for place 0 itself.
  uint32_t Creer(uint32_t AEleve, uint32_t AMotif, uint32_t APlace = 0) {
    uint32_t numero = 0;
    FService->Creer(AEleve, APlace ? APlace : FPlace, AMotif, 10, FEcole.FProfesseur, numero);
    return numero;
  }
  // (reason, duration) of each pupil's lateness at the place; (0, 0) for none.
  std::vector<std::pair<uint32_t, uint32_t>> ALaPlace() {
    std::vector<std::pair<uint32_t, uint32_t>> etats;
    // The order Léa, Tom, Zoé is fixed, and the expected lists in the grid test are written in it.
    for (const uint32_t eleve : {FLea, FTom, FZoe}) {
      const uint32_t retard = Retards().RetardDEleveALaPlace(eleve, FPlace);
      etats.emplace_back(retard ? Retards().Donnees(retard).NumeroMotif : 0,
                         retard ? Retards().Donnees(retard).Duree : 0);
    }
    return etats;
  }

  essai::TEcoleVieScolaireEssai FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FTom = 0, FZoe = 0;
  uint32_t FSMS = 0, FInconnu = 0, FMotif = 0, FSansLettre = 0;
  uint32_t FPlace = FEcole.Place(6, essai::Lundi, 1);
  TDateTime FAujourdhui = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi);
  TRef<TServiceRetard> FService;
};

TEST_F(ServiceRetard, ANewLatenessTakesItsReasonsTemplates) {
  const struct {
    const char* Cas;
    uint32_t Eleve;
    uint32_t Motif;
    bool Lettre;
    bool SMS;
    TDateTime Echeance;
  } cas[] = {
      {"letter template", FLea, FMotif, true, true, 1.0},
      {"no letter template", FLea, FSansLettre, false, true, 0},
      {"no responsible taking SMS", FTom, FMotif, true, false, 1.0},
      {"no responsible at all", FZoe, FMotif, true, false, 1.0},
  };
  uint32_t place = FPlace;
  for (const auto& c : cas) {
    // Stepping the place before each creation gives every case its own, from FPlace + 1 on, so
    // Léa's two latenesses do not meet at one place.
    const TypeRetard retard = Retards().Donnees(Creer(c.Eleve, c.Motif, ++place));
    EXPECT_EQ(retard.NumeroLettreType != 0, c.Lettre) << c.Cas;
    EXPECT_EQ(retard.NumeroSMSType, c.SMS ? FSMS : 0) << c.Cas;
    // The due date goes with the letter and not with the SMS: Tom has a letter without SMS and
    // gets 1.0, while Léa's reason without letter gives 0 although an SMS template is set.
    EXPECT_EQ(retard.DateEcheance, c.Echeance) << c.Cas;
    EXPECT_EQ(retard.NumeroPunition, 0u) << c.Cas;
  }
}

TEST_F(ServiceRetard, AChangeOfReasonKeepsTheSMSTemplateOfAnUnreachablePupil) {
  TypeSMSTypeCP autre = FEcole.FEssai.Table<TXiSMSType>().NouvelArticle();
  autre.Libelle = "Autre";
  const uint32_t numeroAutre = FEcole.FEssai.Table<TXiSMSType>().Creer(autre);
  const uint32_t tom = Creer(FTom, FMotif), lea = Creer(FLea, FSansLettre);
  // Gives Tom a template other than his reason's, so that the change of reason below would show if
  // it overwrote it.
  FService->ModifierSMSType(tom, numeroAutre);
  FService->ModifierMotifRetard(tom, FSansLettre);
  EXPECT_EQ(Retards().Donnees(tom).NumeroSMSType, numeroAutre);
  EXPECT_EQ(Retards().Donnees(tom).NumeroLettreType, 0u);
  EXPECT_EQ(Retards().Donnees(tom).DateEcheance, 0);
  FService->ModifierSMSType(lea, numeroAutre);
  FService->ModifierMotifRetard(lea, FMotif);
  // Léa can be reached by SMS, so the new reason's template replaces the one set by hand; the
  // letter's due date comes with it.
  EXPECT_EQ(Retards().Donnees(lea).NumeroSMSType, FSMS);
  EXPECT_EQ(Retards().Donnees(lea).DateEcheance, 1.0);
}

TEST_F(ServiceRetard, EachLatenessHasItsFollowUpUntilItGoes) {
  const uint32_t retard = Creer(FLea, FMotif);
  // Queries the table again at each call, so the same expression serves before and after the
  // deletion.
  const auto suivis = [&] { return FEcole.Suivis().NumerosDeSuivi(retard, GAR_Retard).size(); };
  EXPECT_EQ(suivis(), 1u);
  FService->Supprimer(retard);
  EXPECT_FALSE(Retards().ArticleExiste(retard));
  EXPECT_EQ(suivis(), 0u);
}

TEST_F(ServiceRetard, TheGridTogglesTheLatenessOfThePupils) {
  const std::vector<uint32_t> eleves = {FLea, FTom, FZoe};
  using Etats = std::vector<std::pair<uint32_t, uint32_t>>;
  FService->GererPourLesEleves(eleves, FPlace, FMotif, 10, FEcole.FProfesseur);
  EXPECT_EQ(ALaPlace(), (Etats{{FMotif, 10}, {FMotif, 10}, {FMotif, 10}}));
  // The same reason and duration for pupils who all have that lateness already takes it away.
  FService->GererPourLesEleves(eleves, FPlace, FMotif, 10, FEcole.FProfesseur);
  EXPECT_EQ(ALaPlace(), (Etats{{0, 0}, {0, 0}, {0, 0}}));
  FService->GererPourLesEleves(eleves, FPlace, FMotif, 10, FEcole.FProfesseur);
  // Only the duration differs, 20 against 10, and that is enough for a change in place instead of
  // a removal.
  FService->GererPourLesEleves(eleves, FPlace, FMotif, 20, FEcole.FProfesseur);
  EXPECT_EQ(ALaPlace(), (Etats{{FMotif, 20}, {FMotif, 20}, {FMotif, 20}}));
  const std::vector<uint32_t> deux = {FLea, FTom};
  // Léa and Tom match exactly and lose their latenesses; Zoé is not in the list and keeps hers,
  // which sets up the mixed state used next.
  FService->GererPourLesEleves(deux, FPlace, FMotif, 20, FEcole.FProfesseur);
  EXPECT_EQ(ALaPlace(), (Etats{{0, 0}, {0, 0}, {FMotif, 20}}));
  FService->GererPourLesEleves(eleves, FPlace, FSansLettre, 20, FEcole.FProfesseur);
  EXPECT_EQ(ALaPlace(), (Etats{{FSansLettre, 20}, {FSansLettre, 20}, {FSansLettre, 20}}))
      << "a pupil without lateness gets one, the others change";
}

TEST_F(ServiceRetard, TheParentsReasonOnlyWhileNotYetKnown) {
  const uint32_t numeroInconnu = FInconnu;
  // Three latenesses of one pupil at three places: one open, one settled through
  // ModifierReglement, one whose own reason is already known. Only the first may take the parents'
  // reason.
  const uint32_t ouvert = Creer(FLea, numeroInconnu, FPlace);
  const uint32_t regle = Creer(FLea, numeroInconnu, FPlace + 1);
  FService->ModifierReglement(regle, true);
  const uint32_t connu = Creer(FLea, FSansLettre, FPlace + 2);
  for (const uint32_t retard : {ouvert, regle, connu})
    FService->ModifierMotifParent(retard, FMotif);
  EXPECT_EQ(Retards().Donnees(ouvert).NumeroMotifParent, FMotif);
  EXPECT_EQ(Retards().Donnees(regle).NumeroMotifParent, FInconnu) << "unchanged";
  EXPECT_EQ(Retards().Donnees(connu).NumeroMotifParent, FInconnu) << "unchanged";
  // A reason of 0 raises, unlike the two refused changes above, which leave the row as it was
  // without an exception.
  EXPECT_THROW(FService->ModifierMotifParent(ouvert, 0), Exception);
}

TEST_F(ServiceRetard, ThePurgeKeepsTheDayOneYearBack) {
  const TDateTime unAnAvant = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi);
  FAujourdhui = EncoderDate(2026, 10, 6);
  // Pins the school calendar to the date the purge is measured from: if the Monday of week 6 were
  // another day, the row kept below would no longer sit exactly on the one-year limit.
  ASSERT_EQ(unAnAvant, EncoderDate(2025, 10, 6));
  const uint32_t garde = Creer(FLea, FMotif, FEcole.Place(6, essai::Lundi, 0));
  // The Friday of the week before lies just beyond the limit of 6 October 2025, so this row must
  // go while the Monday one stays.
  const uint32_t vieux = Creer(FLea, FMotif, FEcole.Place(5, essai::Vendredi, 7));
  FService->SupprimerTousLesRetardsEleveDePlusDUnAn();
  EXPECT_TRUE(Retards().ArticleExiste(garde));
  EXPECT_FALSE(Retards().ArticleExiste(vieux));
}

}  // namespace
}  // namespace calvane
