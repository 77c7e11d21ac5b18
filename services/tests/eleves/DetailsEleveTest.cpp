// A pupil's plain details, regime and grants: the week follows the grid's worked days; a regime
// brings its meals and none leaves the week empty; the mutual contribution and its refusal reason
// exclude each other; a grant named twice is unlinked then linked again, an unknown one undoes
// the change; the exam information's opinion needs the row; arrays count what they must; former
// pupils come back with their history.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/responsables/ImplServiceMrv_EleveHistorique.h"
#include "services/tests/eleves/RessourcesEleveEssai.h"
#include "services/tests/structure/ClassesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Changes a pupil's details through FEleves and checks them against the stored rows: weekly meals,
// mutual contribution, grants, exam information, array operations and the return of former pupils.
// Most tests first write the rows the operation refers to, then call it and read the pupil again
// through Ligne. The tests of refusals use 4242 as a number that has no row. Further services are
// registered in FListe by the tests that use them, before the operation is called.
class DetailsEleve : public essai::TClassesEssai {
 protected:
  DetailsEleve() {
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    FEleve = FEssai.NouvelEleve("MARTIN");
  }
  // Looks the row up at every call, so a check placed after an operation sees what that operation
  // stored.
  const TypeEleve& Ligne() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }
  uint32_t Bourse(const char* ACode) {
    TypeBourse bourse = FEssai.Table<TXiBourse>().NouvelArticle();
    bourse.Code = bourse.LibelleCourt = ACode;
    return FEssai.Table<TXiBourse>().Creer(bourse);
  }
  // The numbers of the pupil's grant links, found by going through the whole table. ArticleExiste
  // is asked before Donnees, so a listed number without a row is passed over.
  std::vector<uint32_t> Liens() {
    std::vector<uint32_t> liens;
    auto& table = FEssai.Table<TXiRelationBourseEleve>();
    for (const uint32_t lien : table.ListeNumeros())
      if (table.ArticleExiste(lien) && table.Donnees(lien).NumeroEleve == FEleve)
        liens.push_back(lien);
    return liens;
  }
  uint32_t FEleve = 0;
};

TEST_F(DetailsEleve, TheWeekFollowsTheGridsWorkedDaysAndARegimeBringsItsMeals) {
  TypeGrilleParDefaut grille;
  grille.SequencesParJour = 10;
  grille.PlacesParSequence = 1;
  // Days 0, 1, 3 and 4 are worked; days 2, 5 and 6 are not.
  grille.JoursOuvres = {true, true, false, true, true, false, false};
  // The grid must be in the base before any regime is set, since the week is filled from its
  // worked days.
  ParametresDeBase<TParametresGrille>(*FEssai.FBase).InitialiserDepuis(grille);
  // Meals are flags joined with a bitwise or, so one value can hold both the midday and the
  // evening meal.
  const TypeRepasEleve deux = RepasDe(RepasMidi) | RepasDe(RepasSoir);

  FEleves->ModifierRegimeHebdomadaire(FEleve, deux, false);
  // Both meals on the four worked days and 0, no meal, on the three others.
  const std::vector<TypeRepasEleve> attendu = {deux, deux, 0, deux, deux, 0, 0};
  // The stored week is turned into a vector so that the seven days are compared, and printed on
  // failure, in one go.
  EXPECT_EQ(std::vector<TypeRepasEleve>(std::begin(Ligne().RegimeHebdomadaire),
                                        std::end(Ligne().RegimeHebdomadaire)),
            attendu);

  TypeRegimeEleve regime = FEssai.Table<TXiRegimeEleve>().NouvelArticle();
  regime.LibelleCourt = "DP";
  regime.GenreRegime = RepasDe(RepasMidi);
  const uint32_t demiPension = FEssai.Table<TXiRegimeEleve>().Creer(regime);
  // The regime's meals replace the week and are not added to it: day 0 held both meals and is left
  // with midday only, while day 2, not worked, stays at 0.
  FEleves->ModifierRegimeEleve(FEleve, demiPension, false);
  EXPECT_EQ(Ligne().ScolariteActive.NumeroRegimeEleve, demiPension);
  EXPECT_EQ(Ligne().RegimeHebdomadaire[0], RepasDe(RepasMidi));
  EXPECT_EQ(Ligne().RegimeHebdomadaire[2], 0);

  // The evening meal added to the week changes the worked days only where it is missing.
  FEleves->ModifierRepasSoirTableau({FEleve}, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(Ligne().RegimeHebdomadaire[0], deux);
  // Day 2 is not worked and was empty, yet it now holds the evening meal alone. The grid does not
  // limit this operation as it limits the regime; day 0 joins the meal to its midday one.
  EXPECT_EQ(Ligne().RegimeHebdomadaire[2], RepasDe(RepasSoir));

  // Number 0 means no regime. It empties all seven days, among them day 2, which had a meal only
  // from the evening operation.
  FEleves->ModifierRegimeEleve(FEleve, 0, false);
  for (const TypeRepasEleve repas : Ligne().RegimeHebdomadaire) EXPECT_EQ(repas, 0);
  // The unknown regime is refused before anything is kept: the pupil's regime still reads 0
  // afterwards.
  EXPECT_THROW(FEleves->ModifierRegimeEleve(FEleve, 4242, false), EExceptionArticleInexistant);
  EXPECT_EQ(Ligne().ScolariteActive.NumeroRegimeEleve, 0u);
}

TEST_F(DetailsEleve, TheMutualContributionAndItsRefusalReasonExcludeEachOther) {
  TypeRaisonNonCotisationMutuelle raison =
      FEssai.Table<TXiRaisonNonCotisationMutuelle>().NouvelArticle();
  raison.Libelle = "Refus";
  const uint32_t refus = FEssai.Table<TXiRaisonNonCotisationMutuelle>().Creer(raison);
  // Only the reason is given; the contribution has to turn to TE_Non by itself.
  FEleves->ModifierRaisonNonCotisationMutuelle(FEleve, refus);
  EXPECT_EQ(Ligne().CotisationMutuelle, TE_Non);
  FEleves->ModifierCotisationMutuelle(FEleve, TE_Non);
  EXPECT_EQ(Ligne().NumeroRaisonNonCotisationMutuelle, refus) << "a refusal keeps its reason";
  // Contributing clears the reason to 0, so a contributing pupil is never left with the reason of
  // an earlier refusal.
  FEleves->ModifierCotisationMutuelle(FEleve, TE_Oui);
  EXPECT_EQ(Ligne().CotisationMutuelle, TE_Oui);
  EXPECT_EQ(Ligne().NumeroRaisonNonCotisationMutuelle, 0u);
}

TEST_F(DetailsEleve, AGrantNamedTwiceIsLinkedAgainAndAnUnknownOneUndoesTheChange) {
  const uint32_t b1 = Bourse("B1");
  const uint32_t b2 = Bourse("B2");
  // The first list holds the grants to link, the second those to unlink.
  FEleves->ModifierNumerosBourses(FEleve, {b1}, {});
  const std::vector<uint32_t> premier = Liens();
  ASSERT_EQ(premier.size(), 1u);
  auto& liens = FEssai.Table<TXiRelationBourseEleve>();
  // Kept to tell a remade link from the old one: the check below compares the Ident, not the row's
  // number.
  const uint32_t identAvant = liens.Donnees(premier[0]).Ident;
  // B1 is in both lists. Unlinking comes first and linking second, so the pupil ends with B1 and
  // B2; in the opposite order B1 would be linked and then lost, leaving one link.
  FEleves->ModifierNumerosBourses(FEleve, {b1, b2}, {b1});
  const std::vector<uint32_t> ensuite = Liens();
  ASSERT_EQ(ensuite.size(), 2u);
  for (const uint32_t lien : ensuite)
    EXPECT_NE(liens.Donnees(lien).Ident, identAvant) << "removed, then made again";
  // B2 is to be unlinked and the unknown grant linked in the same call. As unlinking comes first,
  // B2's link is already off when 4242 fails, and the unchanged list shows that it was put back.
  EXPECT_THROW(FEleves->ModifierNumerosBourses(FEleve, {4242}, {b2}), EExceptionArticleInexistant);
  EXPECT_EQ(Liens(), ensuite) << "rolled back";
  EXPECT_THROW(FEleves->ModifierNumerosBourses(4242, {b1}, {}), EExceptionArticleInexistant);
}

TEST_F(DetailsEleve, TheOpinionNeedsTheExamInformationAndTheRegionalLanguageMakesIt) {
  // The call succeeds without effect: the opinion is written only on an existing row of exam
  // information and does not make one.
  FEleves->ModifierAvisChefDEtablissement(FEleve, 3);
  EXPECT_TRUE(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(FEleve).empty());

  TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
  palier.Code = palier.Libelle = "P3";
  // This level has to exist before the option is turned on, because the row made for the pupil
  // refers to it.
  const uint32_t p3 = FEssai.Table<TXiPalier>().Creer(palier);
  FEleves->ModifierEvaluationA2LangueRegionale(FEleve, 2);  // no option: nothing
  EXPECT_TRUE(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(FEleve).empty());
  // Turning the option on is what makes the row, where the two calls above made none.
  FEleves->ModifierOptionLangueRegionaleA2(FEleve, true);
  EXPECT_TRUE(Ligne().OptionLangueRegionaleA2);
  const std::vector<uint32_t> infos = FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(FEleve);
  ASSERT_EQ(infos.size(), 1u);
  const TypeInfosBrevetEleve& info = FEssai.Table<TXiInfosBrevetEleve>().Donnees(infos[0]);
  EXPECT_EQ(info.NumeroPalier, p3);
  // The new row holds 1, not the 2 passed while the option was off: that earlier call left nothing
  // behind to be picked up later.
  EXPECT_EQ(info.EvaluationA2LangueRegionale, 1u);
}

TEST_F(DetailsEleve, ArraysCountTheirSuccessesOrNotAsEachOperationSays) {
  const uint32_t autre = FEssai.NouvelEleve("DURAND");
  // Gives the number of successes of an array result, or -1 when the result does not offer that
  // interface, so that a result of the wrong kind is not mistaken for a count of 0.
  const auto succes = [](const TRef<IResultat>& AResultat) {
    const TRef<IResultatOperationTableau> tableau =
        Interroger<IResultatOperationTableau>(AResultat);
    return tableau ? tableau->NombreSucces() : -1;
  };
  EXPECT_EQ(succes(FEleves->ModifierAppelTableau({FEleve, autre}, true,
                                                 OOT_ContinuerSiErreurRetourSucces)),
            2);
  EXPECT_TRUE(Ligne().Appel);
  // A count of 0 is no sign of failure here: the check that follows finds the pupil changed all
  // the same.
  EXPECT_EQ(succes(FEleves->ModifierRencontresSepareesDesResponsablesTableau(
                {FEleve, autre}, true, OOT_ContinuerSiErreurRetourSucces)),
            0);
  EXPECT_TRUE(Ligne().RencontresSepareesDesResponsables);
  EXPECT_THROW(FEleves->ModifierRegimeSortie(FEleve, 4242), EExceptionArticleInexistant);
}

// Peers read the count of what went through; the identity, national-base and schooling-date
// arrays report none, as the delegate array does, while the other setters count every pupil.
TEST_F(DetailsEleve, EachArrayCountsThePupilsThatWentThroughOrNoneAsItsOperationSays) {
  TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
  const uint32_t autre = FEssai.NouvelEleve("DURAND");
  // The pupil's present exit regime is used as the new value, so the exit regime case needs no row
  // of its own.
  const uint32_t sansRegimeSortie = Ligne().ScolariteActive.NumeroRegimeSortie;
  using TOperation = std::function<TRef<IResultat>(IServiceEleve&, const std::vector<uint32_t>&)>;
  // One option serves all the cases, so a difference in the counts comes from the operations
  // themselves.
  constexpr TypeOptionOperationTableau option = OOT_ContinuerSiErreurRetourSucces;
  const TDateTime date = EncoderDate(2025, 9, 1);
  // Each case holds a name for the failure message, the call and the count expected for two
  // pupils. The calls capture option, date and sansRegimeSortie by reference, which holds because
  // the cases are run in this same test body.
  const struct {
    const char* Nom;
    TOperation Operation;
    int32_t Succes;
  } cas[] = {
      {"ModifierEleveGEPTableau",
       [&](IServiceEleve& S, const auto& T) { return S.ModifierEleveGEPTableau(T, 0, option); }, 0},
      {"ModifierEstDelegueTableau",
       [&](IServiceEleve& S, const auto& T) {
         // Counts 0 although it does make both pupils delegates, which is checked after the loop.
         return S.ModifierEstDelegueTableau(T, true, option);
       },
       0},
      {"ModifierNomDivisionGEPTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierNomDivisionGEPTableau(T, "", option);
       },
       0},
      {"ModifierPaysNationaliteTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierPaysNationaliteTableau(T, 0, option);
       },
       0},
      {"ModifierDefautEtablissementBaseTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierDefautEtablissementBaseTableau(T, 0, option);
       },
       0},
      {"ModifierRegimeSortieTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierRegimeSortieTableau(T, sansRegimeSortie, option);
       },
       0},
      {"ModifierAccepteCourrierTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierAccepteCourrierTableau(T, true, option);
       },
       0},
      {"ModifierDateDebutScolariteActiveTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierDateDebutScolariteActiveTableau(T, date, option);
       },
       0},
      {"ModifierDateDebutScolaritePrecedenteTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierDateDebutScolaritePrecedenteTableau(T, date, option);
       },
       0},
      {"ModifierDateFinScolariteActiveTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierDateFinScolariteActiveTableau(T, date, option);
       },
       0},
      {"ModifierDateFinScolaritePrecedenteTableau",
       [&](IServiceEleve& S, const auto& T) {
         // Like the three date cases before it, this one reports 0. Its date is read back after
         // the loop to show that the change was made.
         return S.ModifierDateFinScolaritePrecedenteTableau(T, date, option);
       },
       0},
      {"ModifierCiviliteTableau",
       [&](IServiceEleve& S, const auto& T) { return S.ModifierCiviliteTableau(T, 0, option); }, 2},
      {"ModifierSexeTableau",
       [&](IServiceEleve& S, const auto& T) { return S.ModifierSexeTableau(T, true, option); }, 2},
      {"ModifierPaysTableau",
       [&](IServiceEleve& S, const auto& T) { return S.ModifierPaysTableau(T, 0, option); }, 2},
      {"ModifierSMSAutoriseTableau",
       [&](IServiceEleve& S, const auto& T) {
         // One of the cases that count each pupil: with two pupils in the list the result must say
         // 2.
         return S.ModifierSMSAutoriseTableau(T, true, option);
       },
       2},
      {"ModifierEmailAutoriseTableau",
       [&](IServiceEleve& S, const auto& T) {
         return S.ModifierEmailAutoriseTableau(T, true, option);
       },
       2},
      {"ModifierDateAPSTableau",
       [&](IServiceEleve& S, const auto& T) { return S.ModifierDateAPSTableau(T, date, option); },
       2},
  };
  for (const auto& c : cas) {
    // Adds the operation's name to any failure of this turn; without it, all the cases would fail
    // at the same lines with nothing to tell them apart.
    SCOPED_TRACE(c.Nom);
    const TRef<IResultat> resultat = c.Operation(*FEleves, {FEleve, autre});
    // Fatal, because the next line uses the result. A null one ends the whole test, so the cases
    // after it are not run.
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(resultat->EstErreur());
    const TRef<IResultatOperationTableau> tableau = Interroger<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->NombreSucces(), c.Succes);
  }
  // The no-count arrays still changed both pupils.
  EXPECT_TRUE(Ligne().EstDelegue);
  EXPECT_TRUE(FEssai.Table<TXiEleve>().Donnees(autre).EstDelegue);
  // The second pupil of the list is read, which shows that the array did not stop at the first.
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(autre).ScolaritePrecedente.DateFinScolarite, date);
}

TEST_F(DetailsEleve, FormerPupilsComeBackWithTheirHistory) {
  TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceEleveHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
  const TRef<essai::TRessourcesEleveEssai> ressources =
      calvane::Creer<essai::TRessourcesEleveEssai>();
  const TRef<essai::TProxyRessourcesEleveEssai> proxy =
      calvane::Creer<essai::TProxyRessourcesEleveEssai>();
  proxy->SetImplementation(ressources);
  FListe.SetProxy(IServiceGestionRessourcesDeleve::IID, proxy);
  TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
  palier.Code = palier.Libelle = "P3";
  FEssai.Table<TXiPalier>().Creer(palier);
  auto& anciens = FEssai.Table<TXiEleveHistorique>();
  const TDateTime naissance = EncoderDate(2011, 5, 6);
  // The former pupil's name and birth date are read again at the end, on the pupil made from this
  // row.
  const uint32_t ancien = anciens.Creer(TypeEleveHistorique{0, "DUPONT", "Léa", naissance, ""});
  auto& historiques = FEssai.Table<TXiHistorique>();
  TypeHistorique ligne = historiques.NouvelArticle();
  ligne.Ident = historiques.NouvelIdent();
  ligne.Annee = 2024;
  // The owner of a history row is given by the kind and the number together: here a former pupil,
  // whose number belongs to another table than the present pupils'.
  ligne.GenreEleveHistorique = EH_EleveHistorique;
  ligne.NumeroEleve = ancien;
  const uint32_t historique = historiques.TCustomXi::Creer(&ligne);
  // Counted before the return, so that exactly one new pupil can be checked.
  const size_t eleves = FEssai.Table<TXiEleve>().NombreArticles();

  // The list also holds a number without a former pupil, under the option that cancels on error.
  // Since DUPONT still comes back, an unknown number is passed over and does not undo the others.
  FEleves->ReintegrerLesAnciensEleves({ancien, 4242}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(anciens.ArticleExiste(ancien));
  EXPECT_EQ(FEssai.Table<TXiEleve>().NombreArticles(), eleves + 1);
  // The same history row is kept and given to the new pupil. Its kind has to change along with its
  // number, or the number would be looked for among the former pupils.
  EXPECT_EQ(historiques.Donnees(historique).GenreEleveHistorique, EH_Eleve);
  // The new pupil is reached through the history row, so the name and date checked below also
  // prove that the history leads to the right pupil.
  const uint32_t revenu = historiques.Donnees(historique).NumeroEleve;
  ASSERT_TRUE(FEssai.Table<TXiEleve>().ArticleExiste(revenu));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(revenu).Nom, "DUPONT");
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(revenu).InfoNaissance.Date, naissance);
}

}  // namespace
}  // namespace calvane
