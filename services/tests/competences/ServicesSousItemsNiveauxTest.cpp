// The sub-items attached to a level and the staff and teachers who assess them in a class, through
// the base's proxies: array creations keep the rows that can be made and name the others, array
// deletions go past a missing link.

#include <gtest/gtest.h>

#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/competences/ImplServiceMrv_RelationSousItemNiveau.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Each test gets its own base, demo image and competence tree, with the three link services
// registered on a list that the base then uses. The tests hold proxies fetched by interface
// instead of the service objects, so each call takes the path a caller of the interface would
// take. The rows made here (one level, two sub-items, two teachers, one class) carry no link
// between them: a test creates the links it needs.
class ServicesSousItemsNiveaux : public ::testing::Test {
 protected:
  ServicesSousItemsNiveaux() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceRelationSousItemNiveau>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationSousItemNiveauProfesseur>(FListe, *FImage.Ruz,
                                                                              base);
    TServiceInvocable::CreerService<TServiceRelationSousItemNiveauPersonnel>(FListe, *FImage.Ruz,
                                                                             base);
    // The base receives the address of the list, not a list of its own, which is why the
    // destructor has to take it back before the list goes.
    TSetupBaseXi::SetServices(base, &FListe);
    FSousItemsNiveaux = FListe.GetProxyParInterface<IServiceRelationSousItemNiveau>();
    FProfesseurs = FListe.GetProxyParInterface<IServiceRelationSousItemNiveauProfesseur>();
    FPersonnels = FListe.GetProxyParInterface<IServiceRelationSousItemNiveauPersonnel>();
    TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "Sixième";
    FNiveau = FEssai.Table<TXiNiveau>().Creer(niveau);
    for (const char* libelle : {"Lire à voix haute", "Résumer un texte"}) {
      TypeSousItem sousItem = FEssai.Table<TXiSousItem>().NouvelArticle();
      sousItem.NumeroCompetence = FArbre.Item;
      sousItem.Libelle = libelle;
      sousItem.IdSousItem = libelle;
      // The size is read before the push, so the two sub-items get orders 1 and 2. Each label also
      // serves as identifier, which keeps the identifiers distinct.
      sousItem.Ordre = static_cast<int32_t>(FSousItems.size()) + 1;
      FSousItems.push_back(FEssai.Table<TXiSousItem>().Creer(sousItem));
    }
    for (const char* nom : {"MARTIN", "PETIT"})
      FEnseignants.push_back(essai::NouveauProfesseurCours(FEssai, nom));
    FClasse = FEssai.NouvelleClasse("6A");
  }
  ~ServicesSousItemsNiveaux() override {
    // Detach first, then empty: in the other order the base would still point at a list whose
    // services are going away.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // A null result, which is how an array operation without errors answers in these tests, also
  // ends in the exception, because the cast of a null pointer gives null. The reference returned
  // points into the object held by the caller's TRef, so that TRef must outlive its use.
  static TResultatOperationTableau& Partiel(const TRef<IResultat>& AResultat) {
    auto* partiel = dynamic_cast<TResultatOperationTableau*>(AResultat.get());
    if (!partiel) throw Exception("Pas de résultat de tableau");
    return *partiel;
  }

  // Members are built in declaration order, and the image and the tree take FEssai in their
  // initialisers, so it has to stay first. It is also destroyed last, after the proxies and the
  // list.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  essai::TArbreCompetencesEssai FArbre{FEssai};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceRelationSousItemNiveau> FSousItemsNiveaux;
  TRef<IServiceRelationSousItemNiveauProfesseur> FProfesseurs;
  TRef<IServiceRelationSousItemNiveauPersonnel> FPersonnels;
  uint32_t FNiveau = 0;
  std::vector<uint32_t> FSousItems;
  std::vector<uint32_t> FEnseignants;
  uint32_t FClasse = 0;
};

TEST_F(ServicesSousItemsNiveaux, ALevelTakesTheSubItemsItHasNotGotAndNamesTheOthers) {
  uint32_t existant = 0;
  // The second sub-item is linked beforehand, so the array that follows holds one pair that can be
  // made and one that already exists. The table ends at two rows: this one and the link to the
  // first sub-item.
  FSousItemsNiveaux->Creer(FNiveau, FSousItems[1], existant);
  const TRef<IResultat> resultat =
      FSousItemsNiveaux->CreerTableau(FNiveau, FSousItems, OOT_ContinuerSiErreur);
  EXPECT_EQ(Partiel(resultat).NombreSucces(), 1);
  EXPECT_EQ(Partiel(resultat).ArticlesEnErreur(), std::vector<uint32_t>{FSousItems[1]});
  EXPECT_EQ(FEssai.Table<TXiRelationSousItemNiveau>().NombreArticles(), 2u);
}

TEST_F(ServicesSousItemsNiveaux, TheTeachersOfALevelsSubItemComeAndGoAsArrays) {
  uint32_t lien = 0;
  FSousItemsNiveaux->Creer(FNiveau, FSousItems[0], lien);
  auto& evaluateurs = FEssai.Table<TXiRelationSousItemNiveauProfesseur>();
  // A null result means that no row was in error. The call hands back no link numbers either, so
  // the test reads them from the table below.
  EXPECT_EQ(FProfesseurs->CreerTableau(lien, FClasse, FEnseignants, OOT_ContinuerSiErreur),
            nullptr);
  ASSERT_EQ(evaluateurs.NombreArticles(), 2u);
  std::vector<uint32_t> liens;
  for (const uint32_t numero : evaluateurs.ListeNumeros())
    if (evaluateurs.ArticleExiste(numero)) {
      EXPECT_EQ(evaluateurs.Donnees(numero).NumeroRelationSousItemNiveau, lien);
      EXPECT_EQ(evaluateurs.Donnees(numero).NumeroClasse, FClasse);
      liens.push_back(numero);
    }
  const uint32_t absent = 999;
  // The missing number stands between the two real ones: the table can end up empty only if the
  // deletion carries on after the error on 999.
  const TRef<IResultat> resultat =
      FProfesseurs->SupprimerTableau({liens[0], absent, liens[1]}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Partiel(resultat).ArticlesEnErreur(), std::vector<uint32_t>{absent});
  EXPECT_EQ(evaluateurs.NombreArticles(), 0u);
}

// The staff members' service is the teachers' over its own table: the person lands in the staff
// field, and a link goes by its own number.
TEST_F(ServicesSousItemsNiveaux, AStaffMemberAssessesALevelsSubItemInAClass) {
  TypePersonnel personnel = FEssai.Table<TXiPersonnel>().NouvelArticle();
  personnel.Nom = "DURAND";
  // The qualified call picks the base class's creation, which takes the row by pointer, instead of
  // a Creer declared by the staff table itself.
  const uint32_t cpe = FEssai.Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
  uint32_t lien = 0;
  FSousItemsNiveaux->Creer(FNiveau, FSousItems[1], lien);
  uint32_t evaluation = 0;
  // The person comes first here, then the level's link, then the class. They share one integer
  // type, so swapped arguments would still compile; the three field checks below are there to tell
  // them apart.
  FPersonnels->Creer(cpe, lien, FClasse, evaluation);
  auto& evaluateurs = FEssai.Table<TXiRelationSousItemNiveauPersonnel>();
  ASSERT_TRUE(evaluateurs.ArticleExiste(evaluation));
  EXPECT_EQ(evaluateurs.Donnees(evaluation).NumeroPersonnel, cpe);
  EXPECT_EQ(evaluateurs.Donnees(evaluation).NumeroRelationSousItemNiveau, lien);
  EXPECT_EQ(evaluateurs.Donnees(evaluation).NumeroClasse, FClasse);
  // The teachers' table stays empty, which shows that the row went to the staff table and nowhere
  // near its twin.
  EXPECT_EQ(FEssai.Table<TXiRelationSousItemNiveauProfesseur>().NombreArticles(), 0u);
  FPersonnels->Supprimer(evaluation);
  EXPECT_EQ(evaluateurs.NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
