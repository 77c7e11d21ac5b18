// Sanctions: end dates from days and suspensions, the leaving date of a definitive exclusion,
// the day grid that splits and merges exclusions, and the planned meal absences kept in step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/DureeSanction.h"
#include "services/viescolaire/ImplServiceMrv_Dossier.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"
#include "services/viescolaire/ImplServiceMrv_NatureSanction.h"
#include "services/viescolaire/ImplServiceMrv_RelationSanctionSanctionsPrecedentes.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"

namespace calvane {
namespace {

// Tests how sanctions are dated, suspended, linked, deleted and edited by day, first through the
// plain end-date calculation, then through the services over a real school base. The fixture puts
// the sanction service, its link service, the file services and a small pupil service in one
// shared list, through which they work together. One pupil, Léa, receives the sanctions, and
// results are read back from the tables. Two derived fixtures add the deletion of natures and the
// canteen, where an exclusion also plans meal absences. Dates fall in March 2026 for the most
// part, with the school year ending on 3 July.
TEST(DureeSanction, EndDates) {
  const TDateTime mars10 = EncoderDate(2026, 3, 10), derniere = EncoderDate(2026, 7, 3);
  // Days are counted from the start day included, and a day begun counts whole. 2.5 days from 10
  // March cover the 10th, 11th and 12th; with 1 suspended, 1.5 remain and end on the 11th; with 2
  // revoked days added to 2, four days end on the 13th. More days suspended than given, or no
  // start, leaves no end date, written 0.
  const struct {
    const char* Cas;
    // With the leading flag false, a recorded end is kept in play instead of being counted from
    // the days. An end of 2 March before the start of 10 March becomes the start plus 2 days, 12
    // March, and an end of 1 August is brought back to the last day of the year.
    TypeDureeSanction Duree;
    TDateTime Fin;
  } cas[] = {
      {"2.5 days", {true, mars10, 0, 2.5f, 0, 0, derniere}, EncoderDate(2026, 3, 12)},
      {"1 day suspended", {true, mars10, 0, 2.5f, 1, 0, derniere}, EncoderDate(2026, 3, 11)},
      {"suspended above the days", {true, mars10, 0, 2.5f, 4, 0, derniere}, 0},
      {"revoked days added", {true, mars10, 0, 2, 0, 2, derniere}, EncoderDate(2026, 3, 13)},
      {"past the year", {true, EncoderDate(2026, 7, 1), 0, 5, 0, 0, derniere}, derniere},
      {"no start", {true, 0, 0, 3, 0, 0, derniere}, 0},
      {"other sanction ending before its start",
       {false, mars10, EncoderDate(2026, 3, 2), 2, 0, 0, derniere},
       EncoderDate(2026, 3, 12)},
      {"other sanction past the year",
       {false, mars10, EncoderDate(2026, 8, 1), 2, 0, 0, derniere},
       derniere},
  };
  for (const auto& c : cas) EXPECT_EQ(DateFinSanction(c.Duree), c.Fin) << c.Cas;
  // Rounds up to whole days: half a day begun counts as one, while whole numbers and 0 stay as
  // they are.
  EXPECT_EQ(JoursEntamesDe(2.5f), 3);
  EXPECT_EQ(JoursEntamesDe(3), 3);
  EXPECT_EQ(JoursEntamesDe(0), 0);
}

// The pupils' service as far as the sanctions use it: the leaving date.
class TServiceEleveSortieEssai : public TServiceInvocable, public TServiceEleveNonApplicable {
  CALVANE_CLASSE(TServiceEleveSortieEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceEleve)

 public:
  // Holds the table by reference and does not own it, so the school's base has to outlive this
  // service.
  TServiceEleveSortieEssai(TListeProxiesServicesInvocables& AListe, TXiEleve& AEleves)
      : TServiceInvocable(AListe), FEleves(AEleves) {}
  // Both flags are ignored. The row is read, given the new date and written back, so its other
  // fields survive, and a date of 0 clears the leaving date.
  void ModifierDateSortieEtablissement(uint32_t ANumeroEleve, TDateTime ADateSortieEtablissement,
                                       bool, bool) override {
    TypeEleve eleve = FEleves.Donnees(ANumeroEleve);
    eleve.DateSortieEtablissement = ADateSortieEtablissement;
    FEleves.Modifier(ANumeroEleve, eleve);
  }

 protected:
  // Declares the service under IServiceEleve, the interface the sanctions know, rather than under
  // its own class.
  void DeclarerProxies() override { RecenserInterface<IServiceEleve>(false, 10); }

 private:
  TXiEleve& FEleves;
};

class ServiceSanction : public testing::Test {
 protected:
  // The services are created in the body, once every member below has its initial value; they
  // share FEcole.FListe and so can reach each other.
  ServiceSanction() {
    FService = TServiceInvocable::CreerService<TServiceSanction>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                 FEcole.Base());
    // Reads the field at each call, which lets the canteen fixture move today to 10 March after
    // this constructor has run.
    FService->SetMaintenant([this] { return FAujourdhui; });
    TServiceInvocable::CreerService<TServiceEleveSortieEssai>(FEcole.FListe,
                                                              FEcole.FEssai.Table<TXiEleve>());
    FLiens = TServiceInvocable::CreerService<TServiceRelationSanctionSanctionsPrecedentes>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    // The files that the day grid's new sanctions open.
    TServiceInvocable::CreerService<TServiceDossier>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                     FEcole.Base());
    TServiceInvocable::CreerService<TServiceElementDossier>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                            FEcole.Base());
    for (const TypeGenreSanction genre :
         {GS_Avertissement, GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive,
          GS_ExclusionInternat, GS_ExclusionDP, GS_Responsabilisation}) {
      TypeNatureSanction nature;
      nature.Libelle = "Nature " + std::to_string(genre);
      nature.GenreSanction = genre;
      // Indexed by the kind itself, so a kind used here must be below the array's size of 10;
      // kinds outside the list keep nature 0.
      FNatures[genre] = FEcole.FEssai.Table<TXiNatureSanction>().Creer(nature);
    }
    TypeObjetDossier objet;
    objet.Libelle = "Violence";
    FObjet = FEcole.FEssai.Table<TXiObjetDossier>().Creer(objet);
  }

  TXiSanction& Sanctions() { return FEcole.FEssai.Table<TXiSanction>(); }
  // Creates through the service, so the stored row may hold computed values, such as days or an
  // end date, that were passed as 0. The request date is set to 2 March whatever FAujourdhui says.
  uint32_t Sanction(TypeGenreSanction AGenre, TDateTime ADebut, TDateTime AFin, float AJours = 0) {
    TypeSanction sanction = Sanctions().NouvelArticle();
    sanction.NumeroEleve = FLea;
    sanction.NumeroNatureSanction = FNatures[AGenre];
    sanction.NumeroObjetDossier = FObjet;
    sanction.DateDemande = EncoderDate(2026, 3, 2);
    sanction.DateDebut = ADebut;
    sanction.DateFin = AFin;
    sanction.NombreDeJours = AJours;
    uint32_t numero = 0;
    FService->Creer(sanction, numero);
    return numero;
  }
  // The pupil's exclusions of the kind as (start, end, days), by start.
  struct TPeriode {
    TDateTime Debut;
    TDateTime Fin;
    float Jours;
    // Compares the days exactly as floats, which holds because the periods compared last whole
    // days.
    friend bool operator==(const TPeriode&, const TPeriode&) = default;
  };
  // Takes all of the pupil's sanctions without looking at their nature; the tests that call it
  // create only temporary exclusions. Sorting by start frees the expected lists from the order in
  // which the table returns numbers.
  std::vector<TPeriode> Periodes() {
    std::vector<TPeriode> periodes;
    for (const uint32_t numero : Sanctions().SanctionsDEleve(FLea)) {
      const TypeSanction& ligne = Sanctions().Donnees(numero);
      periodes.push_back({ligne.DateDebut, ligne.DateFin, ligne.NombreDeJours});
    }
    std::sort(periodes.begin(), periodes.end(),
              [](const TPeriode& A, const TPeriode& B) { return A.Debut < B.Debut; });
    return periodes;
  }
  static TDateTime Mars(int32_t AJour) { return EncoderDate(2026, 3, AJour); }

  essai::TEcoleVieScolaireEssai FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  TRef<TServiceSanction> FService;
  TRef<TServiceRelationSanctionSanctionsPrecedentes> FLiens;
  uint32_t FNatures[10] = {};
  uint32_t FObjet = 0;
  // Equals the request date in Sanction(), so the two can be told apart only in a test that moves
  // one of them.
  TDateTime FAujourdhui = EncoderDate(2026, 3, 2);
};

TEST_F(ServiceSanction, DatesWithoutDaysGiveTheDays) {
  const uint32_t numero = Sanction(GS_ExclusionTemporaireEtablissement, Mars(3), Mars(5));
  // Both bounds count: 3, 4 and 5 March make 3 days.
  EXPECT_EQ(Sanctions().Donnees(numero).NombreDeJours, 3);
}

TEST_F(ServiceSanction, ANewSanctionTakesItsNaturesTemplates) {
  auto& natures = FEcole.FEssai.Table<TXiNatureSanction>();
  TypeSMSTypeCP modele = FEcole.FEssai.Table<TXiSMSType>().NouvelArticle();
  modele.Libelle = "Exclusion";
  const uint32_t numeroModele = FEcole.FEssai.Table<TXiSMSType>().Creer(modele);
  // The nature is read, changed and written back before the sanction exists, since the template is
  // taken at creation.
  TypeNatureSanction nature = natures.Donnees(FNatures[GS_Avertissement]);
  nature.NumeroSMSType = numeroModele;
  natures.Modifier(FNatures[GS_Avertissement], nature);
  const uint32_t numero = Sanction(GS_Avertissement, 0, 0);
  EXPECT_EQ(Sanctions().Donnees(numero).NumeroSMSType, numeroModele);
}

TEST_F(ServiceSanction, TheStartRecomputesTheEnd) {
  const uint32_t numero = Sanction(GS_ExclusionTemporaireEtablissement, 0, 0, 2.5f);
  // 2.5 days begun on the 10th end on the 12th. Suspending 1 leaves 1.5 days and ends on the 11th,
  // and lifting the suspension gives the 12th back.
  FService->ModifierDateDebut(numero, Mars(10), true);
  EXPECT_EQ(Sanctions().Donnees(numero).DateFin, Mars(12));
  FService->ModifierDureeSursis(numero, 1);
  EXPECT_EQ(Sanctions().Donnees(numero).Sursis, GSU_SursisPartiel);
  EXPECT_EQ(Sanctions().Donnees(numero).DateFin, Mars(11));
  FService->ModifierDureeSursis(numero, 0);
  EXPECT_EQ(Sanctions().Donnees(numero).Sursis, GSU_SansSursis);
  EXPECT_EQ(Sanctions().Donnees(numero).DateFin, Mars(12));
  // Without a start nothing can be counted, so the end is cleared as well.
  FService->ModifierDateDebut(numero, 0, true);
  EXPECT_EQ(Sanctions().Donnees(numero).DateFin, 0);
}

TEST_F(ServiceSanction, ASuspensionOfEveryDayIsTotalAndClearsTheDates) {
  const uint32_t precedente = Sanction(GS_ExclusionTemporaireEtablissement, 0, 0, 1);
  // Half of this one-day exclusion is suspended, which leaves 0.5 day that a later sanction can
  // revoke.
  FService->ModifierDureeSursis(precedente, 0.5f);
  const uint32_t numero = Sanction(GS_ExclusionTemporaireEtablissement, Mars(9), Mars(10), 2);
  // The link is written straight to the table, so the link service, which would recompute the end
  // date, takes no part and the suspension below is tested alone.
  FEcole.FEssai.Table<TXiRelationSanctionSanctionsPrecedentes>().Creer({0, numero, precedente});
  // The 2 days of this sanction and the 0.5 day revoked through the link make 2.5, so suspending
  // 2.5 leaves nothing to serve.
  FService->ModifierDureeSursis(numero, 2.5f);
  const TypeSanction& ligne = Sanctions().Donnees(numero);
  EXPECT_EQ(ligne.Sursis, GSU_SursisTotal);
  EXPECT_EQ(ligne.DureeSursis, 2.5f) << "the days and those revoked";
  EXPECT_EQ(ligne.DateDebut, 0);
  EXPECT_EQ(ligne.DateFin, 0);
}

TEST_F(ServiceSanction, LinkingRevokesTheSuspensionAndUnlinkingGivesItBack) {
  const struct {
    float Sursis;
    // Out of 2 days, 1 suspended is partial and 2 are total; unlinking has to find the right one
    // again after the link has replaced it with GSU_SursisLeve.
    TypeGenreSursis Rendu;
  } cas[] = {{1, GSU_SursisPartiel}, {2, GSU_SursisTotal}};
  for (const auto& c : cas) {
    const uint32_t precedente = Sanction(GS_ExclusionTemporaireEtablissement, Mars(2), Mars(3), 2);
    FService->ModifierDureeSursis(precedente, c.Sursis);
    const uint32_t sanction = Sanction(GS_ExclusionTemporaireEtablissement, 0, 0, 2);
    FService->ModifierDateDebut(sanction, Mars(16), true);
    ASSERT_EQ(Sanctions().Donnees(sanction).DateFin, Mars(17));
    uint32_t lien = 0;
    FLiens->Creer(sanction, precedente, lien);
    EXPECT_EQ(Sanctions().Donnees(precedente).Sursis, GSU_SursisLeve) << c.Sursis;
    // The revoked days lengthen the new sanction: 2 days from the 16th end on the 17th, then on
    // the 18th with 1 day revoked or on the 19th with 2.
    EXPECT_EQ(Sanctions().Donnees(sanction).DateFin, Mars(17) + c.Sursis) << c.Sursis;
    FLiens->Supprimer(lien);
    EXPECT_EQ(Sanctions().Donnees(precedente).Sursis, c.Rendu) << c.Sursis;
    EXPECT_EQ(Sanctions().Donnees(sanction).DateFin, Mars(17)) << c.Sursis;
    // Clears the pupil's sanctions between the two cases, the one that was linked first, so that
    // the second case starts from none.
    FService->Supprimer(sanction);
    FService->Supprimer(precedente);
  }
}

TEST_F(ServiceSanction, DeletingARevokingSanctionGivesTheSuspensionBack) {
  const uint32_t precedente = Sanction(GS_ExclusionTemporaireEtablissement, Mars(2), Mars(3), 2);
  FService->ModifierDureeSursis(precedente, 1);
  const uint32_t sanction = Sanction(GS_ExclusionTemporaireEtablissement, Mars(16), Mars(17), 2);
  uint32_t lien = 0;
  FLiens->Creer(sanction, precedente, lien);
  // No call to the link service here: deleting the sanction must itself remove the link row and
  // restore the partial suspension.
  FService->Supprimer(sanction);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiRelationSanctionSanctionsPrecedentes>().ArticleExiste(lien));
  EXPECT_EQ(Sanctions().Donnees(precedente).Sursis, GSU_SursisPartiel);
}

// Deleting a nature takes its sanctions through their service, or nothing at all.
class ServiceSanctionNature : public ServiceSanction {
 protected:
  // Runs after the base constructor, so the nature service joins a list that already holds the
  // sanction service it deletes through.
  ServiceSanctionNature() {
    FNatureService = TServiceInvocable::CreerService<TServiceNatureSanction>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  }
  // A document attached to the sanction.
  void Joindre(uint32_t ASanction) {
    // The link names its event by a kind and a number together, and the document row is created
    // first to supply its own number. Both are written straight to their tables, without a
    // service.
    TypeDocJointEleve document;
    document.NumeroEleve = FLea;
    TypeRelationDocJointEleveEvenementVS lien;
    lien.NumeroDocJointEleve = FEcole.FEssai.Table<TXiDocJointEleve>().Creer(document);
    lien.GenreEvenementVS = GEVS_Sanction;
    lien.NumeroEvenementVS = ASanction;
    FEcole.FEssai.Table<TXiRelationDocJointEleveEvenementVS>().Creer(lien);
  }

  TRef<TServiceNatureSanction> FNatureService;
};

TEST_F(ServiceSanctionNature, ANatureTakesItsSanctionsAndTheirLinks) {
  // Of another nature than the one deleted, so this sanction survives and its suspension can be
  // checked afterwards.
  const uint32_t precedente = Sanction(GS_Avertissement, Mars(2), Mars(3), 2);
  FService->ModifierDureeSursis(precedente, 1);
  const uint32_t nature = FNatures[GS_ExclusionTemporaireEtablissement];
  const uint32_t sanction = Sanction(GS_ExclusionTemporaireEtablissement, Mars(16), Mars(17), 2);
  // A second sanction of the same nature, without any link, shows that the deletion is not limited
  // to linked ones.
  const uint32_t autre = Sanction(GS_ExclusionTemporaireEtablissement, Mars(23), Mars(23), 1);
  uint32_t lien = 0;
  FLiens->Creer(sanction, precedente, lien);
  FNatureService->Supprimer(nature);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiNatureSanction>().ArticleExiste(nature));
  EXPECT_FALSE(Sanctions().ArticleExiste(sanction));
  EXPECT_FALSE(Sanctions().ArticleExiste(autre));
  EXPECT_FALSE(FEcole.FEssai.Table<TXiRelationSanctionSanctionsPrecedentes>().ArticleExiste(lien));
  EXPECT_EQ(Sanctions().Donnees(precedente).Sursis, GSU_SursisPartiel);
}

TEST_F(ServiceSanctionNature, ASanctionThatCannotGoKeepsTheNatureAndEverySanction) {
  const uint32_t nature = FNatures[GS_ExclusionTemporaireEtablissement];
  // Nothing prevents this one from being deleted alone, so its survival below shows that the
  // refusal met on the other sanction undoes or forestalls the whole operation.
  const uint32_t sanction = Sanction(GS_ExclusionTemporaireEtablissement, Mars(16), Mars(17), 2);
  const uint32_t classee = Sanction(GS_ExclusionTemporaireEtablissement, Mars(23), Mars(23), 1);
  // No pupil-document service in this base: the deletion of the sanction with a document
  // refuses.
  Joindre(classee);
  EXPECT_THROW(FNatureService->Supprimer(nature), Exception);
  EXPECT_TRUE(FEcole.FEssai.Table<TXiNatureSanction>().ArticleExiste(nature));
  EXPECT_TRUE(Sanctions().ArticleExiste(sanction));
  EXPECT_TRUE(Sanctions().ArticleExiste(classee));
}

TEST_F(ServiceSanction, ADefinitiveExclusionSetsTheLeavingDate) {
  // Created without an end: the service fills in the last day of the school year, 3 July, and the
  // pupil's leaving date takes the start.
  const uint32_t numero = Sanction(GS_ExclusionDefinitive, Mars(16), 0);
  EXPECT_EQ(FEcole.FEssai.Table<TXiEleve>().Donnees(FLea).DateSortieEtablissement, Mars(16));
  EXPECT_EQ(Sanctions().Donnees(numero).DateFin, EncoderDate(2026, 7, 3));
  // Clearing the start withdraws the leaving date, and the end goes too even though the last
  // argument is false.
  FService->ModifierDateDebut(numero, 0, false);
  EXPECT_EQ(FEcole.FEssai.Table<TXiEleve>().Donnees(FLea).DateSortieEtablissement, 0);
  EXPECT_EQ(Sanctions().Donnees(numero).DateFin, 0);
}

TEST_F(ServiceSanction, RemovingTheMiddleDaySplitsTheExclusion) {
  const uint32_t numero = Sanction(GS_ExclusionTemporaireEtablissement, Mars(9), Mars(13));
  // A copy and not a reference, because the row itself is changed by the split before the
  // comparison.
  const TypeSanction avant = Sanctions().Donnees(numero);
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(
      FLea, Mars(11), FNatures[GS_ExclusionTemporaireEtablissement], FObjet, FEcole.FProfesseur);
  // Five days, the 9th to the 13th, lose the 11th and become two sanctions of 2 days each, with
  // the days recounted on both sides.
  EXPECT_EQ(Periodes(), (std::vector<TPeriode>{{Mars(9), Mars(10), 2}, {Mars(12), Mars(13), 2}}));
  // Both halves must carry the nature, the object and the request date of the exclusion they come
  // from, not today's values for a new one.
  for (const uint32_t sanction : Sanctions().SanctionsDEleve(FLea)) {
    EXPECT_EQ(Sanctions().Donnees(sanction).NumeroNatureSanction, avant.NumeroNatureSanction);
    EXPECT_EQ(Sanctions().Donnees(sanction).NumeroObjetDossier, avant.NumeroObjetDossier);
    EXPECT_EQ(Sanctions().Donnees(sanction).DateDemande, avant.DateDemande);
  }
}

TEST_F(ServiceSanction, ADayBetweenTwoMatchingExclusionsMergesThem) {
  const uint32_t nature = FNatures[GS_ExclusionTemporaireEtablissement];
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(FLea, Mars(9), nature, FObjet, 0);
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(FLea, Mars(11), nature, FObjet, 0);
  // The 9th and 11th do not touch, so they are still two sanctions; without this check the merge
  // below could pass for a simple extension.
  ASSERT_EQ(Periodes().size(), 2u);
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(FLea, Mars(10), nature, FObjet, 0);
  // The 10th joins its neighbours on both sides, leaving a single row of 3 days where three could
  // have stood.
  EXPECT_EQ(Periodes(), (std::vector<TPeriode>{{Mars(9), Mars(11), 3}}));
  EXPECT_EQ(Sanctions().Donnees(Sanctions().SanctionsDEleve(FLea).front()).DateDemande,
            FAujourdhui);
}

TEST_F(ServiceSanction, TheGridOnAOneDaySanctionDeletesIt) {
  const uint32_t nature = FNatures[GS_ExclusionTemporaireEtablissement];
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(FLea, Mars(9), nature, FObjet, 0);
  ASSERT_EQ(Periodes(), (std::vector<TPeriode>{{Mars(9), Mars(9), 1}}));
  // The same call that created the day removes it; with no day left the row goes instead of
  // staying with an empty period.
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(FLea, Mars(9), nature, FObjet, 0);
  EXPECT_TRUE(Periodes().empty());
}

TEST_F(ServiceSanction, TheFirstOrLastDayMovesTheBound) {
  const uint32_t nature = FNatures[GS_ExclusionTemporaireEtablissement];
  Sanction(GS_ExclusionTemporaireEtablissement, Mars(9), Mars(13));
  // The grid takes an excluded day away whether it lies at an end or in the middle. At an end no
  // split is needed: the 9th moves the start to the 10th, the 13th moves the end to the 12th, and
  // 3 days remain in one row.
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(FLea, Mars(9), nature, FObjet, 0);
  FService->AjouterModifierOuSupprimerDeLEleveALaDate(FLea, Mars(13), nature, FObjet, 0);
  EXPECT_EQ(Periodes(), (std::vector<TPeriode>{{Mars(10), Mars(12), 3}}));
}

// A half-board pupil, the canteen managed for both meals.
class ServiceSanctionRepas : public ServiceSanction {
 protected:
  ServiceSanctionRepas() {
    auto& regimes = FEcole.FEssai.Table<TXiRegimeEleve>();
    TypeRegimeEleve regime = regimes.NouvelArticle();
    regime.LibelleLong = "Interne";
    // The two meals are combined as bits, and the same value is then given to every day of the
    // pupil's week so that no day escapes the canteen.
    regime.GenreRegime = RepasDe(RepasMidi) | RepasDe(RepasSoir);
    const uint32_t interne = regimes.Creer(regime);
    auto& eleves = FEcole.FEssai.Table<TXiEleve>();
    TypeEleve eleve = eleves.Donnees(FLea);
    eleve.ScolariteActive.NumeroRegimeEleve = interne;
    for (auto& jour : eleve.RegimeHebdomadaire) jour = regime.GenreRegime;
    eleves.Modifier(FLea, eleve);
    auto& configuration = ParametresDeBase<TParametresConfiguration>(FEcole.Base());
    // Both meals are switched on, so a meal left unplanned in the tests comes from the sanction
    // rules and not from the settings.
    configuration.SetActivationGestionDemiPension(RepasMidi, true);
    configuration.SetActivationGestionDemiPension(RepasSoir, true);
    // Sets the day seen by the sanction service; the school's own clock on the next line stays
    // earlier, on 2 March.
    FAujourdhui = Mars(10);
    FEcole.FMaintenant = Mars(2);
  }
  // (lunch planned, dinner planned) of the day.
  std::pair<bool, bool> Prevus(TDateTime ADate) {
    auto& absences = FEcole.FEssai.Table<TXiAbsenceRepas>();
    const uint32_t ligne = absences.AbsenceRepasDEleveALaDate(FLea, ADate);
    // A day without an absence row reads the same as a row with neither meal planned.
    if (ligne == 0) return {false, false};
    return {absences.EstPrevueMidi(ligne), absences.EstPrevueSoir(ligne)};
  }
};

TEST_F(ServiceSanctionRepas, AnExclusionPlansTheMealsStillToCome) {
  // The check on the 12th must exist before the exclusion is created, since the meals are planned
  // at that moment.
  FEcole.FEssai.Table<TXiControleDemiPension>().Creer(TypeControleDemiPension{0, Mars(12)});
  // Covers five days around today, the 10th: the 9th is past and the 12th already checked, so
  // meals are planned on the 10th, 11th and 13th only. Today itself counts as still to come.
  Sanction(GS_ExclusionDP, Mars(9), Mars(13));
  EXPECT_EQ(Prevus(Mars(9)), std::make_pair(false, false)) << "past";
  EXPECT_EQ(Prevus(Mars(10)), std::make_pair(true, true));
  EXPECT_EQ(Prevus(Mars(11)), std::make_pair(true, true));
  EXPECT_EQ(Prevus(Mars(12)), std::make_pair(false, false)) << "half-board check";
  EXPECT_EQ(Prevus(Mars(13)), std::make_pair(true, true));
}

TEST_F(ServiceSanctionRepas, ABoardingExclusionPlansOnlyTheDinner) {
  // A boarder shut out of the boarding house still has lunch at school, so lunch stays unplanned
  // although the regime covers both meals.
  Sanction(GS_ExclusionInternat, Mars(11), Mars(11));
  EXPECT_EQ(Prevus(Mars(11)), std::make_pair(false, true));
}

TEST_F(ServiceSanctionRepas, DeletingKeepsTheMealsAnotherExclusionCovers) {
  const uint32_t demiPension = Sanction(GS_ExclusionDP, Mars(10), Mars(11));
  // Overlaps the first exclusion on the 11th only. Once the first is deleted, the 10th loses its
  // planned meals while the 11th keeps both, as this one still covers it.
  Sanction(GS_ExclusionTemporaireEtablissement, Mars(11), Mars(11));
  FService->Supprimer(demiPension);
  EXPECT_EQ(Prevus(Mars(10)), std::make_pair(false, false));
  EXPECT_EQ(Prevus(Mars(11)), std::make_pair(true, true));
}

}  // namespace
}  // namespace calvane
