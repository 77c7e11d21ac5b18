// The check of a grid entry for several pupils: who may take it, every reason why the others
// may not, and the French sentences that tell the user.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/Type_ErreurSaisieGrilleAbsence.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleAbsenceEleve.h"

namespace calvane {
namespace {

// One call of the message function and the exact text expected, spaces included.
struct TCasMessage {
  TypeErreurSaisieAbsence Erreur;
  TypeRessourceAbsence Saisie;
  int32_t Nombre;
  // Changes the wording only when one pupil is concerned: false gives "L'élève", true gives "Un
  // des élèves". From 2 pupils on, the number itself is written.
  bool MultiSelection;
  const char* Attendu;
};

// With a count of 0 or less the reason is left out and only the second sentence remains, in the
// singular and with its leading space. With TR_Sanction it is the second sentence that is left
// out, so the text ends with the space after the reason. A count of 3 gives "3 élèves sont" and
// "ne leur sera", even with MultiSelection false.
const TCasMessage kCasMessages[] = {
    {tESA_Stage, TR_Retard, 3, false,
     "3 élèves sont en stage dans cet intervalle. Le retard ne leur sera pas attribué."},
    {tESA_Absence, TR_Absence, 0, false, " L'absence ne lui sera pas attribuée."},
    {tESA_Retard, TR_Absence, -2, true, " L'absence ne lui sera pas attribuée."},
    {tESA_AbsOuverte, TR_AbsenceInternat, 1, false,
     "L'élève a une absence ouverte. L'absence ne lui sera pas attribuée."},
    {tESA_ExclusionEtab, TR_Exclusion, 1, true,
     "Un des élèves est exclu de l'établissement dans cet intervalle. L'exclusion ne lui sera "
     "pas attribuée."},
    {tESA_ExclusionClasse, TR_ExclusionDP, 2, true,
     "2 élèves sont exclus de la classe dans cet intervalle. L'exclusion ne leur sera pas "
     "attribuée."},
    {tESA_Absence, TR_Infirmerie, 1, false,
     "L'élève est absent à cette place. Le passage à l'infirmerie ne lui sera pas attribuée."},
    {tESA_Retard, TR_Infirmerie, 4, false,
     "4 élèves ont déjà un retard dans cet intervalle. Le passage à l'infirmerie ne leur sera pas "
     "attribué."},
    {tESA_Stage, TR_Sanction, 1, false, "L'élève est en stage dans cet intervalle. "},
};

TEST(MessageErreurSaisieGrilleAbsence, ComposesTheReasonAndWhatThePupilsWillNotBeGiven) {
  for (const TCasMessage& cas : kCasMessages)
    EXPECT_EQ(TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(
                  cas.Erreur, cas.Saisie, cas.Nombre, cas.MultiSelection),
              cas.Attendu)
        << static_cast<int>(cas.Erreur) << " " << static_cast<int>(cas.Saisie) << " " << cas.Nombre;
}

TEST(MessageErreurSaisieGrilleAbsence, EveryTextIsNamedAfterItsUnit) {
  const auto chaines = ChainesErreurSaisieGrilleAbsence();
  // The exact count is part of the check: adding or removing a text means changing this number.
  ASSERT_EQ(chaines.size(), 26u);
  // Searching backwards from position 0 can only match at the very start, so this tests that the
  // name begins with the prefix.
  for (const TChaineRessource& chaine : chaines)
    EXPECT_EQ(chaine.Nom.rfind("Type_ErreurSaisieGrilleAbsence_RS_", 0), 0u) << chaine.Nom;
}

// Most tests enter something for Léa, Tom or both on the Monday of week 6, after placing rows that
// should or should not stand in the way.
class SaisieGrilleAbsenceEleve : public testing::Test {
 protected:
  using Erreurs = TypeErreursSaisieAbsence;

  // The analysis of the entry, and each pupil's reasons in the order they first failed.
  std::vector<std::pair<uint32_t, Erreurs>> Analyser(
      TUtilitaireMrvSaisieGrilleAbsenceEleve& AAnalyseur) {
    // Analyse must run before the errors are read. They are turned into plain pairs so that a test
    // can compare the whole result, order included, in one check.
    AAnalyseur.Analyse();
    std::vector<std::pair<uint32_t, Erreurs>> erreurs;
    for (const TypeInvalidEleveSaisieAbsence& entree : AAnalyseur.ErreursParEleve())
      erreurs.emplace_back(entree.NumeroEleve, entree.Erreurs);
    return erreurs;
  }

  essai::TEcoleVieScolaireEssai FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FTom = FEcole.Eleve("Tom");
  // Places 1 and 2 of that Monday, so an entry from FD to FF runs from 09:00 to 11:00.
  uint32_t FD = FEcole.Place(6, essai::Lundi, 1);
  uint32_t FF = FEcole.Place(6, essai::Lundi, 2);
};

TEST_F(SaisieGrilleAbsenceEleve, AnAbsenceOverALatenessIsRefusedALatenessOverALatenessPasses) {
  // The lateness is on the last place of the entry, so it is found only if the end place is
  // included.
  FEcole.Retard(FLea, FF);
  TUtilitaireMrvSaisieGrilleAbsenceEleve absence(FEcole.Base(), {FLea, FTom}, TR_Absence, FD, FF);
  EXPECT_EQ(Analyser(absence), (std::vector<std::pair<uint32_t, Erreurs>>{{FLea, {tESA_Retard}}}));
  // Tom has nothing in the way and stays to be treated: one pupil's refusal does not block the
  // others.
  EXPECT_EQ(absence.ElevesATraiter(), std::vector<uint32_t>{FTom});
  TUtilitaireMrvSaisieGrilleAbsenceEleve retard(FEcole.Base(), {FLea}, TR_Retard, FF, FF);
  EXPECT_TRUE(Analyser(retard).empty());
  EXPECT_TRUE(retard.DesElevesPeuventEtreTraites());
}

TEST_F(SaisieGrilleAbsenceEleve, ALatenessOverAnAbsenceIsRefused) {
  FEcole.Absence(FTom, FD, FF, FEcole.FMaladie);
  // The pupil is passed twice and must still give a single entry. As he is the only one, nobody is
  // left to treat.
  TUtilitaireMrvSaisieGrilleAbsenceEleve retard(FEcole.Base(), {FTom, FTom}, TR_Retard, FF, FF);
  EXPECT_EQ(Analyser(retard), (std::vector<std::pair<uint32_t, Erreurs>>{{FTom, {tESA_Absence}}}));
  EXPECT_FALSE(retard.DesElevesPeuventEtreTraites());
  EXPECT_TRUE(retard.ElevesATraiter().empty());
}

TEST_F(SaisieGrilleAbsenceEleve, AnInternshipRefusesSomeKindsOnlyAndOnlyWhenNotAllowed) {
  // The internship lasts from Monday to Friday and so covers the whole entry, which is the same
  // for every kind below.
  FEcole.Stage(FLea, essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi),
               essai::TEcoleVieScolaireEssai::Jour(6, essai::Vendredi));
  for (const TypeRessourceAbsence saisie : {TR_Absence, TR_Retard, TR_Exclusion, TR_Infirmerie}) {
    TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(FEcole.Base(), {FLea}, saisie, FD, FF);
    EXPECT_EQ(Analyser(analyseur),
              (std::vector<std::pair<uint32_t, Erreurs>>{{FLea, {tESA_Stage}}}))
        << static_cast<int>(saisie);
  }
  // For these five kinds the same internship is no obstacle and the analysis finds nothing.
  for (const TypeRessourceAbsence saisie :
       {TR_AbsenceRepas, TR_AbsenceInternat, TR_ExclusionInternat, TR_ExclusionDP, TR_Sanction}) {
    TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(FEcole.Base(), {FLea}, saisie, FD, FF);
    EXPECT_TRUE(Analyser(analyseur).empty()) << static_cast<int>(saisie);
  }
  // The parameter is changed on the base and a new analysis is made; the kind refused above is now
  // accepted.
  FEcole.ParametresAbsences().SetSaisieAbsDElevesEnStageAutorise(true);
  TUtilitaireMrvSaisieGrilleAbsenceEleve autorise(FEcole.Base(), {FLea}, TR_Absence, FD, FF);
  EXPECT_TRUE(Analyser(autorise).empty());
}

TEST_F(SaisieGrilleAbsenceEleve, TwoFailuresOfOnePupilMakeOneEntryAndAreNotTestedAgain) {
  // Léa gets a lateness and an internship on the same Monday, so two separate checks fail for her.
  FEcole.Retard(FLea, FD);
  FEcole.Stage(FLea, essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi),
               essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi));
  // An open absence that began before the entry and whose effective end is before it.
  FEcole.FMaintenant = essai::TEcoleVieScolaireEssai::Jour(5, essai::Lundi) + 9.5 / 24;
  const uint32_t ouverte = FEcole.Absence(FTom, FEcole.Place(5, essai::Lundi, 0),
                                          FEcole.Place(5, essai::Lundi, 0), FEcole.FMaladie);
  // Creating the absence does not leave it open; this call does, and the reason tESA_AbsOuverte
  // depends on it.
  FEcole.FAbsences->Ouvrir(ouverte);
  // Tom is passed first but Léa comes out first, because the order follows the checks: hers fail
  // before the one on open absences reaches Tom.
  TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(FEcole.Base(), {FTom, FLea}, TR_Absence, FD, FF);
  const auto erreurs = Analyser(analyseur);
  ASSERT_EQ(erreurs.size(), 2u);
  EXPECT_EQ(erreurs[0], (std::pair<uint32_t, Erreurs>{FLea, {tESA_Retard, tESA_Stage}}));
  EXPECT_EQ(erreurs[1], (std::pair<uint32_t, Erreurs>{FTom, {tESA_AbsOuverte}}));
  // Already classed: a second analysis adds nothing.
  EXPECT_EQ(Analyser(analyseur).size(), 2u);
  // The reasons are compared as well as the count, since a repeated analysis could keep two
  // entries and still change their contents.
  EXPECT_EQ(analyseur.ErreursParEleve()[0].Erreurs, (Erreurs{tESA_Retard, tESA_Stage}));
}

TEST_F(SaisieGrilleAbsenceEleve, OnlyAOnePlaceAbsenceOfOnePupilUpToNowMayStayOpen) {
  FEcole.ParametresAbsences().SetSaisieAbsOuverteAutorisee(true);
  // 11:30 is in place 3, so both FD and FF are already over when the question is asked.
  FEcole.FMaintenant = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi) + 11.5 / 24;
  const uint32_t unePlace = FEcole.Absence(FLea, FD, FD, FEcole.FMaladie);
  TUtilitaireMrvSaisieGrilleAbsenceEleve seule(FEcole.Base(), {FLea}, TR_Absence, FD, FD);
  seule.Analyse();
  EXPECT_TRUE(seule.OuvrirLAbsenceEstAutorise(unePlace));
  // The absence is the same as above; only the number of pupils in the entry differs, and that is
  // enough to refuse.
  TUtilitaireMrvSaisieGrilleAbsenceEleve deux(FEcole.Base(), {FLea, FTom}, TR_Absence, FD, FD);
  deux.Analyse();
  EXPECT_FALSE(deux.OuvrirLAbsenceEstAutorise(unePlace)) << "two pupils";
  const uint32_t deuxPlaces = FEcole.Absence(FTom, FD, FF, FEcole.FMaladie);
  TUtilitaireMrvSaisieGrilleAbsenceEleve longue(FEcole.Base(), {FTom}, TR_Absence, FD, FF);
  longue.Analyse();
  EXPECT_FALSE(longue.OuvrirLAbsenceEstAutorise(deuxPlaces)) << "two places";
  // 0 is the number of no absence, and it is refused without an exception.
  EXPECT_FALSE(seule.OuvrirLAbsenceEstAutorise(0));
  // This analysis was made while the parameter allowed open absences. The refusal shows that the
  // parameter is read when the question is asked and not kept from the analysis.
  FEcole.ParametresAbsences().SetSaisieAbsOuverteAutorisee(false);
  EXPECT_FALSE(seule.OuvrirLAbsenceEstAutorise(unePlace)) << "not allowed";
}

TEST_F(SaisieGrilleAbsenceEleve, AnExclusionFromTheSchoolRefusesFourKindsFromTheClassOnlyOne) {
  const TDateTime lundi = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi);
  // Both exclusions last the same single day, so only their genre can explain the difference
  // between the two pupils.
  FEcole.Exclusion(FLea, GS_ExclusionTemporaireEtablissement, lundi);
  FEcole.Exclusion(FTom, GS_ExclusionTemporaireClasse, lundi);
  // Expected entries for each kind. TR_Exclusion is the only row with both pupils, since an
  // exclusion from the class stops nothing else; the last five kinds are stopped by neither
  // exclusion.
  const struct {
    TypeRessourceAbsence Saisie;
    std::vector<std::pair<uint32_t, Erreurs>> Attendues;
  } cas[] = {
      {TR_Absence, {{FLea, {tESA_ExclusionEtab}}}},
      {TR_Retard, {{FLea, {tESA_ExclusionEtab}}}},
      {TR_Infirmerie, {{FLea, {tESA_ExclusionEtab}}}},
      {TR_Exclusion, {{FLea, {tESA_ExclusionEtab}}, {FTom, {tESA_ExclusionClasse}}}},
      {TR_AbsenceRepas, {}},
      {TR_AbsenceInternat, {}},
      {TR_ExclusionInternat, {}},
      {TR_ExclusionDP, {}},
      {TR_Sanction, {}},
  };
  for (const auto& unCas : cas) {
    TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(FEcole.Base(), {FLea, FTom}, unCas.Saisie, FD,
                                                     FF);
    EXPECT_EQ(Analyser(analyseur), unCas.Attendues) << static_cast<int>(unCas.Saisie);
  }
  // The day after, nobody is excluded.
  const uint32_t mardi = FEcole.Place(6, essai::Mardi, 1);
  // TR_Exclusion is used because it is the one kind that both exclusions refused on the Monday.
  TUtilitaireMrvSaisieGrilleAbsenceEleve apres(FEcole.Base(), {FLea, FTom}, TR_Exclusion, mardi,
                                               mardi);
  EXPECT_TRUE(Analyser(apres).empty());
}

TEST_F(SaisieGrilleAbsenceEleve, AnAbsenceMayNotStayOpenBehindALaterOneALatenessOrAnExclusion) {
  FEcole.ParametresAbsences().SetSaisieAbsOuverteAutorisee(true);
  FEcole.FMaintenant = essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi) + 11.5 / 24;
  // A new analysis is made at each call, so the rows added between two calls are taken into
  // account. The entry is always one place for one pupil, which leaves the pupil's other rows as
  // the only reason to refuse.
  const auto ouvrable = [&](uint32_t AEleve, uint32_t AAbsence) {
    TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(FEcole.Base(), {AEleve}, TR_Absence, FD, FD);
    analyseur.Analyse();
    return analyseur.OuvrirLAbsenceEstAutorise(AAbsence);
  };
  // Not the pupil's last absence.
  const uint32_t premiere = FEcole.Absence(FLea, FD, FD, FEcole.FMaladie);
  // Each of the three cases is first accepted and then refused, so the refusal can only come from
  // the row added in between.
  EXPECT_TRUE(ouvrable(FLea, premiere));
  FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 2), FEcole.Place(6, essai::Lundi, 2),
                 FEcole.FMaladie);
  EXPECT_FALSE(ouvrable(FLea, premiere));
  // A lateness at the absence's place; one before it does not count.
  const uint32_t absenceTom = FEcole.Absence(FTom, FD, FD, FEcole.FMaladie);
  // Place 0 comes before the absence at place 1, so this lateness changes nothing; the one added
  // next, at the absence's own place, does.
  FEcole.Retard(FTom, FEcole.Place(6, essai::Lundi, 0));
  EXPECT_TRUE(ouvrable(FTom, absenceTom));
  FEcole.Retard(FTom, FD);
  EXPECT_FALSE(ouvrable(FTom, absenceTom));
  // Excluded between the absence and now.
  const uint32_t zoe = FEcole.Eleve("Zoé");
  const uint32_t absenceZoe = FEcole.Absence(zoe, FD, FD, FEcole.FMaladie);
  EXPECT_TRUE(ouvrable(zoe, absenceZoe));
  // The exclusion covers the whole Monday, and so the time from the absence at 09:00 to the clock
  // at 11:30.
  FEcole.Exclusion(zoe, GS_ExclusionTemporaireEtablissement,
                   essai::TEcoleVieScolaireEssai::Jour(6, essai::Lundi));
  EXPECT_FALSE(ouvrable(zoe, absenceZoe));
}

}  // namespace
}  // namespace calvane
