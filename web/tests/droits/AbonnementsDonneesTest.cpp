// The reference lists that a session keeps for its whole length, and the subscriptions that
// tie them to the base's tables: a list is sent once per session, and sent again only after
// a change of one of its tables, which every session hears of.

#include <gtest/gtest.h>

#include <any>
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/HttpGestionnaireAbonnementXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/droits/DonneesDroitsHttpBase.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

// The change handlers subscribed on the table's node of the base's events.
size_t RappelsDeTable(TBaseXiMrv& ABase, const TCustomXi& ATable) {
  // Walks down the tree of events one segment at a time, from the root to the node of the table. A
  // missing node means that nobody has subscribed there, hence 0. Only the handlers on the final
  // node are counted, not those on the nodes along the way.
  const TNoeudEvenement* noeud = &ABase.Publisher().Racine();
  for (const std::string& segment : TPublisherBaseXi::EvenementTable(&ATable, cNotifGenerique, 0)) {
    const TNoeudEvenement* suivant = nullptr;
    for (const auto& fils : noeud->FSuffixes)
      if (fils->FContenu == segment) suivant = fils.get();
    if (!suivant) return 0;
    noeud = suivant;
  }
  return noeud->FCallbacks.size();
}

// Two levels, three classes of them and a group, the sessions of two teachers listening to the
// changes through the server's event manager.
class AbonnementsDonneesTest : public ::testing::Test {
 protected:
  AbonnementsDonneesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    for (const char* libelle : {"6EME", "5EME"}) {
      TypeNiveau niveau = niveaux.NouvelArticle();
      niveau.Libelle = libelle;
      FNiveaux.push_back(niveaux.Creer(niveau));
    }
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    for (const char* nom : {"6A", "6B", "5A"}) {
      const uint32_t numero = FPersonnes.Classe(nom);
      TypeClasse classe = classes.Donnees(numero);
      // The first character of the name picks the level: 6A and 6B get 6EME, 5A gets 5EME.
      classe.NumeroNiveau = FNiveaux[nom[0] == '6' ? 0 : 1];
      classes.Modifier(numero, classe);
      FClasses.push_back(numero);
    }
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    groupes.Creer(groupes.NouvelArticle());
    // The fixture listens on the same event manager as the sessions, which lets the tests see the
    // notifications and make one fail.
    FEvenements.InvocateurDeMethode<void(THttpNotificationDonnes&)>()->Abonner(
        TPtrMethode<void(THttpNotificationDonnes&)>::De<&AbonnementsDonneesTest::Notifie>(this));
    // Two separate sessions are needed to tell what is kept per session, such as the mark of a
    // sent list, from what a change clears for both.
    for (TRef<TParametresHttpSessionMrv>* session : {&FSession, &FAutre}) {
      *session = Creer<TParametresHttpSessionMrv>(
          9, TypeGenreEspace::Espace_Professeur, &FEvenements,
          TypeEtatModeExclusifHttp::emeh_Normal, "", "", TRef<ICryptageXml>(), nullptr, FHorloge);
      (*session)->SetAvecNotifications(true);
    }
  }
  // Unsubscribes with the same method and object as in the constructor. The body of the destructor
  // runs before the members are destroyed, so the event manager is still there and keeps no
  // pointer to a dead fixture.
  ~AbonnementsDonneesTest() override {
    FEvenements.InvocateurDeMethode<void(THttpNotificationDonnes&)>()->Desabonner(
        TPtrMethode<void(THttpNotificationDonnes&)>::De<&AbonnementsDonneesTest::Notifie>(this));
  }
  void Notifie(THttpNotificationDonnes& AEvenement) {
    // The kinds are recorded before the possible exception, so a refused notification is counted
    // too.
    FNotifications.push_back(AEvenement.Types);
    if (FRefuser) throw EListError("session perdue");
  }

  // The lists a call of the session gets for that kind: "listeDonnees" of its signature.
  boost::json::object Listes(TParametresHttpSessionMrv& ASession, TypeHttpNotificationDonnes AGenre,
                             bool* AResultat = nullptr) {
    // Each call builds its own request, reply and parameters. Only the session carries over from
    // one call to the next, so a list missing the second time is due to the session's memory.
    boost::json::object racine{{"donnees", boost::json::object()}};
    boost::json::object reponse;
    TParametresHttpConsultation parametres(ASession, "ListeClasses", racine, nullptr, reponse,
                                           nullptr, nullptr, FHorloge);
    const bool resultat = FNotification->AjouterListesDonnees(parametres, AGenre);
    if (AResultat) *AResultat = resultat;
    // The lists are read from the signature of the reply, not from the reply object itself. When
    // none was added the result is an empty object, which the tests check with empty().
    const boost::json::value* listes = parametres.FJSONSignatureReponse.if_contains("listeDonnees");
    return listes ? listes->as_object() : boost::json::object();
  }
  // Publishes the event without touching any row: the reactions tested depend on the table and the
  // operation alone. The row is an empty value and its number is an arbitrary 1.
  void Changer(const TCustomXi& ATable, TypeOperation AOperation) {
    std::any ligne;
    FBase->Publisher().NotifierTable(&ATable, AOperation, ligne, 1);
  }
  TXiClasse& Classes() { return TableDeBase<TXiClasse>(*FBase); }
  TXiNiveau& Niveaux() { return TableDeBase<TXiNiveau>(*FBase); }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  TPersonnesWebEssai FPersonnes{*FBase};
  // The event manager comes before the subscriptions and the sessions, which are given its
  // address, so it is destroyed after them.
  TGestionnaireInvocateursMultiples FEvenements;
  THttpGestionnaireAbonnementXi FAbonnements{*FBase, FEvenements};
  TDonneesDroitsHttpBase FDonnees{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpDroits> FDroits = Creer<TUtilitaireHttpDroits>(*FBase, FXmlDonnee, FDonnees);
  TRef<TUtilitaireHttpNotificationDonnee> FNotification =
      Creer<TUtilitaireHttpNotificationDonnee>(*FBase, FXmlDonnee, *FDivers, *FDroits);
  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  std::vector<uint32_t> FNiveaux;
  std::vector<uint32_t> FClasses;
  TRef<TParametresHttpSessionMrv> FSession;
  TRef<TParametresHttpSessionMrv> FAutre;
  std::vector<TypeEnsembleHttpNotificationDonnes> FNotifications;
  bool FRefuser = false;
};

TEST_F(AbonnementsDonneesTest, TheClassesListHoldsEveryClassWithItsLevelOncePerSession) {
  bool resultat = false;
  const boost::json::object listes = Listes(*FSession, THND_ListeClasseNiveau, &resultat);
  EXPECT_TRUE(resultat);
  // Each kind has its own key in the object: "2" for the classes with their levels, and "3" for
  // the groups in the next test.
  ASSERT_TRUE(listes.contains("2")) << boost::json::serialize(listes);
  const boost::json::array& classes = listes.at("2").as_array();
  ASSERT_EQ(classes.size(), 3u);
  for (size_t indice = 0; indice < classes.size(); ++indice) {
    const boost::json::object& classe = classes[indice].as_object();
    EXPECT_EQ(classe.at("G"), 1);
    // The classes come in the order of their creation, 6A, 6B, 5A, which is not alphabetical.
    EXPECT_EQ(classe.at("L"), indice == 2 ? "5A" : indice == 1 ? "6B" : "6A");
    ASSERT_TRUE(classe.contains("niveau")) << boost::json::serialize(classe);
    EXPECT_EQ(classe.at("niveau").at("G"), 6);
    EXPECT_EQ(classe.at("niveau").at("L"), indice == 2 ? "5EME" : "6EME");
  }
  // Building the list is enough to mark it as sent; the caller does not have to do so.
  EXPECT_TRUE(FSession->DonneeEnvoyee(THND_ListeClasseNiveau));
  // The same session gets no second list; another session does.
  EXPECT_TRUE(Listes(*FSession, THND_ListeClasseNiveau, &resultat).empty());
  EXPECT_FALSE(resultat);
  // The mark belongs to one session, so the second session still gets its first list.
  EXPECT_TRUE(Listes(*FAutre, THND_ListeClasseNiveau).contains("2"));
  // Until a change of a class clears the kind in both.
  Changer(Classes(), cNotifApresModification);
  // One change event cleared the mark in both sessions, and each call here builds the list anew.
  EXPECT_TRUE(Listes(*FSession, THND_ListeClasseNiveau).contains("2"));
  EXPECT_TRUE(Listes(*FAutre, THND_ListeClasseNiveau).contains("2"));
}

TEST_F(AbonnementsDonneesTest, KindsWithoutAListBuildNothing) {
  for (TypeHttpNotificationDonnes genre :
       {THND_ListeClasse, THND_AutorisationProfesseur, THND_AutorisationPersonnel}) {
    SCOPED_TRACE(static_cast<int>(genre));
    // Starts as true, so that the check below proves that the call itself reported false.
    bool resultat = true;
    EXPECT_TRUE(Listes(*FSession, genre, &resultat).empty());
    EXPECT_FALSE(resultat);
    // A kind for which nothing was built must not be marked as sent.
    EXPECT_FALSE(FSession->DonneeEnvoyee(genre));
  }
  // Shows by contrast that a kind with a list does return one through the same helper: here the
  // single group made by the constructor.
  EXPECT_EQ(Listes(*FSession, THND_ListeGroupe).at("3").as_array().at(0).at("G"), 2);
}

TEST_F(AbonnementsDonneesTest, AClassChangeClearsBothClassKindsAndDropsEveryWatch) {
  // Marking a kind as sent is also what subscribes to its tables. The two sessions mark different
  // kinds here, and both depend on the classes.
  FSession->MarquerDonneeEnvoyee(THND_ListeClasseNiveau);
  FAutre->MarquerDonneeEnvoyee(THND_ListeClasse);
  // Two kinds on the classes, one watch of the table; the levels for the first kind only.
  EXPECT_EQ(RappelsDeTable(*FBase, Classes()), 1u);
  EXPECT_EQ(RappelsDeTable(*FBase, Niveaux()), 1u);
  EXPECT_EQ(FAbonnements.TypesDeTable("TXiClasse"),
            (TypeEnsembleHttpNotificationDonnes{THND_ListeClasse, THND_ListeClasseNiveau}));
  // Sent again: nothing changes.
  FAutre->MarquerDonneeEnvoyee(THND_ListeClasse);
  EXPECT_EQ(RappelsDeTable(*FBase, Classes()), 1u);

  // The change reaches both sessions in one notification that holds the two kinds, since both were
  // waiting on this table.
  Changer(Classes(), cNotifApresCreation);
  ASSERT_EQ(FNotifications.size(), 1u);
  EXPECT_EQ(FNotifications[0],
            (TypeEnsembleHttpNotificationDonnes{THND_ListeClasse, THND_ListeClasseNiveau}));
  for (TParametresHttpSessionMrv* session : {FSession.get(), FAutre.get()}) {
    EXPECT_FALSE(session->DonneeEnvoyee(THND_ListeClasse));
    EXPECT_FALSE(session->DonneeEnvoyee(THND_ListeClasseNiveau));
  }
  EXPECT_EQ(RappelsDeTable(*FBase, Classes()), 0u);
  // The levels did not change, but their watch served only the kind that has just been cleared, so
  // it goes as well. Sending the list again would set the watches up once more.
  EXPECT_EQ(RappelsDeTable(*FBase, Niveaux()), 0u);
  // A burst of changes after the first is heard by nobody.
  Changer(Classes(), cNotifApresSuppression);
  EXPECT_EQ(FNotifications.size(), 1u);
}

TEST_F(AbonnementsDonneesTest, ALevelChangeDropsTheClassesWatchOfTheSameKind) {
  FSession->MarquerDonneeEnvoyee(THND_ListeClasseNiveau);
  // The reverse of the previous test: the change comes from the levels, and the watch on the
  // classes must go because the same kind held both.
  Changer(Niveaux(), cNotifApresSuppression);
  ASSERT_EQ(FNotifications.size(), 1u);
  // Only the kind that depends on the levels is named, although the classes table also serves
  // THND_ListeClasse.
  EXPECT_EQ(FNotifications[0], TypeEnsembleHttpNotificationDonnes{THND_ListeClasseNiveau});
  EXPECT_EQ(RappelsDeTable(*FBase, Classes()), 0u);
  EXPECT_EQ(RappelsDeTable(*FBase, Niveaux()), 0u);
  EXPECT_TRUE(FAbonnements.TypesDeTable("TXiClasse").Vide());
}

TEST_F(AbonnementsDonneesTest, BeforeEventsAndUnwatchedTablesNotifyNobody) {
  FSession->MarquerDonneeEnvoyee(THND_ListeClasse);
  // Neither the generic event nor the three sent before an operation counts as a change, because
  // the rows are not yet altered at that point.
  for (TypeOperation operation :
       {cNotifGenerique, cNotifAvantCreation, cNotifAvantModification, cNotifAvantSuppression})
    Changer(Classes(), operation);
  // The operation would count, but THND_ListeClasse depends on the classes alone, so neither the
  // levels nor the groups are watched here.
  Changer(Niveaux(), cNotifApresModification);
  Changer(TableDeBase<TXiGroupe>(*FBase), cNotifApresModification);
  EXPECT_TRUE(FNotifications.empty());
  // With no notification the list remains marked as sent and its watch stays, ready for a real
  // change.
  EXPECT_TRUE(FSession->DonneeEnvoyee(THND_ListeClasse));
  EXPECT_EQ(RappelsDeTable(*FBase, Classes()), 1u);
}

TEST_F(AbonnementsDonneesTest, AFailingChangeIsJournalledAndGoesNoFurther) {
  FSession->MarquerDonneeEnvoyee(THND_ListeGroupe);
  // Makes the fixture's handler throw, as a listener would that fails while the change is being
  // told.
  FRefuser = true;
  const TXiGroupe& groupes = TableDeBase<TXiGroupe>(*FBase);
  // The exception is caught before it gets back to the code that published the change, so a
  // failing listener cannot make a write to the table fail.
  EXPECT_NO_THROW(Changer(groupes, cNotifApresModification));
  ASSERT_EQ(FExceptions->Lignes.size(), 1u);
  // The journal line gives the method that caught the exception, then the class and the message of
  // the exception.
  EXPECT_EQ(FExceptions->Lignes[0],
            "[THttpGestionnaireAbonnementXi.OnChangeArticle]EListError - session perdue");
  // The watch stays until a change is told to everyone.
  EXPECT_EQ(RappelsDeTable(*FBase, groupes), 1u);
  FRefuser = false;
  // Because the watch survived the failure, the next change is heard, and this time the watch is
  // dropped as in the normal case.
  Changer(groupes, cNotifApresModification);
  EXPECT_EQ(RappelsDeTable(*FBase, groupes), 0u);
}

TEST_F(AbonnementsDonneesTest, EveryKindNamesTheTablesItDependsOn) {
  EXPECT_EQ(FAbonnements.GetTablesDeType(THND_ListeClasseNiveau),
            (std::set<std::string>{"TXiClasse", "TXiNiveau"}));
  EXPECT_EQ(FAbonnements.GetTablesDeType(THND_AutorisationPersonnel),
            std::set<std::string>{"TXiAutorisationPersonnel"});
  // A number that matches no kind with tables gives an empty set and no error.
  EXPECT_TRUE(FAbonnements.GetTablesDeType(static_cast<TypeHttpNotificationDonnes>(7)).empty());
  // An unknown table name subscribes nothing.
  FAbonnements.AbonnerTable("TXiInconnue", true);
  // Subscribing and then unsubscribing a kind must leave no handler behind on its table, as the
  // count below checks.
  FAbonnements.Abonner(THND_ListeProfesseur, true);
  FAbonnements.Abonner(THND_ListeProfesseur, false);
  EXPECT_EQ(RappelsDeTable(*FBase, TableDeBase<TXiProfesseur>(*FBase)), 0u);
}

}  // namespace
}  // namespace calvane
