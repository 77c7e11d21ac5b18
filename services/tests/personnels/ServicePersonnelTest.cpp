// Staff members: a new one takes back the staff-history row of his names and is linked to
// every class but the placeholder one; his function decides what he receives and may decide;
// his deletion hands his older results to a new staff-history row and takes his convocations,
// links, contact row and accounts with him.

#include <gtest/gtest.h>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveSousItem.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/personnels/ImplServiceMrv_PersonnelHistorique.h"
#include "services/personnels/ImplServiceMrv_RelationItemNiveauPersonnel.h"
#include "services/relations/ImplServiceMrv_RelationPersonnelRessource.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

class ServicePersonnel : public ::testing::Test {
 protected:
  ServicePersonnel() {
    FService = TServiceInvocable::CreerService<TServicePersonnel>(FListe, *FImage.Ruz, Base());
    FHistoriques =
        TServiceInvocable::CreerService<TServicePersonnelHistorique>(FListe, *FImage.Ruz, Base());
    FFonctions =
        TServiceInvocable::CreerService<TServiceFonctionPersonnel>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationEleveCompetence>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationEleveSousItem>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceEvaluationHistorique>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceConvocationConseil>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(FListe, *FImage.Ruz,
                                                                               Base());
    TServiceInvocable::CreerService<TServiceRelationPersonnelRessource>(FListe, *FImage.Ruz,
                                                                        Base());
    TSetupBaseXi::SetServices(Base(), &FListe);
    FBidon = FEssai.NouvelleClasse("Bidon");
    FEssai.Table<TXiClasse>().NumeroClasseVide = FBidon;
    F3A = FEssai.NouvelleClasse("3A");
    F3B = FEssai.NouvelleClasse("3B");
    FEleve = FEssai.NouvelEleve("LEA");
  }
  ~ServicePersonnel() override {
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }

  TBaseXiMrv& Base() { return *FEssai.FBase; }
  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }
  // A competence result of the pupil by that author on that date, written without its
  // references.
  uint32_t Resultat(TypeGenreIndividuAuteur AGenre, uint32_t AIndividu, TDateTime ADate) {
    TypeRelationEleveCompetence resultat = Table<TXiRelationEleveCompetence>().NouvelArticle();
    resultat.Ident = ++FIdent;
    resultat.NumeroEleve = FEleve;
    // One result per item: the pupil has one result of an item.
    resultat.NumeroCompetence = FIdent;
    resultat.DateEvaluation = ADate;
    resultat.GenreIndividu = AGenre;
    resultat.NumeroIndividu = AIndividu;
    return Table<TXiRelationEleveCompetence>().TCustomXi::Creer(&resultat);
  }
  const TypeRelationEleveCompetence& LigneResultat(uint32_t AResultat) {
    return Table<TXiRelationEleveCompetence>().Donnees(AResultat);
  }
  uint32_t Fonction(TypeGenreFonctionPersonnel AGenre) {
    uint32_t fonction = 0;
    FFonctions->Creer("Fonction " + std::to_string(AGenre), AGenre, fonction);
    return fonction;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServicePersonnel> FService;
  TRef<TServicePersonnelHistorique> FHistoriques;
  TRef<TServiceFonctionPersonnel> FFonctions;
  uint32_t FBidon = 0;
  uint32_t F3A = 0;
  uint32_t F3B = 0;
  uint32_t FEleve = 0;
  uint32_t FIdent = 50000;
};

TEST_F(ServicePersonnel, UnNouveauPersonnelReprendSonHistoriqueEtRejointLesClasses) {
  uint32_t historique = 0;
  FHistoriques->Creer("MARTIN", "Paul", 0, 0, historique);
  uint32_t autreHistorique = 0;
  FHistoriques->Creer("MARTIN", "Pierre", 0, 0, autreHistorique);
  const uint32_t sien = Resultat(GIA_PersonnelHistorique, historique, essai::LundiBaseXiMrv(3));
  const uint32_t autre =
      Resultat(GIA_PersonnelHistorique, autreHistorique, essai::LundiBaseXiMrv(3));
  uint32_t personnel = 0;
  EXPECT_FALSE(FService->Creer("MARTIN", "Paul", personnel));
  EXPECT_EQ(LigneResultat(sien).GenreIndividu, GIA_Personnel);
  EXPECT_EQ(LigneResultat(sien).NumeroIndividu, personnel);
  EXPECT_EQ(LigneResultat(autre).NumeroIndividu, autreHistorique);
  EXPECT_FALSE(Table<TXiPersonnelHistorique>().ArticleExiste(historique));
  EXPECT_TRUE(Table<TXiPersonnelHistorique>().ArticleExiste(autreHistorique));
  const TypeEnsembleCardinal classes = Table<TXiRelationPersonnelRessource>().RessourcesDePersonnel(
      personnel, TypeGenreRessource::Classe);
  EXPECT_TRUE(classes.IsEqual({F3A, F3B}));
  const TypePersonnel& ligne = Table<TXiPersonnel>().Donnees(personnel);
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiant));
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiantENT));
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServicePersonnel, LaFonctionDecideDesInfosParentsEtDesSanctions) {
  const struct {
    uint32_t Fonction;
    bool InfosParent, Sanction;
  } cas[] = {{0, false, false},
             {Fonction(FP_Aucune), false, false},
             {Fonction(FP_Encadrement), false, false},
             {Fonction(FP_VieScolaire), true, false},
             {Fonction(FP_Direction), true, true}};
  for (const auto& un : cas) {
    uint32_t personnel = 0;
    FService->Creer("P" + std::to_string(un.Fonction), "Jean", personnel);
    FService->ModifierDestinataireInfosParent(personnel, true);
    FService->ModifierFonction(personnel, un.Fonction);
    const TypePersonnel& ligne = Table<TXiPersonnel>().Donnees(personnel);
    EXPECT_EQ(ligne.NumeroFonction, un.Fonction);
    EXPECT_EQ(ligne.DestinataireInfosParent, un.InfosParent) << un.Fonction;
    EXPECT_EQ(ligne.AutoriseSanction, un.Sanction) << un.Fonction;
  }
}

TEST_F(ServicePersonnel, SupprimerConfieLesResultatsAnciensAUnNouvelHistorique) {
  uint32_t personnel = 0;
  FService->CreerPresident("DURAND", "Anne", personnel);
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  const uint32_t ancien = Resultat(GIA_Personnel, personnel, annee.GetPremiereDate() - 30);
  const uint32_t recent = Resultat(GIA_Personnel, personnel, annee.GetPremiereDate() + 30);
  TypeConvocationConseil convocation;
  convocation.GenreConvoque = GCC_AutrePersonnel;
  convocation.NumeroConvoque = personnel;
  // Written without its council, as a convocation the deletion must still find.
  Table<TXiConvocationConseil>().TCustomXi::Creer(&convocation);
  const TypePersonnel ligne = Table<TXiPersonnel>().Donnees(personnel);
  FService->ModifierAvecSMS(personnel, true);
  const uint32_t coordonnees = Table<TXiPersonnel>().Donnees(personnel).NumeroCoordonnees;
  EXPECT_TRUE(Table<TXiCoordonnees>().Donnees(coordonnees).SMSAutorise);
  FService->Supprimer(personnel);
  EXPECT_FALSE(Table<TXiPersonnel>().ArticleExiste(personnel));
  const uint32_t historique =
      Table<TXiPersonnelHistorique>().PersonnelDeNomPrenom("DURAND", "Anne");
  ASSERT_NE(historique, 0u);
  EXPECT_EQ(LigneResultat(ancien).GenreIndividu, GIA_PersonnelHistorique);
  EXPECT_EQ(LigneResultat(ancien).NumeroIndividu, historique);
  EXPECT_EQ(LigneResultat(recent).GenreIndividu, GIA_Administratif);
  EXPECT_EQ(LigneResultat(recent).NumeroIndividu, 0u);
  EXPECT_TRUE(
      Table<TXiConvocationConseil>().ConvocationsDePersonne(personnel, GCC_AutrePersonnel).empty());
  EXPECT_TRUE(Table<TXiRelationPersonnelRessource>().RelationsDePersonnel(personnel).empty());
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(coordonnees));
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiant));
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiantENT));
}

TEST_F(ServicePersonnel, SansResultatAncienAucunHistoriqueNEstCree) {
  uint32_t personnel = 0;
  FService->Creer("LEROY", "Luc", personnel);
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  Resultat(GIA_Personnel, personnel, annee.GetPremiereDate() + 1);
  FService->Supprimer(personnel);
  EXPECT_EQ(Table<TXiPersonnelHistorique>().NombreArticles(), 0u);
  EXPECT_THROW(FService->Supprimer(personnel), EExceptionArticleInexistant);
}

TEST_F(ServicePersonnel, UnHistoriqueSupprimeRendSesResultatsALAdministration) {
  uint32_t historique = 0;
  FHistoriques->Creer("MARTIN", "Paul", 0, 0, historique);
  const uint32_t resultat = Resultat(GIA_PersonnelHistorique, historique, essai::LundiBaseXiMrv(3));
  FHistoriques->Supprimer(historique);
  EXPECT_EQ(LigneResultat(resultat).GenreIndividu, GIA_Administratif);
  EXPECT_EQ(LigneResultat(resultat).NumeroIndividu, 0u);
  EXPECT_FALSE(Table<TXiPersonnelHistorique>().ArticleExiste(historique));
}

TEST(InterfaceRelationItemNiveauPersonnel, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(IServiceRelationItemNiveauPersonnel::Table(),
                              "{E2A942FA-631C-4391-9181-2DCB4CCE6B22}",
                              {"Creer", "CreerTableau", "Supprimer", "SupprimerTableau"});
}

// The array form links each staff member of the array, in its order, to the same item and
// class; an empty array links nobody; the links go one by one.
TEST_F(ServicePersonnel, ItemLevelStaffAreLinkedInTheArraysOrder) {
  TServiceInvocable::CreerService<TServiceRelationItemNiveauPersonnel>(FListe, *FImage.Ruz, Base());
  const TRef<IServiceRelationItemNiveauPersonnel> liens =
      FListe.GetProxyParInterface<IServiceRelationItemNiveauPersonnel>();
  const essai::TArbreCompetencesEssai arbre{FEssai};
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "4EME";
  TypeRelationItemNiveau itemNiveau = Table<TXiRelationItemNiveau>().NouvelArticle();
  itemNiveau.NumeroNiveau = Table<TXiNiveau>().Creer(niveau);
  itemNiveau.NumeroItem = arbre.Item;
  const uint32_t item = Table<TXiRelationItemNiveau>().Creer(itemNiveau);
  std::vector<uint32_t> personnels;
  for (const char* nom : {"MOREAU", "BLANC", "ROUX"}) {
    uint32_t personnel = 0;
    FService->Creer(nom, "Marie", personnel);
    personnels.push_back(personnel);
  }
  auto& table = Table<TXiRelationItemNiveauPersonnel>();
  liens->CreerTableau(item, F3A, {}, OOT_ContinuerSiErreur);
  EXPECT_EQ(table.NombreArticles(), 0u);
  liens->CreerTableau(item, F3A, {personnels[2], personnels[0], personnels[1]},
                      OOT_ContinuerSiErreur);
  std::vector<uint32_t> lies;
  for (const uint32_t numero : table.ListeNumeros())
    if (table.ArticleExiste(numero)) {
      const TypeRelationItemNiveauPersonnel& lien = table.Donnees(numero);
      EXPECT_EQ(lien.NumeroRelationItemNiveau, item);
      EXPECT_EQ(lien.NumeroClasse, F3A);
      lies.push_back(lien.NumeroPersonnel);
    }
  EXPECT_EQ(lies, (std::vector<uint32_t>{personnels[2], personnels[0], personnels[1]}));
  for (const uint32_t numero : table.ListeNumeros())
    if (table.ArticleExiste(numero)) liens->Supprimer(numero);
  EXPECT_EQ(table.NombreArticles(), 0u);
}

// The presidency passes only to a staff member: a missing one or none leaves the council its
// president.
TEST_F(ServicePersonnel, SeulUnPersonnelPeutRemplacerLePresidentDuConseil) {
  uint32_t president = 0, autre = 0;
  FService->CreerPresident("DURAND", "Anne", president);
  FService->CreerPresident("MARTIN", "Luc", autre);
  TypeConseilDeClasse ligne = Table<TXiConseilDeClasse>().NouvelArticle();
  const uint32_t conseil = Table<TXiConseilDeClasse>().TCustomXi::Creer(&ligne);
  auto& convocations = Table<TXiConvocationConseil>();
  FService->RemplacerPresidentDuConseilDeClassePar(conseil, president);
  ASSERT_NE(convocations.ChercherConvocation(GCC_President, president, conseil), 0u);
  for (const uint32_t absent : {0u, autre + 100}) {
    SCOPED_TRACE(absent);
    EXPECT_THROW(FService->RemplacerPresidentDuConseilDeClassePar(conseil, absent),
                 EExceptionArticleInexistant);
    EXPECT_NE(convocations.ChercherConvocation(GCC_President, president, conseil), 0u);
    EXPECT_TRUE(convocations.ConvocationsDePersonne(absent, GCC_President).empty());
  }
  FService->RemplacerPresidentDuConseilDeClassePar(conseil, autre);
  EXPECT_EQ(convocations.ChercherConvocation(GCC_President, president, conseil), 0u);
  EXPECT_NE(convocations.ChercherConvocation(GCC_President, autre, conseil), 0u);
}

// The data server's user account linked to a staff member is named by its own row number,
// which differs between copies of a base: it crosses a link as the row's Ident.
TEST_F(ServicePersonnel, LeCompteUtilisateurLieVoyageCommeUneLigneDeSaTable) {
  auto* proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(IServicePersonnel::IID).get());
  ASSERT_NE(proxy, nullptr);
  const auto* methode =
      proxy->GetInfoServiceInvocable()->GetInfoMethodeDeNom("ModifierLienUtilisateur");
  ASSERT_NE(methode, nullptr);
  auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
      methode->GetSerialisateurParametre("ANumeroUtilisateur").get());
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->Table(), &Table<TXiCopieUtilisateur>());
}

}  // namespace
}  // namespace calvane
