// The pupils' sub-item and element results and the acquisition levels over a base built in
// code: the sub-item lock, the levels closed to their setters, and a level's deletion taking the
// results given at that level, locked ones included.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/competences/ImplServiceMrv_NiveauDAcquisition.h"
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveElementPilier.h"
#include "services/competences/ImplServiceMrv_RelationElevePilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveSousItem.h"
#include "services/competences/ImplServiceMrv_RelationItemNiveau.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

using essai::kAujourdhuiEssai;

// Checks results and levels by planting rows, acting through the service proxies and reading the
// tables back. The constructor registers the services, hands their list to the base, then creates
// one pupil, his relation to a pillar and a sub-item under FArbre.Item. Results that need a chosen
// lock date are written straight into the tables, the others go through the services. Several
// services share the clock FMaintenant, read at each call. The destructor detaches the list from
// the base before emptying it.
class ServicesResultatsNiveauxTest : public ::testing::Test {
 protected:
  ServicesResultatsNiveauxTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    // The clock is passed as a lambda on the fixture, so a test that assigns FMaintenant changes
    // the time for the services given it, without registering them again.
    TServiceInvocable::CreerService<TServiceRelationEleveCompetence>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEleveSousItem>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEleveElementPilier>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceNiveauDAcquisition>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationItemNiveau>(FListe, *FImage.Ruz, base);
    // The evaluation services are needed by ResultatDEvaluation, which goes through all three of
    // them to obtain a pupil's result.
    TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationEvaluationSousItem>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEvaluationEleve>(FListe, *FImage.Ruz, base);
    // The list is passed by address: the base refers to this fixture member until the destructor
    // replaces it with null.
    TSetupBaseXi::SetServices(base, &FListe);
    FSousItems = FListe.GetProxyParInterface<IServiceRelationEleveSousItem>();
    FElements = FListe.GetProxyParInterface<IServiceRelationEleveElementPilier>();
    FNiveaux = FListe.GetProxyParInterface<IServiceNiveauDAcquisition>();
    FItemsNiveaux = FListe.GetProxyParInterface<IServiceRelationItemNiveau>();

    FEleve = FEssai.NouvelEleve("DURAND");
    // The pupil's relation to the pillar comes before any result, because the item, sub-item and
    // element results created below all carry its number.
    auto& relations = FEssai.Table<TXiRelationElevePilierDeCompetence>();
    TypeRelationElevePilierDeCompetence relation = relations.NouvelArticle();
    relation.NumeroEleve = FEleve;
    relation.NumeroPilierDeCompetence = FArbre.Langue;
    relation.NumeroPalier = FArbre.Palier;
    FRelation = relations.Creer(relation);
    TypeSousItem sousItem = FEssai.Table<TXiSousItem>().NouvelArticle();
    sousItem.NumeroCompetence = FArbre.Item;
    sousItem.Libelle = "Lire à voix haute";
    sousItem.IdSousItem = "VOIX";
    FSousItem = FEssai.Table<TXiSousItem>().Creer(sousItem);
    // The element is read from the item's own row, so FElement, FArbre.Item and FSousItem lie on
    // one branch of the tree.
    FElement = FEssai.Table<TXiCompetence>().Donnees(FArbre.Item).NumeroElementPilierDeCompetence;
  }
  ~ServicesResultatsNiveauxTest() override {
    // Same order as the wiring, reversed: the base drops the list first, then the list is emptied
    // while the base still exists.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // Sets the three lock settings together, so that no value is left over from a previous case. The
  // first switch concerns results of the current year, locked once they are older than ANbJours;
  // the second concerns those of earlier years, whatever their age in days.
  void Verrous(bool AEnCours, bool APrecedentes, int32_t ANbJours) {
    auto& notation = ParametresDeBase<TParametresNotation>(*FEssai.FBase);
    notation.SetVerrouValidationsAnneesEnCours(AEnCours);
    notation.SetVerrouValidationsAnneesPrecedentes(APrecedentes);
    notation.SetVerrouApresNbJours(ANbJours);
  }
  TXiRelationEleveSousItem& SousItems() { return FEssai.Table<TXiRelationEleveSousItem>(); }
  // A sub-item result stored as it stands, its lock date chosen by the test.
  uint32_t ResultatSousItem(TypeOrigineCreationNiveauDAcquisition AOrigine, TDateTime ADateVerrou) {
    // Written through the table because the service's Creer works out DateVerrou itself, from the
    // current day, and could not plant an old one.
    TypeRelationEleveSousItem resultat = SousItems().NouvelArticle();
    resultat.NumeroEleve = FEleve;
    resultat.NumeroSousItem = FSousItem;
    resultat.NumeroRelationElevePilier = FRelation;
    resultat.NumeroNiveauDAcquisition = FArbre.Niveaux[AOrigine];
    // Date and DateVerrou start equal; the lock test later checks each of them separately for
    // change.
    resultat.Date = ADateVerrou;
    resultat.DateVerrou = ADateVerrou;
    return SousItems().Creer(resultat);
  }
  // Counterpart of ResultatSousItem for items. The item is a parameter because the deletion test
  // needs two results, on different items and at different levels.
  uint32_t ResultatItem(TypeOrigineCreationNiveauDAcquisition AOrigine, TDateTime ADateVerrou,
                        uint32_t AItem) {
    TypeRelationEleveCompetence resultat =
        FEssai.Table<TXiRelationEleveCompetence>().NouvelArticle();
    resultat.NumeroEleve = FEleve;
    resultat.NumeroCompetence = AItem;
    resultat.NumeroRelationElevePilier = FRelation;
    resultat.NumeroNiveauDAcquisition = FArbre.Niveaux[AOrigine];
    resultat.DateEvaluation = ADateVerrou;
    resultat.DateVerrou = ADateVerrou;
    return FEssai.Table<TXiRelationEleveCompetence>().Creer(resultat);
  }
  // A staff member's evaluation of the pupil's class on the item, its pupil's result at the
  // given level.
  uint32_t ResultatDEvaluation(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    // Builds a whole chain, each number feeding a later step: author and class, the pupil's
    // membership, the evaluation of that class, its link to the item, then the result on that
    // link.
    TypePersonnel personnel = FEssai.Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = FEssai.Table<TXiPersonnel>().NouvelIdent();
    personnel.Nom = "LEROY";
    const uint32_t auteur = FEssai.Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    const uint32_t classe = FEssai.NouvelleClasse("3A");
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, classe);
    auto evaluations = FListe.GetProxyParInterface<IServiceEvaluation>();
    uint32_t evaluation = 0;
    evaluations->CreerDePersonnel(GIA_Personnel, auteur, TypeGenreRessource::Classe, classe, 0,
                                  "Lecture", evaluation);
    uint32_t lien = 0;
    FListe.GetProxyParInterface<IServiceRelationEvaluationSousItem>()->CreerAvecCompetence(
        tGE_Evaluation, evaluation, FArbre.Item, lien);
    uint32_t resultat = 0;
    FListe.GetProxyParInterface<IServiceRelationEvaluationEleve>()->Creer(
        lien, FEleve, FArbre.Niveaux[AOrigine], kAujourdhuiEssai, resultat);
    return resultat;
  }
  template <class R>
  static bool Refuse(const std::function<void()>& AAppel) {
    // True only if the call throws an EResultat whose result is an R or derives from it. A call
    // that succeeds and one refused with another result both give false; an exception of another
    // type passes through and fails the test.
    try {
      AAppel();
    } catch (EResultat& e) {
      return dynamic_cast<R*>(e.GetResultat().get()) != nullptr;
    }
    return false;
  }

  // Must stay first: FImage and FArbre are initialised from it, and it has to outlive the list of
  // services.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  essai::TArbreCompetencesEssai FArbre{FEssai};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceRelationEleveSousItem> FSousItems;
  TRef<IServiceRelationEleveElementPilier> FElements;
  TRef<IServiceNiveauDAcquisition> FNiveaux;
  TRef<IServiceRelationItemNiveau> FItemsNiveaux;
  TDateTime FMaintenant = kAujourdhuiEssai;
  uint32_t FEleve = 0;
  uint32_t FRelation = 0;
  uint32_t FSousItem = 0;
  uint32_t FElement = 0;
};

// One lock situation: the two switches, the level and lock date of the stored result, and whether
// the service must then refuse to touch it.
struct CasVerrouSousItem {
  const char* Nom;
  bool EnCours;
  bool Precedentes;
  TypeOrigineCreationNiveauDAcquisition Origine;
  TDateTime DateVerrou;
  bool Verrouille;
};

TEST_F(ServicesResultatsNiveauxTest, UnResultatDeSousItemVerrouilleResteTelQuel) {
  // The limits are exact. With 30 days allowed, a result 30 days old is still open and one of 31
  // is locked. For earlier years, 1 June 2025 is locked while 1 September 2025, first day of the
  // current year, is not. A result at OCNDA_NonAcquis stays open even from January 2024 with both
  // switches on.
  const CasVerrouSousItem cas[] = {
      {"30 jours : pas encore", true, false, OCNDA_Acquis, kAujourdhuiEssai - 30, false},
      {"31 jours : verrouillé", true, false, OCNDA_Expert, kAujourdhuiEssai - 31, true},
      {"année passée", false, true, OCNDA_Acquis, EncoderDate(2025, 6, 1), true},
      {"cette année", false, true, OCNDA_Acquis, EncoderDate(2025, 9, 1), false},
      {"non acquis jamais", true, true, OCNDA_NonAcquis, EncoderDate(2024, 1, 1), false},
  };
  for (const CasVerrouSousItem& c : cas) {
    SCOPED_TRACE(c.Nom);
    Verrous(c.EnCours, c.Precedentes, 30);
    const uint32_t resultat = ResultatSousItem(c.Origine, c.DateVerrou);
    // A copy, not a reference, since the calls below may rewrite the stored row.
    const TypeRelationEleveSousItem avant = SousItems().Donnees(resultat);
    // The new level must differ from the starting one, otherwise an accepted change would look
    // like a refused one.
    const uint32_t autreNiveau =
        FArbre.Niveaux[c.Origine == OCNDA_NonAcquis ? OCNDA_Acquis : OCNDA_NonAcquis];
    // On a locked result these calls change nothing and raise nothing: the refusal shows only in
    // the row.
    FSousItems->ModifierDate(resultat, kAujourdhuiEssai);
    FSousItems->ModifierIndividu(resultat, GIA_Professeur, 0);
    FSousItems->ModifierNiveauDAcquisition(resultat, autreNiveau);
    const TypeRelationEleveSousItem& apres = SousItems().Donnees(resultat);
    // Each line compares "unchanged" with "locked", so one set of expectations serves both
    // outcomes: a locked row must keep every one of these fields, an open row must have changed
    // them all, DateVerrou included.
    EXPECT_EQ(apres.Date == avant.Date, c.Verrouille);
    EXPECT_EQ(apres.GenreIndividu == avant.GenreIndividu, c.Verrouille);
    EXPECT_EQ(apres.NumeroNiveauDAcquisition == avant.NumeroNiveauDAcquisition, c.Verrouille);
    EXPECT_EQ(apres.DateVerrou == avant.DateVerrou, c.Verrouille);

    // With false the deletion respects the lock, so the row survives exactly when it was locked.
    // With true it goes through regardless, which also leaves the next case without a result for
    // this pupil and sub-item.
    FSousItems->Supprimer(resultat, false);
    EXPECT_EQ(SousItems().ArticleExiste(resultat), c.Verrouille);
    if (SousItems().ArticleExiste(resultat)) FSousItems->Supprimer(resultat, true);
    EXPECT_FALSE(SousItems().ArticleExiste(resultat));
  }
}

TEST_F(ServicesResultatsNiveauxTest, UnResultatDeSousItemCreeAvantLAnneeSeVerrouilleASonDebut) {
  struct Cas {
    TDateTime Maintenant;
    TDateTime DateVerrou;
  };
  // The lock date is the day of creation, but no earlier than the start of the year: 1 July 2025
  // becomes 1 September 2025, while a quarter to midnight style fraction such as 0.75 of a day is
  // dropped and the day kept.
  const Cas cas[] = {{EncoderDate(2025, 7, 1), EncoderDate(2025, 9, 1)},
                     {kAujourdhuiEssai + 0.75, kAujourdhuiEssai}};
  for (const Cas& c : cas) {
    FMaintenant = c.Maintenant;
    uint32_t numero = 0;
    FSousItems->Creer(FEleve, FSousItem, FRelation, FArbre.Niveaux[OCNDA_Acquis], c.Maintenant,
                      GIA_Administratif, 0, numero);
    EXPECT_EQ(SousItems().Donnees(numero).DateVerrou, c.DateVerrou);
    // Forced, so that the row goes whatever the lock settings and the next case starts clean.
    FSousItems->Supprimer(numero, true);
  }
}

TEST_F(ServicesResultatsNiveauxTest, UnResultatDElementChangeSansVerrou) {
  // The strictest settings: both switches on and no days allowed. With a result dated January
  // 2024, a lock applied to elements would block the changes that follow.
  Verrous(true, true, 0);
  uint32_t numero = 0;
  FElements->Creer(FEleve, FElement, FRelation, FArbre.Niveaux[OCNDA_Acquis],
                   EncoderDate(2024, 1, 1), numero);
  FElements->ModifierObservation(numero, "Lit couramment");
  FElements->ModifierNiveauDAcquisition(numero, FArbre.Niveaux[OCNDA_Expert]);
  const auto& resultat = FEssai.Table<TXiRelationEleveElementPilier>().Donnees(numero);
  EXPECT_EQ(resultat.Observation, "Lit couramment");
  EXPECT_EQ(resultat.NumeroNiveauDAcquisition, FArbre.Niveaux[OCNDA_Expert]);
  // This deletion has no argument for forcing it, and succeeds under the same settings.
  FElements->Supprimer(numero);
  EXPECT_FALSE(FEssai.Table<TXiRelationEleveElementPilier>().ArticleExiste(numero));
}

TEST_F(ServicesResultatsNiveauxTest, UnNiveauFermeRefuseSesSettersMaisPasLaModificationEntiere) {
  const uint32_t niveau = FArbre.Niveaux[OCNDA_NonAcquis];
  // Done while the level is still open; this is the label that the refused calls must leave in
  // place.
  FNiveaux->ModifierLibelle(niveau, "Pas encore");
  FNiveaux->ModifierModifiable(niveau, false);
  // The last setter tries to open the level again and is refused like the others, so a closed
  // level cannot be reopened through its own setter.
  const std::function<void()> setters[] = {
      [&] { FNiveaux->ModifierLibelle(niveau, "Autre"); },
      [&] { FNiveaux->ModifierAbreviation(niveau, "NA"); },
      [&] { FNiveaux->ModifierOrdre(niveau, 9); },
      [&] { FNiveaux->ModifierCouleur(niveau, 255); },
      [&] { FNiveaux->ModifierActifPour(niveau, TypeChoixValidationCompetence{}); },
      [&] { FNiveaux->ModifierModifiable(niveau, true); },
  };
  for (const auto& setter : setters) EXPECT_TRUE(Refuse<TResultatBaseArticleParDefaut>(setter));
  const auto& niveaux = FEssai.Table<TXiNiveauDAcquisition>();
  EXPECT_EQ(niveaux.Donnees(niveau).Libelle, "Pas encore");
  EXPECT_FALSE(niveaux.Donnees(niveau).Modifiable);

  // A copy of the stored row, with Modifiable still false: the whole-row change is accepted on a
  // level that remains closed.
  TypeNiveauDAcquisition ligne = niveaux.Donnees(niveau);
  ligne.Libelle = "Réécrit";
  // Cleared on purpose: Modifier must keep the stored Ident instead of copying this 0 over it.
  ligne.Ident = 0;
  FNiveaux->Modifier(niveau, ligne);
  EXPECT_EQ(niveaux.Donnees(niveau).Libelle, "Réécrit");
  EXPECT_NE(niveaux.Donnees(niveau).Ident, 0U);
}

TEST_F(ServicesResultatsNiveauxTest, SupprimerUnNiveauEmporteLesResultatsMemeVerrouilles) {
  // The current-year lock is on with a limit of 30 days, and the planted rows carry a lock date of
  // 1 September 2025, the first day of that year.
  Verrous(true, false, 30);
  const uint32_t item = ResultatItem(OCNDA_Acquis, EncoderDate(2025, 9, 1), FArbre.Item);
  const uint32_t sousItem = ResultatSousItem(OCNDA_Acquis, EncoderDate(2025, 9, 1));
  // The control row: same pupil and same lock date, but another level, so it must survive the
  // deletion.
  const uint32_t autreItem = ResultatItem(OCNDA_Expert, EncoderDate(2025, 9, 1), FArbre.AutreItem);
  const uint32_t evaluation = ResultatDEvaluation(OCNDA_Acquis);
  // Checked beforehand, since an evaluation result that was never created would also be absent at
  // the end.
  ASSERT_TRUE(FEssai.Table<TXiRelationEvaluationEleve>().ArticleExiste(evaluation));
  uint32_t element = 0;
  FElements->Creer(FEleve, FElement, FRelation, FArbre.Niveaux[OCNDA_Acquis], kAujourdhuiEssai,
                   element);

  // One call on the level must reach four result tables: items, sub-items, elements and
  // evaluations.
  FNiveaux->Supprimer(FArbre.Niveaux[OCNDA_Acquis]);

  EXPECT_FALSE(FEssai.Table<TXiNiveauDAcquisition>().ArticleExiste(FArbre.Niveaux[OCNDA_Acquis]));
  EXPECT_FALSE(FEssai.Table<TXiRelationEleveCompetence>().ArticleExiste(item));
  EXPECT_FALSE(SousItems().ArticleExiste(sousItem));
  EXPECT_FALSE(FEssai.Table<TXiRelationEleveElementPilier>().ArticleExiste(element));
  EXPECT_FALSE(FEssai.Table<TXiRelationEvaluationEleve>().ArticleExiste(evaluation));
  EXPECT_TRUE(FEssai.Table<TXiRelationEleveCompetence>().ArticleExiste(autreItem));
  EXPECT_TRUE(FEssai.Table<TXiNiveauDAcquisition>().ArticleExiste(FArbre.Niveaux[OCNDA_Expert]));
}

// The pillar relations and the brevet records at the deleted level stay, without a level; those
// at another level keep theirs.
TEST_F(ServicesResultatsNiveauxTest, SupprimerUnNiveauLaisseSansNiveauLesPiliersEtLeBrevet) {
  TBaseXiMrv& base = *FEssai.FBase;
  // These two services are added here because only this test involves pillar relations and brevet
  // records. They join the list the base already refers to, before the level is deleted.
  TServiceInvocable::CreerService<TServiceRelationElevePilierDeCompetence>(FListe, *FImage.Ruz,
                                                                           base);
  TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, base);
  const uint32_t acquis = FArbre.Niveaux[OCNDA_Acquis];
  const uint32_t expert = FArbre.Niveaux[OCNDA_Expert];
  auto& relations = FEssai.Table<TXiRelationElevePilierDeCompetence>();
  TypeRelationElevePilierDeCompetence relation = relations.Donnees(FRelation);
  relation.NumeroNiveauDAcquisition = acquis;
  relations.Modifier(FRelation, relation);
  const uint32_t autreEleve = FEssai.NouvelEleve("MOREAU");
  // The variable still holds the first pupil's row, so its Ident is cleared before it is used to
  // create the second pupil's relation.
  relation.Ident = 0;
  relation.NumeroEleve = autreEleve;
  relation.NumeroNiveauDAcquisition = expert;
  const uint32_t autreRelation = relations.Creer(relation);
  auto& brevets = FEssai.Table<TXiInfosBrevetEleve>();
  TypeInfosBrevetEleve brevet = brevets.NouvelArticle();
  brevet.NumeroEleve = FEleve;
  brevet.NumeroPalier = FArbre.Palier;
  brevet.NumeroNiveauDAcquisitionSocle = acquis;
  const uint32_t brevetAcquis = brevets.Creer(brevet);
  // The second record differs from the first only by its pupil and its level, which makes it the
  // control for the deletion.
  brevet.NumeroEleve = autreEleve;
  brevet.NumeroNiveauDAcquisitionSocle = expert;
  const uint32_t brevetExpert = brevets.Creer(brevet);

  FNiveaux->Supprimer(acquis);

  EXPECT_FALSE(FEssai.Table<TXiNiveauDAcquisition>().ArticleExiste(acquis));
  ASSERT_TRUE(relations.ArticleExiste(FRelation));
  // The relation itself stays and only its level number goes to 0; the other pupil's relation, at
  // the expert level, must keep its number.
  EXPECT_EQ(relations.Donnees(FRelation).NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(relations.Donnees(autreRelation).NumeroNiveauDAcquisition, expert);
  ASSERT_TRUE(brevets.ArticleExiste(brevetAcquis));
  EXPECT_EQ(brevets.Donnees(brevetAcquis).NumeroNiveauDAcquisitionSocle, 0u);
  EXPECT_EQ(brevets.Donnees(brevetExpert).NumeroNiveauDAcquisitionSocle, expert);
}

TEST_F(ServicesResultatsNiveauxTest, CreerDesLiensItemNiveauGardeCeuxQuiReussissent) {
  TypeNiveau ligne = FEssai.Table<TXiNiveau>().NouvelArticle();
  ligne.Libelle = "Quatrième bis";
  const uint32_t niveau = FEssai.Table<TXiNiveau>().Creer(ligne);
  uint32_t existant = 0;
  // This link makes the second half of the batch below fail, as the same item is already tied to
  // the same level.
  FItemsNiveaux->Creer(niveau, FArbre.AutreItem, 0, existant);

  // With OOT_ContinuerSiErreur the failure on AutreItem does not undo the link already made for
  // Item: the call returns a result describing both outcomes instead of giving up the whole batch.
  const TRef<IResultat> resultat = FItemsNiveaux->CreerTableau(
      niveau, {FArbre.Item, FArbre.AutreItem}, 0, OOT_ContinuerSiErreur);

  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreSucces(), 1);
  EXPECT_EQ(partiel->ArticlesEnErreur(), std::vector<uint32_t>{FArbre.AutreItem});
  auto& liens = FEssai.Table<TXiRelationItemNiveau>();
  // Looks in the link table itself for rows pointing at Item, to confirm that the success counted
  // above was really stored.
  EXPECT_EQ(
      FEssai.Table<TXiCompetence>().ArticlesReferencantDepuisTable(FArbre.Item, &liens).size(), 1U);

  FItemsNiveaux->Supprimer(existant);
  EXPECT_FALSE(liens.ArticleExiste(existant));
}

}  // namespace
}  // namespace calvane
