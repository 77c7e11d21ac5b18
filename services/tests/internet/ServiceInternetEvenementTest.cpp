// The web agenda's events: publication by kind, the group of a public link, and deletion that
// takes a document only where the event was its last use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "services/administration/ImplServiceMrv_DocJointEtablissement.h"
#include "services/administration/ImplServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/internet/ImplServiceMrv_InternetEvenement.h"
#include "services/internet/ImplServiceMrv_InternetInfosDiverses.h"
#include "services/internet/ImplServiceMrv_InternetQuestionnaires.h"
#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Sets up an agenda in which deleting an event can also settle the fate of its documents.
// Documents may be held by events and by news items, so the document service and both kinds of
// link service are listed. The tests build their data partly through services and partly by
// writing rows straight into the tables.
class ServiceInternetEvenement : public testing::Test {
 protected:
  ServiceInternetEvenement() {
    FEvenements = TServiceInvocable::CreerService<TServiceInternetEvenement>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FPublics = TServiceInvocable::CreerService<TServiceInternetRelationEvenementPublic>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    // Made with Creer rather than CreerService, and then listed explicitly below.
    FDocuments =
        Creer<TServiceDocJointEtablissement>(FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    Lister<IServiceDocJointEtablissement>(FDocuments);
    Lister<IServiceInternetRelationEvenementDocJointEtablissement>(
        TServiceInvocable::CreerService<TServiceInternetRelationEvenementDocJointEtablissement>(
            FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base()));
    Lister<IServiceInternetRelationActualiteDocJointEtablissement>(
        TServiceInvocable::CreerService<TServiceInternetRelationActualiteDocJointEtablissement>(
            FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base()));
  }
  template <class I, class S>
  void Lister(const TRef<S>& AService) {
    const TRef<TProxyGeneriqueServiceInvocable> proxy =
        TProxyGeneriqueServiceInvocable::De<I>(false, 10);
    proxy->SetImplementation(TRef<IInterface>(static_cast<I*>(AService.get())));
    FEcole.FListe.SetProxy(I::IID, proxy);
  }
  // Events differ only by their kind, so a difference in outcome between two of them comes from
  // the kind or from what a test attached afterwards.
  uint32_t Evenement(TypeGenreInternetEvenement AGenre) {
    uint32_t numero = 0;
    FEvenements->Creer("Conseil", 46000, 46000, 0.5, 0.6, false, 0, "", {}, false, AGenre, 0,
                       GIA_Administratif, 0, false, numero);
    return numero;
  }
  // The label also ends the address, so two labels give two distinct documents.
  uint32_t Document(const std::string& ALibelle) {
    TypeLienExterne lien;
    lien.NatureDocument = DJ_URL;
    lien.LibellePublie = ALibelle;
    lien.AdressePhysique = "https://lycee.test/" + ALibelle;
    uint32_t numero = 0;
    FDocuments->Creer(lien, numero);
    return numero;
  }
  // Writes the link straight to the table, without going through the link service. The document
  // comes before the event in the row; both are plain numbers, so swapping them would still
  // compile.
  uint32_t Lier(uint32_t ADocument, uint32_t AEvenement) {
    return FEcole.FEssai.Table<TXiInternetRelationEvenementDocJointEtablissement>().Creer(
        TypeInternetRelationEvenementDocJointEtablissement{0, ADocument, AEvenement});
  }
  TXiInternetEvenement& Evenements() { return FEcole.FEssai.Table<TXiInternetEvenement>(); }
  TXiInternetRelationEvenementPublic& Publics() {
    return FEcole.FEssai.Table<TXiInternetRelationEvenementPublic>();
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceInternetEvenement> FEvenements;
  TRef<TServiceInternetRelationEvenementPublic> FPublics;
  TRef<TServiceDocJointEtablissement> FDocuments;
};

TEST_F(ServiceInternetEvenement, PublishingAKindPublishesOnlyItsEvents) {
  // The two class councils are created first and last, with other kinds between them: publication
  // has to go through all the events and cannot stop at the first match or at the first mismatch.
  const uint32_t conseil = Evenement(GIE_ConseilDeClasse), autre = Evenement(GIE_Autres),
                 rencontre = Evenement(GIE_Rencontre), second = Evenement(GIE_ConseilDeClasse);
  FEvenements->PublierEvenementsRessourceAgendaDeGenre(GIE_ConseilDeClasse, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Evenements().Donnees(conseil).Publie);
  EXPECT_TRUE(Evenements().Donnees(second).Publie);
  // Also shows that events start unpublished, without which the two checks above would prove
  // nothing.
  EXPECT_FALSE(Evenements().Donnees(autre).Publie);
  EXPECT_FALSE(Evenements().Donnees(rencontre).Publie);
}

TEST_F(ServiceInternetEvenement, OnlyAGroupLinkChangesItsGroup) {
  const uint32_t evenement = Evenement(GIE_Autres);
  const uint32_t classe = FEcole.FEssai.NouvelleClasse("6A");
  TypeGroupe groupe = FEcole.FEssai.Table<TXiGroupe>().NouvelArticle();
  // One record serves for both groups: it is renamed and created again, and each Creer returns the
  // number of a separate row.
  groupe.NomCALVANE = groupe.NomZAV = "Latin";
  const uint32_t latin = FEcole.FEssai.Table<TXiGroupe>().Creer(groupe);
  groupe.NomCALVANE = groupe.NomZAV = "Grec";
  const uint32_t grec = FEcole.FEssai.Table<TXiGroupe>().Creer(groupe);
  uint32_t lienClasse = 0, lienGroupe = 0;
  FPublics->AjouterPublicAEvenement(InternetPublic_Classe, classe, evenement, lienClasse);
  FPublics->AjouterPublicAEvenement(InternetPublic_Groupe, latin, evenement, lienGroupe);
  // A try block instead of EXPECT_THROW, because the message is checked as well as the type. FAIL
  // records the failure and returns from the test, so the handler below does not swallow it.
  try {
    FPublics->ModifierGroupe(lienClasse, grec);
    FAIL() << "a class link took a group";
  } catch (const TExceptionMauvaisGenreDeRessource& erreur) {
    EXPECT_STREQ(erreur.what(), "Le genre de la ressource est incompatible avec la modification");
  }
  // The refused change must not have touched the row: the link still names its class.
  EXPECT_EQ(Publics().Donnees(lienClasse).NumeroPublic, classe);
  FPublics->ModifierGroupe(lienGroupe, grec);
  EXPECT_EQ(Publics().Donnees(lienGroupe).NumeroPublic, grec);
  // Here the kind is right but event 999 does not exist. lienGroupe is only a place for the result
  // and is not read again.
  EXPECT_THROW(FPublics->AjouterPublicAEvenement(InternetPublic_Groupe, latin, 999, lienGroupe),
               Exception);
}

TEST_F(ServiceInternetEvenement, ADocumentGoesWithItsLastEvent) {
  const uint32_t premier = Evenement(GIE_Autres), second = Evenement(GIE_Autres);
  const uint32_t partage = Document("partage"), seul = Document("seul");
  // The first event carries both documents and the second only the shared one, so "partage" has
  // two links and "seul" has one.
  Lier(partage, premier);
  Lier(seul, premier);
  Lier(partage, second);
  uint32_t lien = 0;
  FPublics->AjouterPublicAEvenement(InternetPublic_Classe, FEcole.FEssai.NouvelleClasse("6B"),
                                    premier, lien);
  auto& documents = FEcole.FEssai.Table<TXiDocJointEtablissement>();
  // Removing this event's links leaves "seul" with none, so it goes, and "partage" with one, so it
  // stays. The event's public link goes as well.
  FEvenements->Supprimer(premier);
  EXPECT_FALSE(Evenements().ArticleExiste(premier));
  EXPECT_FALSE(Publics().ArticleExiste(lien));
  EXPECT_FALSE(documents.ArticleExiste(seul));
  ASSERT_TRUE(documents.ArticleExiste(partage));
  // One link out of two remains, which shows that the deletion removed the first event's link and
  // left the second event's alone.
  EXPECT_EQ(FEcole.FEssai.Table<TXiInternetRelationEvenementDocJointEtablissement>()
                .RelationsDeDocument(partage)
                .size(),
            1u);
  // The last link to "partage" disappears with this event, and the document follows.
  FEvenements->Supprimer(second);
  EXPECT_FALSE(documents.ArticleExiste(partage));
}

TEST_F(ServiceInternetEvenement, ADocumentANewsItemStillUsesStays) {
  auto& categories = FEcole.FEssai.Table<TXiInternetCategorie>();
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Vie du lycée";
  auto& actualites = FEcole.FEssai.Table<TXiInternetInfosDiverses>();
  TypeInternetInfosDiverses info = actualites.NouvelArticle();
  // The category is created first because the news item has to carry its number.
  info.NumeroCategorie = categories.Creer(categorie);
  const uint32_t actualite = actualites.Creer(info);
  const uint32_t evenement = Evenement(GIE_Autres), document = Document("menus");
  Lier(document, evenement);
  // After the event is deleted this is the document's only remaining link, and it belongs to
  // another table than the event links. Counting event links alone would give 0 and take the
  // document away.
  FEcole.FEssai.Table<TXiInternetRelationActualiteDocJointEtablissement>().Creer(
      TypeInternetRelationActualiteDocJointEtablissement{0, document, actualite});
  FEvenements->Supprimer(evenement);
  EXPECT_TRUE(FEcole.FEssai.Table<TXiDocJointEtablissement>().ArticleExiste(document));
}

TEST_F(ServiceInternetEvenement, ANewsPublicIsReadAndKeepsItsKind) {
  const auto publics = TServiceInvocable::CreerService<TServiceInternetRelationActualitePublic>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  auto& categories = FEcole.FEssai.Table<TXiInternetCategorie>();
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Sorties";
  auto& actualites = FEcole.FEssai.Table<TXiInternetInfosDiverses>();
  TypeInternetInfosDiverses info = actualites.NouvelArticle();
  info.NumeroCategorie = categories.Creer(categorie);
  const uint32_t actualite = actualites.Creer(info);
  const uint32_t classe = FEcole.FEssai.NouvelleClasse("6C");
  uint32_t lien = 0;
  publics->AjouterPublicAActualite(InternetPublic_Classe, classe, actualite, lien);
  publics->ModifierActualiteLu(lien, true);
  auto& liens = FEcole.FEssai.Table<TXiInternetRelationActualitePublic>();
  EXPECT_TRUE(liens.Donnees(lien).ActualiteLu);
  // The link names a class, so it is refused for its kind, with the same exception type as for an
  // event's public.
  EXPECT_THROW(publics->ModifierGroupe(lien, 1), TExceptionMauvaisGenreDeRessource);
  EXPECT_EQ(liens.Donnees(lien).NumeroPublic, classe);
  // Class 999 does not exist. lien is passed again for the result, and the deletion below still
  // uses it for the first link, so a refused call must leave it unchanged.
  EXPECT_THROW(publics->AjouterPublicAActualite(InternetPublic_Classe, 999, actualite, lien),
               Exception);
  const std::vector<uint32_t> tableau = {lien};
  publics->SupprimerTableau(tableau, OOT_AnnulerSiErreur);
  // The whole table is counted: the first link was deleted and the refused one left no row behind.
  EXPECT_EQ(liens.NombreArticles(), 0u);
}

// A news item's document that an event also carries: the item takes only its link, the event
// then takes the document; the item's publics go with it; its pupils' answers hold it back.
TEST_F(ServiceInternetEvenement, ANewsItemTakesOnlyTheLinkOfADocumentAnEventStillUses) {
  const auto infos = TServiceInvocable::CreerService<TServiceInternetInfosDiverses>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  const auto publics = TServiceInvocable::CreerService<TServiceInternetRelationActualitePublic>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  auto& categories = FEcole.FEssai.Table<TXiInternetCategorie>();
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Vie du lycée";
  const uint32_t numeroCategorie = categories.Creer(categorie);
  uint32_t actualite = 0, repondue = 0, lien = 0;
  // Creates two identical news items; the pointers let the loop store each number in its own
  // variable. The first will be given a public and a document, the second a pupil's answer.
  for (uint32_t* numero : {&actualite, &repondue})
    infos->Creer(numeroCategorie, 0, "Menus", "", "", Aucune, 46000, 46000, 46010, true, "", 0,
                 GIA_Administratif, 0, *numero);
  // A new item starts with an empty list of publics; one is added only by the next call.
  EXPECT_TRUE(FEcole.FEssai.Table<TXiInternetInfosDiverses>().Donnees(actualite).ListePublics ==
              TypeListeInternetPublics{});
  publics->AjouterPublicAActualite(InternetPublic_Classe, FEcole.FEssai.NouvelleClasse("6D"),
                                   actualite, lien);
  const uint32_t evenement = Evenement(GIE_Autres), document = Document("menus");
  Lier(document, evenement);
  auto& liensActualites = FEcole.FEssai.Table<TXiInternetRelationActualiteDocJointEtablissement>();
  liensActualites.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, document, actualite});
  // The answer is written straight to the table because the answer service must not exist yet: the
  // refusal further down depends on its absence from the list.
  auto& reponses = FEcole.FEssai.Table<TXiInternetReponseQuest>();
  TypeInternetReponseQuest reponse = reponses.NouvelArticle();
  reponse.NumeroInternetInfosDiverses = repondue;
  reponse.NumeroEleve = FEcole.Eleve("Léa");
  reponses.Creer(reponse);

  infos->Supprimer(actualite);
  auto& documents = FEcole.FEssai.Table<TXiDocJointEtablissement>();
  // The event still holds the document, so only the news item's link to it has gone.
  EXPECT_TRUE(documents.ArticleExiste(document));
  EXPECT_EQ(liensActualites.NombreArticles(), 0u);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiInternetRelationActualitePublic>().ArticleExiste(lien));
  // With the news link already removed, this was the last use, so the document goes now.
  FEvenements->Supprimer(evenement);
  EXPECT_FALSE(documents.ArticleExiste(document));
  // The item has an answer and no listed service can remove it, so the deletion is refused and the
  // item stays. Listing the answer service in the fixture would make this check fail.
  EXPECT_THROW(infos->Supprimer(repondue), Exception) << "no answer service listed";
  EXPECT_TRUE(FEcole.FEssai.Table<TXiInternetInfosDiverses>().ArticleExiste(repondue));
  // The returned reference is dropped on purpose: creating the service lists it, and that is
  // enough for the same deletion to succeed next.
  TServiceInvocable::CreerService<TServiceInternetReponseQuest>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                FEcole.Base());
  infos->Supprimer(repondue);
  // The answer was removed with its item instead of being left pointing at a missing one.
  EXPECT_EQ(reponses.NombreArticles(), 0u);
}

// The list's items go with it; its news items keep their place and their pupils' answers.
TEST_F(ServiceInternetEvenement, ADeletedAnswerListLeavesItsNewsWithoutOne) {
  const auto infos = TServiceInvocable::CreerService<TServiceInternetInfosDiverses>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  const auto enumeres = TServiceInvocable::CreerService<TServiceInternetEnumere>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  const auto items = TServiceInvocable::CreerService<TServiceInternetListeReponse>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  auto& categories = FEcole.FEssai.Table<TXiInternetCategorie>();
  TypeInternetCategorie categorie = categories.NouvelArticle();
  categorie.Nom = "Sondages";
  const uint32_t numeroCategorie = categories.Creer(categorie);
  uint32_t liste = 0, autre = 0, item = 0, actualite = 0;
  enumeres->Creer("Oui ou non", false, liste);
  enumeres->Creer("Couleurs", true, autre);
  // item is overwritten at each call and never read: the items are found again through their list.
  // "liste" ends up with two and "autre" with one.
  for (const char* texte : {"Oui", "Non"}) items->Creer(liste, 1, texte, item);
  items->Creer(autre, 1, "Bleu", item);
  // The item asks for an answer of kind Enumere and names "liste", the reference that the deletion
  // has to clear.
  infos->Creer(numeroCategorie, liste, "Sortie ?", "", "", Enumere, 0, 0, 0, true, "", 0,
               GIA_Administratif, 0, actualite);
  // A pupil chose the second item: the answer keeps its rank after its list is gone.
  auto& donnees = FEcole.FEssai.Table<TXiInternetReponseQuest>();
  TypeInternetReponseQuest choix = donnees.NouvelArticle();
  choix.NumeroInternetInfosDiverses = actualite;
  choix.NumeroEleve = FEcole.Eleve("Léa");
  // 0b100 has bit 2 set, counting from 0, so the second item's rank is its bit number. The answer
  // holds a rank and no item number, which is why it can outlive the items.
  choix.ReponseEnumere.FSemaines[0] = 0b100;
  const uint32_t reponse = donnees.Creer(choix);
  enumeres->Supprimer(liste);
  // An assertion, because the next line reads the row and needs it to exist.
  ASSERT_TRUE(donnees.ArticleExiste(reponse));
  EXPECT_EQ(donnees.Donnees(reponse).ReponseEnumere.FSemaines[0], 0b100);
  // 0 stands for no list: the news item is kept and only its reference is cleared.
  EXPECT_EQ(FEcole.FEssai.Table<TXiInternetInfosDiverses>().Donnees(actualite).NumeroEnumere, 0u);
  auto& reponses = FEcole.FEssai.Table<TXiInternetListeReponse>();
  EXPECT_TRUE(reponses.ReponsesParRang(liste).empty());
  // The other list keeps its single item, so items are removed by list and not wholesale.
  EXPECT_EQ(reponses.ReponsesParRang(autre).size(), 1u);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiInternetEnumere>().ArticleExiste(liste));
}

}  // namespace
}  // namespace calvane
