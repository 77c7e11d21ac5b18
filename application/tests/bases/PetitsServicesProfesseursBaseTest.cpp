// The small services around the teachers on a server-made base, through the base's local list:
// the restricted teaching team of a class against the teachers of its courses, a teacher's
// establishments of school life set whole, and the records of the grade-book bases' exchanges.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/xi/XiClientServeur.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/interfaces/professeurs/ServiceBasesProfesseurs.h"
#include "services/interfaces/professeurs/ServiceHorsEquipePedagogiqueRestreinte.h"

namespace calvane {
namespace {

// Adds to the inherited base the teacher rows and two readers that turn table rows into sorted
// lists. The tests act through the services and compare those lists, so the order in which rows
// are stored does not matter.
class PetitsServicesProfesseursBase : public essai::TSuppressionRessourcesBase {
 protected:
  // Each teacher takes the next Ident of the shared counter, so no two get the same one. The value
  // returned is the row number, which is what courses and services are given.
  uint32_t Professeur(const std::string& ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = ANom;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // The class's rows as (teacher, substitute), by teacher.
  std::vector<std::pair<uint32_t, bool>> HorsEquipe(uint32_t AClasse) {
    // Sorted by teacher number, then with false before true. A teacher recorded twice would appear
    // twice, so a duplicate row fails the comparison instead of being hidden.
    auto& table = Table<TXiHorsEquipePedagogiqueRestreinte>();
    std::vector<std::pair<uint32_t, bool>> lignes;
    for (const uint32_t ligne : table.HorsEquipeDeClasse(AClasse))
      lignes.emplace_back(table.Donnees(ligne).NumeroProfesseur,
                          table.Donnees(ligne).EstRemplacant);
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  std::vector<uint32_t> Etablissements(uint32_t AProfesseur) {
    // Goes through the whole link table and keeps the rows of one teacher. Duplicates are not
    // removed, so two links to the same establishment would show.
    auto& liens = Table<TXiRelationProfesseurEtablissementVS>();
    std::vector<uint32_t> etablissements;
    for (const uint32_t lien : liens.ListeNumeros())
      if (liens.ArticleExiste(lien) && liens.Donnees(lien).NumeroProfesseur == AProfesseur)
        etablissements.push_back(liens.Donnees(lien).NumeroEtablissement);
    std::sort(etablissements.begin(), etablissements.end());
    return etablissements;
  }
};

// The class is taught by A and B; the team chosen is given per case.
TEST_F(PetitsServicesProfesseursBase, TheRestrictedTeamKeepsTheDifferencesWithTheCoursesTeachers) {
  // The expected lists below are written in the order a, b, c and compared with sorted ones, so
  // they rely on row numbers growing as the teachers are created.
  const uint32_t a = Professeur("A"), b = Professeur("B"), c = Professeur("C");
  Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Professeur, a}});
  Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Professeur, b}});
  // C teaches only the other class. Chosen for FClasse, he is therefore a member from outside its
  // courses.
  Cours({{TypeGenreRessource::Classe, FAutreClasse}, {TypeGenreRessource::Professeur, c}});
  const TRef<IServiceHorsEquipePedagogiqueRestreinte> service =
      FLocale->GetProxyParInterface<IServiceHorsEquipePedagogiqueRestreinte>();
  ASSERT_TRUE(service);
  using TLignes = std::vector<std::pair<uint32_t, bool>>;
  // A row records a difference between the team and the teachers of the courses. A course teacher
  // who is not chosen gives (teacher, false), a chosen one who teaches no course of the class
  // gives (teacher, true), and one who is both gives no row. With courses by a and b and the team
  // {a, c}, a cancels out, b gives false and c gives true.
  const struct {
    const char* Cas;
    std::vector<uint32_t> Elus;
    TLignes Attendu;
  } cas[] = {
      {"the team is the course teachers", {b, a}, {}},
      {"no team: every course teacher is outside", {}, {{a, false}, {b, false}}},
      {"a member who does not teach stands in", {a, c}, {{b, false}, {c, true}}},
      {"a member given twice counts once", {a, c, c, b}, {{c, true}}},
  };
  // The cases run one after another on the same base, so each call must also remove what the
  // previous one left. From the second case to the third, the row of a has to go, that of b stays
  // and that of c appears.
  for (const auto& exemple : cas) {
    service->AffecterPourClasse(FClasse, exemple.Elus);
    EXPECT_EQ(HorsEquipe(FClasse), exemple.Attendu) << exemple.Cas;
  }
  // C teaches this class but no team was ever set for it, so it has no rows, even though its
  // course teachers would differ from an empty team.
  EXPECT_TRUE(HorsEquipe(FAutreClasse).empty()) << "another class keeps its rows";
}

// A purge keeps the rows whose teacher still teaches the class, substitute or not.
TEST_F(PetitsServicesProfesseursBase, APurgeDropsTheRowsOfTeachersWhoNoLongerTeachTheClass) {
  const uint32_t a = Professeur("A"), b = Professeur("B"), c = Professeur("C");
  // The sole course in this test: A teaches FClasse, and nobody teaches FAutreClasse.
  Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Professeur, a}});
  const TRef<IServiceHorsEquipePedagogiqueRestreinte> service =
      FLocale->GetProxyParInterface<IServiceHorsEquipePedagogiqueRestreinte>();
  // Receives each new row number in turn. The rows are checked through their class, so the numbers
  // are not kept.
  uint32_t ligne = 0;
  // Four rows, of which this one alone matches a course. B is a substitute and C is not, and both
  // must go. The last row has a teacher with a course, but in another class, so the purge has to
  // compare teacher and class together.
  service->Creer(a, FClasse, true, ligne);
  service->Creer(b, FClasse, true, ligne);
  service->Creer(c, FClasse, false, ligne);
  service->Creer(a, FAutreClasse, false, ligne);
  service->Purger();
  EXPECT_EQ(HorsEquipe(FClasse), (std::vector<std::pair<uint32_t, bool>>{{a, true}}));
  EXPECT_TRUE(HorsEquipe(FAutreClasse).empty());
}

// Follows one teacher's list through growth, replacement and emptying, with a second teacher
// linked to the first establishment as a control.
TEST_F(PetitsServicesProfesseursBase, ATeachersEstablishmentsAreSetWhole) {
  const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
  const uint32_t un = Ligne<TXiEtablissement>(), deux = Ligne<TXiEtablissement>(),
                 trois = Ligne<TXiEtablissement>();
  const TRef<IServiceRelationProfesseurEtablissementVS> service =
      FLocale->GetProxyParInterface<IServiceRelationProfesseurEtablissementVS>();
  ASSERT_TRUE(service);
  // The number of the first link is kept to tell an untouched row from one that was deleted and
  // made again.
  uint32_t lienUn = 0, autre = 0;
  service->Creer(martin, un, lienUn);
  service->Creer(durand, un, autre);

  // One establishment is already linked and the other is new and given twice. The result must hold
  // each of them once, so a repeated number adds no second link.
  service->DefinirEtablissementPourProfesseur(martin, {un, deux, deux});
  EXPECT_EQ(Etablissements(martin), (std::vector<uint32_t>{un, deux}));
  EXPECT_TRUE(Table<TXiRelationProfesseurEtablissementVS>().ArticleExiste(lienUn))
      << "a link kept is the same row";
  // No establishment in common with the previous list: both old links go and one new link comes.
  service->DefinirEtablissementPourProfesseur(martin, {trois});
  EXPECT_EQ(Etablissements(martin), std::vector<uint32_t>{trois});
  // An empty list is a valid request that removes all the teacher's links. It does not mean that
  // nothing should change.
  service->DefinirEtablissementPourProfesseur(martin, {});
  EXPECT_TRUE(Etablissements(martin).empty());
  // DURAND shares the first establishment with MARTIN. His link remains after all three calls, so
  // the deletions go by teacher and not by establishment alone.
  EXPECT_EQ(Etablissements(durand), std::vector<uint32_t>{un});
}

TEST_F(PetitsServicesProfesseursBase, AGradeBookExchangeRecordsOneWayAndKeepsItsIdent) {
  const uint32_t martin = Professeur("MARTIN");
  const TRef<IServiceBasesProfesseurs> service =
      FLocale->GetProxyParInterface<IServiceBasesProfesseurs>();
  ASSERT_TRUE(service);
  uint32_t numero = 0;
  // Teacher number 0 names no row, and the creation is refused with the exception for a missing
  // row.
  EXPECT_THROW(service->CreerInfosBaseProf(0, 1, VBP_Email, ExportBaseProfesseur, 1, 2, 3, 4,
                                           "Direction", FPremiere, numero),
               EExceptionArticleInexistant);
  // The four counts all differ, so two of them exchanged on the way to the record would be caught:
  // 5 homework, 40 grades, 12 appraisals and 2 orientations.
  service->CreerInfosBaseProf(martin, 3, VBP_Email, ExportBaseProfesseur, 5, 40, 12, 2, "Direction",
                              FPremiere + 10, numero);
  // A copy of the row, which the test changes later and sends back. The references taken below
  // point into this copy and not into the table.
  TypeBasesProfesseurs ligne = Table<TXiBasesProfesseurs>().Donnees(numero);
  EXPECT_EQ(ligne.NumeroProfesseur, martin);
  EXPECT_EQ(ligne.NoGeneration, 3u);
  EXPECT_EQ(ligne.Vecteur, VBP_Email);
  // The record holds one block of counts for each direction, indexed by the direction. The
  // creation fills the block of the direction it was given, here the export.
  const TypeNbInfosRecuperees& envoi = ligne.InfosRecuperees[ExportBaseProfesseur];
  EXPECT_EQ(envoi.NbDevoirs, 5u);
  EXPECT_EQ(envoi.NbNotes, 40u);
  EXPECT_EQ(envoi.NbAppreciations, 12u);
  EXPECT_EQ(envoi.NbOrientationsEleve, 2u);
  EXPECT_EQ(envoi.Date, FPremiere + 10);
  EXPECT_EQ(envoi.NomExecuteur, "Direction");
  const TypeNbInfosRecuperees& retour = ligne.InfosRecuperees[ImportBaseProfesseur];
  // The four counts of the other direction are added up so that one check covers them, as a single
  // count filled in by mistake would make the sum differ from 0.
  EXPECT_EQ(retour.NbDevoirs + retour.NbNotes + retour.NbAppreciations + retour.NbOrientationsEleve,
            0u);
  EXPECT_TRUE(retour.NomExecuteur.empty());

  const uint32_t ident = ligne.Ident;
  // The modified row carries a different Ident on purpose. The service must keep the stored one
  // and still take the 38 grades sent in the same row.
  ligne.Ident = ident + 1000;
  ligne.InfosRecuperees[ImportBaseProfesseur].NbNotes = 38;
  service->ModifierInfosBaseProf(numero, ligne);
  EXPECT_EQ(Table<TXiBasesProfesseurs>().Donnees(numero).Ident, ident);
  EXPECT_EQ(
      Table<TXiBasesProfesseurs>().Donnees(numero).InfosRecuperees[ImportBaseProfesseur].NbNotes,
      38u);

  uint32_t autre = 0;
  // A second record, in the other direction and with zero counts, so that the deletion below has a
  // valid row on each side of a missing one.
  service->CreerInfosBaseProf(martin, 4, VBP_Aucun, ImportBaseProfesseur, 0, 0, 0, 0, "", 0, autre);
  // 4242 is no row of the table and stands in the middle of the list. With this option the
  // deletion goes on past it: the third number must be deleted as well, and the result names just
  // the one that failed.
  const TRef<IResultat> resultat =
      service->SupprimerTableauInfosBaseProf({numero, 4242, autre}, OOT_ContinuerSiErreur);
  // The cast gives access to the list of failures. The pointer owns nothing, so resultat has to
  // stay alive as long as it is used.
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->ArticlesEnErreur(), std::vector<uint32_t>{4242});
  EXPECT_FALSE(Table<TXiBasesProfesseurs>().ArticleExiste(numero));
  EXPECT_FALSE(Table<TXiBasesProfesseurs>().ArticleExiste(autre));
}

// The teachers' establishments of school life, as a double sees them: the rows it is asked to
// delete, in one array call, refused while asked.
class TEtablissementsVSEssai : public TObjetInterfacable,
                               public virtual IServiceRelationProfesseurEtablissementVS {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationProfesseurEtablissementVS)

 public:
  // Keeps a reference to the table, which must outlive this object.
  explicit TEtablissementsVSEssai(TXiRelationProfesseurEtablissementVS& ALiens) : FLiens(ALiens) {}
  // Creation, single deletion and setting a teacher's list all throw, so a caller that takes
  // another way than the array deletion fails the test at once.
  void Creer(uint32_t, uint32_t, uint32_t&) override { throw Exception("non attendu"); }
  void Supprimer(uint32_t) override { throw Exception("non attendu"); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ALiens,
                                   TypeOptionOperationTableau AOption) override {
    // Noted before the refusal, so a refused call is in the list too. A test that counts calls
    // after a refusal has to clear the list first.
    Appels.emplace_back(ALiens, AOption);
    if (Refuser) throw Exception("Suppression refusée");
    // The rows really are deleted from the table, so the establishment's own deletion goes on as
    // it would with the true service.
    for (uint32_t lien : ALiens) FLiens.Supprimer(lien);
    return {};
  }
  void DefinirEtablissementPourProfesseur(uint32_t, const std::vector<uint32_t>&) override {
    throw Exception("non attendu");
  }
  // One entry per array call: the links asked for, in the order received, and the option they came
  // with.
  std::vector<std::pair<std::vector<uint32_t>, TypeOptionOperationTableau>> Appels;
  bool Refuser = false;

 private:
  TXiRelationProfesseurEtablissementVS& FLiens;
};

// Carries the double in the base's local list under the interface's identifier. It offers no
// invocable method, and Executer just gives its parameters back, as the test reaches the
// implementation by direct calls.
class TProxyEtablissementsVSEssai : public TProxyServiceInvocable {
 public:
  TProxyEtablissementsVSEssai()
      : TProxyServiceInvocable(IServiceRelationProfesseurEtablissementVS::IID, false, -1) {}
  int32_t NombreMethodes() override { return 0; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// An establishment that goes takes its teachers' links through their service, all in one call
// that cancels on the first refusal; a refusal keeps the establishment and the links.
TEST_F(PetitsServicesProfesseursBase,
       AnEstablishmentGoingTakesItsTeachersLinksThroughTheirService) {
  // Two teachers are linked to the establishment that goes, and one of them to the establishment
  // that stays too, so a deletion by teacher would be told apart from a deletion by establishment.
  const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
  const uint32_t partant = Ligne<TXiEtablissement>(), reste = Ligne<TXiEtablissement>();
  uint32_t lienMartin = 0, lienDurand = 0, lienReste = 0;
  const TRef<IServiceRelationProfesseurEtablissementVS> liens =
      FLocale->GetProxyParInterface<IServiceRelationProfesseurEtablissementVS>();
  ASSERT_TRUE(liens);
  // The links are made with the base's own service, before the double takes its place in the list:
  // the double's Creer throws.
  liens->Creer(martin, partant, lienMartin);
  liens->Creer(durand, partant, lienDurand);
  liens->Creer(martin, reste, lienReste);
  const TRef<TEtablissementsVSEssai> enregistreur =
      calvane::Creer<TEtablissementsVSEssai>(Table<TXiRelationProfesseurEtablissementVS>());
  const TRef<TProxyEtablissementsVSEssai> proxy = calvane::Creer<TProxyEtablissementsVSEssai>();
  // The proxy receives its implementation before it is put in the list, so it is never found there
  // empty.
  proxy->SetImplementation(enregistreur);
  FLocale->SetProxy(IServiceRelationProfesseurEtablissementVS::IID, proxy);
  // Asked for once the double is in place. This service is the base's own, and it is the one under
  // test.
  const TRef<IServiceEtablissement> etablissements =
      FLocale->GetProxyParInterface<IServiceEtablissement>();
  ASSERT_TRUE(etablissements);

  // First with a refusal. The exception must come out of the establishment's deletion and leave
  // the establishment and both links as they were.
  enregistreur->Refuser = true;
  EXPECT_ANY_THROW(etablissements->Supprimer(partant));
  EXPECT_TRUE(Table<TXiEtablissement>().ArticleExiste(partant));
  EXPECT_TRUE(Table<TXiRelationProfesseurEtablissementVS>().ArticleExiste(lienMartin));
  EXPECT_TRUE(Table<TXiRelationProfesseurEtablissementVS>().ArticleExiste(lienDurand));

  enregistreur->Refuser = false;
  // Drops what the refused attempt recorded, so that the count below concerns the accepted
  // deletion alone.
  enregistreur->Appels.clear();
  etablissements->Supprimer(partant);
  EXPECT_FALSE(Table<TXiEtablissement>().ArticleExiste(partant));
  // One call for two links: a deletion made link by link would give two entries. The check also
  // has to hold before the entry is read.
  ASSERT_EQ(enregistreur->Appels.size(), 1u);
  std::vector<uint32_t> demandes = enregistreur->Appels[0].first;
  // Both lists are sorted, since the order in which the links are asked for is not part of the
  // rule.
  std::sort(demandes.begin(), demandes.end());
  std::vector<uint32_t> attendus = {lienMartin, lienDurand};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(demandes, attendus);
  EXPECT_EQ(enregistreur->Appels[0].second, OOT_AnnulerSiErreur);
  // MARTIN also had a link to the deleted establishment. Just that one goes, and the list read
  // last shows his other establishment alone.
  EXPECT_TRUE(Table<TXiRelationProfesseurEtablissementVS>().ArticleExiste(lienReste));
  EXPECT_EQ(Etablissements(martin), std::vector<uint32_t>{reste});
}

}  // namespace
}  // namespace calvane
