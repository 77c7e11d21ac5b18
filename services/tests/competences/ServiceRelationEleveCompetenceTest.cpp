// The pupils' item results over a base built in code: the lock that settles an acquired
// validation once its period has passed, the lock date a new result takes, and the refusal of a
// result joining another pillar's relation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveSousItem.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

using essai::kAujourdhuiEssai;

// Holds the service twice: FObjet is the implementation itself, used to ask about the lock
// directly, and FService is the proxy through which the tests make their calls.
class ServiceRelationEleveCompetenceTest : public ::testing::Test {
 protected:
  // Rows come first, then the service and its clock, then the list on the base, and the proxy is
  // fetched once the service is registered in the list.
  ServiceRelationEleveCompetenceTest() {
    Construire();
    FObjet = TServiceInvocable::CreerService<TServiceRelationEleveCompetence>(FListe, *FImage.Ruz,
                                                                              *FEssai.FBase);
    FObjet->SetMaintenant([this] { return FMaintenant; });
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FService = FListe.GetProxyParInterface<IServiceRelationEleveCompetence>();
  }
  // Detaches the list from the base before emptying it, while the base is still alive.
  ~ServiceRelationEleveCompetenceTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // A pupil related to both pillars of the tree.
  void Construire() {
    FItem = FArbre.Item;
    FAutreItem = FArbre.AutreItem;
    FEleve = FEssai.NouvelEleve("DURAND");
    auto& relations = FEssai.Table<TXiRelationElevePilierDeCompetence>();
    TypeRelationElevePilierDeCompetence relation = relations.NouvelArticle();
    relation.NumeroEleve = FEleve;
    relation.NumeroPilierDeCompetence = FArbre.Langue;
    relation.NumeroPalier = FArbre.Palier;
    FRelationLangue = relations.Creer(relation);
    // The same row is reused with another pillar, so the two relations differ in nothing else the
    // test sets.
    relation.NumeroPilierDeCompetence = FArbre.Sciences;
    FRelationSciences = relations.Creer(relation);
    // std::copy does not check the target's size: FNiveaux must have at least as many entries as
    // the tree's level table.
    std::copy(std::begin(FArbre.Niveaux), std::end(FArbre.Niveaux), std::begin(FNiveaux));
  }
  void Verrous(bool AEnCours, bool APrecedentes, int32_t ANbJours) {
    auto& notation = ParametresDeBase<TParametresNotation>(*FEssai.FBase);
    notation.SetVerrouValidationsAnneesEnCours(AEnCours);
    notation.SetVerrouValidationsAnneesPrecedentes(APrecedentes);
    notation.SetVerrouApresNbJours(ANbJours);
  }
  TXiRelationEleveCompetence& Resultats() { return FEssai.Table<TXiRelationEleveCompetence>(); }
  // A result stored as it stands, its lock date chosen by the test.
  uint32_t Resultat(TypeOrigineCreationNiveauDAcquisition AOrigine, TDateTime ADateVerrou,
                    uint32_t AItem = 0) {
    // Written straight into the table, so the lock date stays as given instead of being worked out
    // by the service. An AItem of 0 means the tree's first item, and the result hangs on the
    // language relation whichever item is chosen.
    TypeRelationEleveCompetence resultat = Resultats().NouvelArticle();
    resultat.NumeroEleve = FEleve;
    resultat.NumeroCompetence = AItem ? AItem : FItem;
    resultat.NumeroRelationElevePilier = FRelationLangue;
    resultat.NumeroNiveauDAcquisition = FNiveaux[AOrigine];
    resultat.DateEvaluation = ADateVerrou;
    resultat.DateVerrou = ADateVerrou;
    return Resultats().Creer(resultat);
  }
  // Whether the call raises the given refusal.
  template <class R>
  static bool Refuse(const std::function<void()>& AAppel) {
    // Looks at the result carried by the exception, not at the exception's type. An EResultat with
    // another kind of result gives false, as does a call that returns normally; other exceptions
    // pass through.
    try {
      AAppel();
    } catch (EResultat& e) {
      return dynamic_cast<R*>(e.GetResultat().get()) != nullptr;
    }
    return false;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  essai::TArbreCompetencesEssai FArbre{FEssai};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationEleveCompetence> FObjet;
  TRef<IServiceRelationEleveCompetence> FService;
  TDateTime FMaintenant = kAujourdhuiEssai;
  uint32_t FItem = 0;
  uint32_t FAutreItem = 0;
  uint32_t FEleve = 0;
  uint32_t FRelationLangue = 0;
  uint32_t FRelationSciences = 0;
  // Level row numbers indexed by origin, with OCNDA_NonEvalue as the last index.
  uint32_t FNiveaux[OCNDA_NonEvalue + 1] = {};
};

// One row of the lock table: the three settings, the stored level and lock date, and whether the
// result must then be locked.
struct CasVerrou {
  const char* Nom;
  bool EnCours;
  bool Precedentes;
  int32_t NbJours;
  TypeOrigineCreationNiveauDAcquisition Origine;
  TDateTime DateVerrou;
  bool Verrouille;
};

TEST_F(ServiceRelationEleveCompetenceTest, UnResultatVerrouilleResteTelQuel) {
  // With a limit of 30, a result exactly 30 days old is open and one of 31 days is locked. With
  // the previous-years lock alone, the school year decides: 1 June 2025 is locked, 1 September
  // 2025 is not. A level that is not acquired stays open even from January 2024, and so does a
  // result whose lock date is 0.
  const CasVerrou cas[] = {
      {"30 jours : pas encore", true, false, 30, OCNDA_Acquis, kAujourdhuiEssai - 30, false},
      {"31 jours : verrouillé", true, false, 30, OCNDA_Acquis, kAujourdhuiEssai - 31, true},
      {"expert, 31 jours", true, false, 30, OCNDA_Expert, kAujourdhuiEssai - 31, true},
      {"l'année en cours décide seule", true, true, 30, OCNDA_Acquis, EncoderDate(2025, 6, 1),
       true},
      {"l'année en cours décide seule, récent", true, true, 30, OCNDA_Acquis, kAujourdhuiEssai - 2,
       false},
      {"année passée", false, true, 30, OCNDA_Acquis, EncoderDate(2025, 6, 1), true},
      {"cette année", false, true, 30, OCNDA_Acquis, EncoderDate(2025, 9, 1), false},
      {"non acquis jamais", true, true, 30, OCNDA_NonAcquis, EncoderDate(2024, 1, 1), false},
      {"sans verrou", false, false, 30, OCNDA_Acquis, EncoderDate(2024, 1, 1), false},
      {"sans date de verrou", true, true, 30, OCNDA_Acquis, 0, false},
  };
  for (const CasVerrou& c : cas) {
    SCOPED_TRACE(c.Nom);
    Verrous(c.EnCours, c.Precedentes, c.NbJours);
    const uint32_t resultat = Resultat(c.Origine, c.DateVerrou);
    // A copy, not a reference, since the calls below change the stored row and the checks compare
    // it with this earlier state.
    const TypeRelationEleveCompetence avant = Resultats().Donnees(resultat);
    EXPECT_EQ(FObjet->EstValidationVerrouillee(avant), c.Verrouille);

    // On a locked row these calls return without raising and change nothing. The date goes first:
    // a 2024 result that is not acquired becomes acquired in the next call, and by then it should
    // no longer carry its old date.
    FService->ModifierDateEvaluation(resultat, kAujourdhuiEssai);
    // The new level must differ from the stored one, or an ignored change and an applied one would
    // look the same. Acquired and expert go to not acquired, and not acquired goes to acquired.
    const uint32_t autreNiveau =
        FNiveaux[c.Origine == OCNDA_NonAcquis ? OCNDA_Acquis : OCNDA_NonAcquis];
    FService->ModifierNiveauDAcquisition(resultat, autreNiveau);
    FService->ModifierNumeroRelElevePilier(resultat, FRelationSciences);
    const TypeRelationEleveCompetence& apres = Resultats().Donnees(resultat);
    EXPECT_EQ(apres.DateEvaluation == avant.DateEvaluation, c.Verrouille);
    EXPECT_EQ(apres.NumeroNiveauDAcquisition == avant.NumeroNiveauDAcquisition, c.Verrouille);
    EXPECT_EQ(apres.NumeroRelationElevePilier == FRelationLangue, c.Verrouille);
    // Changing an open result also renews its lock date, so its period starts again from today.
    if (!c.Verrouille) EXPECT_EQ(apres.DateVerrou, kAujourdhuiEssai);

    // The second argument says whether to unlock. Without it a locked row survives, and with it
    // the row goes, so each case leaves the table empty for the next.
    FService->Supprimer(resultat, false);
    EXPECT_EQ(Resultats().ArticleExiste(resultat), c.Verrouille);
    if (c.Verrouille) {
      FService->Supprimer(resultat, true);
      EXPECT_FALSE(Resultats().ArticleExiste(resultat));
    }
  }
}

TEST_F(ServiceRelationEleveCompetenceTest, LaDateDeVerrouNePrecedePasLAnnee) {
  Verrous(true, false, 30);
  // The first day lies before the school year, so its lock date is raised to 1 September 2025. The
  // second is today at 18:00, and the fraction 0.75 must be dropped. Clock and evaluation date
  // move together here.
  for (const TDateTime jour : {EncoderDate(2025, 7, 1), kAujourdhuiEssai + 0.75}) {
    FMaintenant = jour;
    uint32_t numero = 0;
    FService->Creer(FEleve, FItem, FRelationLangue, jour, FNiveaux[OCNDA_Acquis], false,
                    GIA_Professeur, 0, numero);
    EXPECT_EQ(Resultats().Donnees(numero).DateVerrou,
              std::max(std::floor(jour), EncoderDate(2025, 9, 1)));
    // Removed with unlocking, so the next day starts without an earlier result for the same pupil
    // and item.
    FService->Supprimer(numero, true);
  }
}

TEST_F(ServiceRelationEleveCompetenceTest, UnItemNeRejointPasLePilierDUnAutre) {
  uint32_t numero = 0;
  // The item belongs to the language pillar while the relation is for sciences. Both ways of
  // creating a result, by arguments and by model row, must refuse the pair.
  EXPECT_TRUE(Refuse<TResultatErreurLogiqueMetier>([&] {
    FService->Creer(FEleve, FItem, FRelationSciences, kAujourdhuiEssai, FNiveaux[OCNDA_Acquis],
                    false, GIA_Professeur, 0, numero);
  }));
  TypeRelationEleveCompetence modele = Resultats().NouvelArticle();
  modele.NumeroEleve = FEleve;
  modele.NumeroCompetence = FItem;
  modele.NumeroRelationElevePilier = FRelationSciences;
  EXPECT_TRUE(
      Refuse<TResultatErreurLogiqueMetier>([&] { FService->CreerSurModele(modele, numero); }));
  // An empty list shows that the refusal comes without a row left behind.
  EXPECT_TRUE(Resultats().ListerRelationsDeLEleve(FEleve).empty());
  // Nor is a result made without its pupil.
  EXPECT_ANY_THROW(FService->Creer(0, FItem, FRelationLangue, kAujourdhuiEssai,
                                   FNiveaux[OCNDA_Acquis], false, GIA_Professeur, 0, numero));
  EXPECT_TRUE(Resultats().ListerRelationsDeLEleve(FEleve).empty());
}

TEST_F(ServiceRelationEleveCompetenceTest, LesTableauxPassentOutreLesVerrouilles) {
  Verrous(true, false, 30);
  const uint32_t verrouille = Resultat(OCNDA_Acquis, kAujourdhuiEssai - 40);
  // Not acquired, so it stays open at 40 days although the other result of the same age is locked.
  const uint32_t libre = Resultat(OCNDA_NonAcquis, kAujourdhuiEssai - 40, FAutreItem);
  // The locked row is passed over and does not stop the call from deleting the open one after it.
  FService->SupprimerTableau({verrouille, libre}, false, OOT_ContinuerSiErreur);
  EXPECT_TRUE(Resultats().ArticleExiste(verrouille));
  EXPECT_FALSE(Resultats().ArticleExiste(libre));
  // With unlocking asked for, the locked row is deleted even in the mode that cancels on error.
  FService->SupprimerTableau({verrouille}, true, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Resultats().ArticleExiste(verrouille));
}

// Across a link the author of an item or a sub-item result travels as the Ident of his row in
// the table of his kind, not as a row number of the sender's copy.
TEST_F(ServiceRelationEleveCompetenceTest, LAuteurDUnResultatVoyageDansLaTableDeSonGenre) {
  // The fixture registers the item service alone, so the sub-item service has to join the list
  // before its proxy can be fetched in the loop.
  TServiceInvocable::CreerService<TServiceRelationEleveSousItem>(FListe, *FImage.Ruz,
                                                                 *FEssai.FBase);
  for (const TGUID& interface :
       {IServiceRelationEleveCompetence::IID, IServiceRelationEleveSousItem::IID}) {
    // The parameter descriptions are reached through the generic proxy. The assertion stops the
    // test before a null pointer is used.
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(interface).get());
    ASSERT_NE(proxy, nullptr);
    const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
    for (const char* methode : {"Creer", "ModifierIndividu", "ModifierIndividuTableau"}) {
      SCOPED_TRACE(interface.Texte() + " " + methode);
      auto* auteur = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
          description->GetInfoMethodeDeNom(methode)
              ->GetSerialisateurParametre("ANumeroIndividu")
              .get());
      ASSERT_NE(auteur, nullptr);
      // The author's number means nothing without its kind, so the serialiser has to name the
      // parameter that holds the kind.
      EXPECT_EQ(auteur->CheminGenre(), "AGenreIndividu");
      // Addresses are compared, so it must be the very table of this base. Teacher and inspector
      // each have their own, and the administrative kind has none here.
      EXPECT_EQ(auteur->TableDuGenre(GIA_Professeur), &FEssai.Table<TXiProfesseur>());
      EXPECT_EQ(auteur->TableDuGenre(GIA_Inspecteur), &FEssai.Table<TXiInspecteurPedagogique>());
      EXPECT_EQ(auteur->TableDuGenre(GIA_Administratif), nullptr);
    }
  }
}

}  // namespace
}  // namespace calvane
