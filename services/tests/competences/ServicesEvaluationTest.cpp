// The competence evaluations over a base built in code: antedating, the results an evaluation
// acquired by default gives a class, the refusal of a group change on a class evaluation, and
// the cascades that delete links, results and the evaluations left empty.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

using essai::kAujourdhuiEssai;

// Drives the evaluation services through their interface proxies and then reads the tables
// directly, so that what is checked is the stored rows and not what a service reports. The
// constructor registers the services in one list, gives that list to the base, then creates an
// author, class 3A and its three pupils. A test creates an evaluation, attaches items to it with
// Lien and lets the services cascade to the pupils' results. The link service reads its clock from
// FMaintenant, which a test may move before calling it. The destructor undoes the wiring between
// the list and the base before either is destroyed.
class ServicesEvaluationTest : public ::testing::Test {
 protected:
  ServicesEvaluationTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationHistorique>(FListe, *FImage.Ruz, base);
    // The lambda reads FMaintenant each time it is called, not once here, so assigning the field
    // in the middle of a test moves the service's clock. It captures the fixture by address and so
    // must not be called after the fixture is gone.
    TServiceInvocable::CreerService<TServiceRelationEvaluationSousItem>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEvaluationEleve>(FListe, *FImage.Ruz, base);
    // The base is given the address of a fixture member, which is why the destructor must withdraw
    // it. The proxies fetched next come from the same list, so the tests and the base work with
    // one set of services.
    TSetupBaseXi::SetServices(base, &FListe);
    FEvaluations = FListe.GetProxyParInterface<IServiceEvaluation>();
    FLiens = FListe.GetProxyParInterface<IServiceRelationEvaluationSousItem>();
    FResultats = FListe.GetProxyParInterface<IServiceRelationEvaluationEleve>();
    TypePersonnel personnel = FEssai.Table<TXiPersonnel>().NouvelArticle();
    // The row is stored through the Creer of TCustomXi, named explicitly, which skips any Creer of
    // the derived table; the Ident is drawn by hand first.
    personnel.Ident = FEssai.Table<TXiPersonnel>().NouvelIdent();
    personnel.Nom = "LEROY";
    FPersonnel = FEssai.Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    FClasse = FEssai.NouvelleClasse("3A");
    // These three members of the class are the 3u that later tests expect: one result per pupil
    // and per link. The order counts too, since FEleves[1] is the pupil who is given a result by
    // hand.
    for (const char* nom : {"ARNAUD", "BLANC", "COLIN"}) {
      FEleves.push_back(FEssai.NouvelEleve(nom));
      FEssai.Membre(FEleves.back(), TypeGenreRessource::Classe, FClasse);
    }
  }
  ~ServicesEvaluationTest() override {
    // The base lets go of the list before the list is emptied, so it never points at a list being
    // torn down. Both steps run in the destructor body, while FEssai, FImage and the clock still
    // exist.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // A staff member's evaluation of the class, validated on the given date.
  uint32_t EvaluationDeClasse(TDateTime AValidation = EncoderDate(2026, 2, 2)) {
    uint32_t numero = 0;
    FEvaluations->CreerDePersonnel(GIA_Personnel, FPersonnel, TypeGenreRessource::Classe, FClasse,
                                   0, "Lecture", numero);
    // Creation takes no date, so the validation date is set in a second call. The default, 2
    // February 2026, falls inside the school year that the tests work with, 1 September 2025 to 3
    // July 2026.
    FEvaluations->ModifierDateValidation(numero, AValidation);
    return numero;
  }
  uint32_t Lien(uint32_t AEvaluation, uint32_t AItem) {
    uint32_t numero = 0;
    // The link is created by the service and not written in the table, because creating a link on
    // an evaluation acquired by default must also fill the pupils' results.
    FLiens->CreerAvecCompetence(tGE_Evaluation, AEvaluation, AItem, numero);
    return numero;
  }
  // Looks the row up again at each call, so an expectation placed after a service call sees what
  // is stored at that moment.
  const TypeEvaluation& Evaluation(uint32_t ANumero) {
    return FEssai.Table<TXiEvaluation>().Donnees(ANumero);
  }
  TXiRelationEvaluationEleve& Resultats() { return FEssai.Table<TXiRelationEvaluationEleve>(); }

  // FEssai must stay declared first: FImage and FArbre are initialised from it, and members are
  // built in declaration order and destroyed in the reverse one.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  essai::TArbreCompetencesEssai FArbre{FEssai};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceEvaluation> FEvaluations;
  TRef<IServiceRelationEvaluationSousItem> FLiens;
  TRef<IServiceRelationEvaluationEleve> FResultats;
  // Clock of the link service, at the test day unless a test assigns it.
  TDateTime FMaintenant = kAujourdhuiEssai;
  uint32_t FPersonnel = 0;
  uint32_t FClasse = 0;
  std::vector<uint32_t> FEleves;
};

TEST_F(ServicesEvaluationTest, AntidaterGardeLaDateDAvantLaPremiereFois) {
  const uint32_t evaluation = EvaluationDeClasse(EncoderDate(2026, 2, 2));
  // This first antedating moves the date from 2 February to 15 January and keeps 2 February as
  // DateOrigine. The second one moves it to 5 January and must not overwrite the origin with 15
  // January.
  FEvaluations->Antidater(evaluation, EncoderDate(2026, 1, 15));
  FEvaluations->Antidater(evaluation, EncoderDate(2026, 1, 5));
  EXPECT_EQ(Evaluation(evaluation).DateValidation, EncoderDate(2026, 1, 5));
  EXPECT_EQ(Evaluation(evaluation).DateOrigine, EncoderDate(2026, 2, 2));
  // An ordinary change of date ends the antedating: the new date stands by itself and DateOrigine
  // goes back to 0.
  FEvaluations->ModifierDateValidation(evaluation, EncoderDate(2026, 2, 20));
  EXPECT_EQ(Evaluation(evaluation).DateValidation, EncoderDate(2026, 2, 20));
  EXPECT_EQ(Evaluation(evaluation).DateOrigine, 0);
}

TEST_F(ServicesEvaluationTest, AcquiseParDefautDonneLAcquisAuxElevesSansResultat) {
  struct Cas {
    const char* Nom;
    TDateTime Aujourdhui;
    TDateTime DateAttendue;
  };
  // The expected date is the clock's day brought within the school year. The 0.4 of a day is
  // dropped in the first case; 1 July 2025 comes before the year and becomes 1 September 2025; 15
  // August 2026 comes after it and becomes 3 July 2026.
  const Cas cas[] = {
      {"dans l'année", kAujourdhuiEssai + 0.4, kAujourdhuiEssai},
      {"avant l'année", EncoderDate(2025, 7, 1), EncoderDate(2025, 9, 1)},
      {"après l'année", EncoderDate(2026, 8, 15), EncoderDate(2026, 7, 3)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The clock has to be set before the flag is switched on, because the results are created and
    // dated at that moment.
    FMaintenant = c.Aujourdhui;
    const uint32_t evaluation = EvaluationDeClasse();
    const uint32_t lien = Lien(evaluation, FArbre.Item);
    uint32_t deja = 0;
    // The second pupil gets a result before the flag is switched on, to show that filling skips a
    // pupil who already has one on the link.
    FResultats->Creer(lien, FEleves[1], FArbre.Niveaux[OCNDA_NonAcquis], EncoderDate(2026, 2, 2),
                      deja);
    FEvaluations->ModifierAcquiseParDefaut(evaluation, true);
    // Two results filled in plus the one given by hand. Four would mean that the second pupil had
    // been filled in as well; the loop then looks up the row of each pupil, so a wrong count stops
    // the test here.
    ASSERT_EQ(Resultats().ListerRelationsDeLaRelationESI(lien).size(), 3u);
    for (const uint32_t eleve : FEleves) {
      const TypeRelationEvaluationEleve& resultat =
          Resultats().Donnees(Resultats().ChercherRelation(lien, eleve));
      if (eleve == FEleves[1]) {
        EXPECT_EQ(resultat.NumeroNiveauDAcquisition, FArbre.Niveaux[OCNDA_NonAcquis]);
        continue;
      }
      EXPECT_EQ(resultat.NumeroNiveauDAcquisition, FArbre.Niveaux[OCNDA_Acquis]);
      EXPECT_EQ(resultat.DateEvaluation, c.DateAttendue);
    }
    // A new link of the evaluation is filled the same way; switching off removes nothing.
    EXPECT_EQ(Resultats().ListerRelationsDeLaRelationESI(Lien(evaluation, FArbre.AutreItem)).size(),
              3u);
    FEvaluations->ModifierAcquiseParDefaut(evaluation, false);
    EXPECT_EQ(Resultats().ListerRelationsDeLaRelationESI(lien).size(), 3u);
    // The cases share one base, so each one removes its evaluation before the next creates its
    // own.
    FEvaluations->Supprimer(evaluation);
  }
}

TEST_F(ServicesEvaluationTest, UneEvaluationDeClasseNeChangePasDeGroupe) {
  const uint32_t evaluation = EvaluationDeClasse();
  try {
    FEvaluations->ModifierGroupe(evaluation, 1);
    // Reached only if the call returns normally. ADD_FAILURE records the failure without leaving
    // the test, so the row is still checked below.
    ADD_FAILURE() << "no refusal";
  } catch (const TExceptionMauvaisGenreDeRessource& e) {
    EXPECT_STREQ(e.what(), "Le genre de la ressource est incompatible avec la modification");
  }
  // The refusal must leave the row untouched: neither the number of the resource nor its kind may
  // have changed.
  EXPECT_EQ(Evaluation(evaluation).NumeroRessource, FClasse);
  EXPECT_EQ(Evaluation(evaluation).GenreRessource, TypeGenreRessource::Classe);
}

TEST_F(ServicesEvaluationTest, SupprimerEmporteLiensEtResultats) {
  const uint32_t evaluation = EvaluationDeClasse();
  // Here the flag is on before any link exists, so the three results come from the creation of the
  // link. In the default-acquired test above the link came first and the flag filled it.
  FEvaluations->ModifierAcquiseParDefaut(evaluation, true);
  const uint32_t lien = Lien(evaluation, FArbre.Item);
  ASSERT_EQ(Resultats().ListerRelationsDeLaRelationESI(lien).size(), 3u);
  FEvaluations->Supprimer(evaluation);
  EXPECT_FALSE(FEssai.Table<TXiEvaluation>().ArticleExiste(evaluation));
  EXPECT_FALSE(FEssai.Table<TXiRelationEvaluationSousItem>().ArticleExiste(lien));
  // The list is asked for by the number of a link that no longer exists, and must come back empty
  // instead of still finding orphaned results.
  EXPECT_TRUE(Resultats().ListerRelationsDeLaRelationESI(lien).empty());
}

TEST_F(ServicesEvaluationTest, NettoyerNeSupprimeQueLesEvaluationsLaisseesVides) {
  const uint32_t gardee = EvaluationDeClasse();
  const uint32_t videe = EvaluationDeClasse();
  const uint32_t lienGarde = Lien(gardee, FArbre.Item);
  const uint32_t lienOte = Lien(gardee, FArbre.AutreItem);
  const uint32_t dernier = Lien(videe, FArbre.Item);
  // An empty list is accepted and returns false, as does the call below that really deletes. The
  // return value therefore does not tell whether anything was removed.
  EXPECT_FALSE(FLiens->SupprimerRelationsEtNettoyerEvaluations({}));
  // One call, two outcomes: gardee had two links and keeps lienGarde, so it stays; videe loses its
  // only link and is deleted with it.
  EXPECT_FALSE(FLiens->SupprimerRelationsEtNettoyerEvaluations({lienOte, dernier}));
  EXPECT_TRUE(FEssai.Table<TXiEvaluation>().ArticleExiste(gardee));
  EXPECT_TRUE(FEssai.Table<TXiRelationEvaluationSousItem>().ArticleExiste(lienGarde));
  EXPECT_FALSE(FEssai.Table<TXiEvaluation>().ArticleExiste(videe));
}

TEST_F(ServicesEvaluationTest, UnLienAUnElementDePilierNeSeCreePasEtLeDit) {
  const uint32_t evaluation = EvaluationDeClasse();
  // Starts at 77 so that the 0 read afterwards can only have been written by the service, which
  // reports that way that no link was created.
  uint32_t numero = 77;
  FLiens->CreerAvecElementPilier(tGE_Evaluation, evaluation, 1, numero);
  EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(FEssai.Table<TXiRelationEvaluationSousItem>()
                  .ListerRelationsDeLEvaluation(tGE_Evaluation, evaluation)
                  .empty());
}

// Across a link the numbers whose table a kind chooses travel as the Ident of their row in that
// table: the author of an evaluation, a staff member's class or group, the evaluation of a link.
TEST_F(ServicesEvaluationTest, LesNumerosSelonUnGenreVoyagentDansLaTableDuGenre) {
  // Fetches the description of an interface's methods from its proxy, or an empty reference if the
  // proxy is of another class. EXPECT is used because ASSERT returns without a value, which a
  // lambda returning one does not allow; callers test the reference themselves.
  const auto description = [&](const TGUID& AInterface) {
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(AInterface).get());
    EXPECT_NE(proxy, nullptr);
    return proxy ? proxy->GetInfoServiceInvocable() : TRef<IInfoServiceInvocable>();
  };
  // Each row names a number parameter, the parameter carrying its kind, one value of that kind and
  // the table it must lead to. ANumeroRessource appears twice, as a group and as a class, to show
  // that the table follows the value and not the parameter.
  const struct {
    TGUID Interface;
    const char* Methode;
    const char* Parametre;
    const char* Genre;
    uint8_t Valeur;
    const TXiClientServeur_* Table;
  } cas[] = {
      {IServiceEvaluation::IID, "CreerDeProfesseur", "ANumeroIndividu", "AGenreIndividu",
       GIA_Professeur, &FEssai.Table<TXiProfesseur>()},
      {IServiceEvaluation::IID, "CreerDePersonnel", "ANumeroIndividu", "AGenreIndividu",
       GIA_Personnel, &FEssai.Table<TXiPersonnel>()},
      {IServiceEvaluation::IID, "CreerDePersonnel", "ANumeroRessource", "AGenreRessource",
       TypeGenreRessource::Groupe, &FEssai.Table<TXiGroupe>()},
      {IServiceEvaluation::IID, "CreerDePersonnel", "ANumeroRessource", "AGenreRessource",
       TypeGenreRessource::Classe, &FEssai.Table<TXiClasse>()},
      {IServiceEvaluationHistorique::IID, "ModifierNumeroIndividu", "ANumeroIndividu",
       "AGenreIndividu", GIA_Professeur, &FEssai.Table<TXiProfesseur>()},
      {IServiceEvaluationHistorique::IID, "ModifierNumeroIndividuTableau", "ANumeroIndividu",
       "AGenreIndividu", GIA_Personnel, &FEssai.Table<TXiPersonnel>()},
      {IServiceRelationEvaluationSousItem::IID, "CreerAvecSousItem", "ANumeroEvaluation",
       "AGenreEvaluation", tGE_Evaluation, &FEssai.Table<TXiEvaluation>()},
      {IServiceRelationEvaluationSousItem::IID, "CreerAvecCompetence", "ANumeroEvaluation",
       "AGenreEvaluation", tGE_EvaluationHistorique, &FEssai.Table<TXiEvaluationHistorique>()},
      {IServiceRelationEvaluationSousItem::IID, "CreerAvecElementPilier", "ANumeroEvaluation",
       "AGenreEvaluation", tGE_Evaluation, &FEssai.Table<TXiEvaluation>()},
      {IServiceRelationEvaluationSousItem::IID, "PostTraitementSurAcquisParDefaut",
       "ANumeroEvaluation", "AGenreEvaluation", tGE_EvaluationHistorique,
       &FEssai.Table<TXiEvaluationHistorique>()},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    const TRef<IInfoServiceInvocable> infos = description(c.Interface);
    ASSERT_TRUE(infos);
    auto* numero = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        infos->GetInfoMethodeDeNom(c.Methode)->GetSerialisateurParametre(c.Parametre).get());
    // The cast yields null if the parameter is handled by another class of serialiser, and the
    // pointer is used right after, hence ASSERT.
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->CheminGenre(), c.Genre);
    // Addresses are compared: it must be the very table of this fixture's base, not just one of
    // the same type.
    EXPECT_EQ(numero->TableDuGenre(c.Valeur), c.Table);
  }
  // The items a link names are rows of their own tables.
  const TRef<IInfoServiceInvocable> liens = description(IServiceRelationEvaluationSousItem::IID);
  ASSERT_TRUE(liens);
  // The casts to the common base give the three tuples one type, without which the braced list
  // could not be deduced.
  for (const auto& [methode, parametre, table] :
       {std::tuple{"CreerAvecSousItem", "ANumeroSousItem",
                   static_cast<const TXiClientServeur_*>(&FEssai.Table<TXiSousItem>())},
        std::tuple{"CreerAvecCompetence", "ANumeroCompetence",
                   static_cast<const TXiClientServeur_*>(&FEssai.Table<TXiCompetence>())},
        std::tuple{"CreerAvecElementPilier", "ANumeroElementPilier",
                   static_cast<const TXiClientServeur_*>(
                       &FEssai.Table<TXiElementPilierDeCompetence>())}}) {
    SCOPED_TRACE(methode);
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        liens->GetInfoMethodeDeNom(methode)->GetSerialisateurParametre(parametre).get());
    ASSERT_NE(numero, nullptr);
    // No kind is involved here: the serialiser is tied to one table, whatever number it carries.
    EXPECT_EQ(numero->Table(), table);
  }
}

}  // namespace
}  // namespace calvane
