// Deleting courses through the course facade of a base the server makes: a placed course keeps
// its past as a history course, is unplaced, and leaves no homework-book entry, memo or family
// membership naming it; a locked one is refused and keeps everything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/BaseServeurEssai.h"
#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

// Deletes courses through the facade that the base's local service locator hands out, then reads
// the tables directly to see what the deletion left. CoursPlaceAvecLiens builds a placed course
// with three rows naming it, and CeQuiNomme lists whichever rows still do, so three entries before
// and none after mark a full deletion. Refusals come back as a list, or as an exception when the
// call asks for one, and both ways are checked to leave the course and its links intact. The last
// test sends the deletion through a generic proxy from a second base that numbers its courses
// differently.
class SuppressionCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  SuppressionCoursBase() { FFacade = FLocale->GetProxyParInterface<IServiceCours>(); }

  // A course of the class on weeks 1 to 30, placed, with a homework-book entry on week 12, a
  // memo and a membership of a course family.
  uint32_t CoursPlaceAvecLiens() {
    const uint32_t numero = Cours({{TypeGenreRessource::Classe, FClasse}});
    EXPECT_TRUE(Table<TXiCours>().Donnees(numero).EstPlace()) << "the fixture places the course";

    // The linked rows are written with the qualified TCustomXi::Creer, which names the base
    // class's member and so runs no creation code the table class may put over it. That is why
    // each row gets its Ident by hand from the shared counter.
    TypeCahierDeTexte entree = Table<TXiCahierDeTexte>().NouvelArticle();
    entree.Ident = ++FIdent;
    entree.NumeroCours = numero;
    // Both bounds are included, so 12 to 12 is the single week 12.
    entree.Domaine.AjouterIntervalle(12, 12);
    FCahier = Table<TXiCahierDeTexte>().TCustomXi::Creer(&entree);

    TypeMemoCours memo = Table<TXiMemoCours>().NouvelArticle();
    memo.Ident = ++FIdent;
    memo.NumeroCours = numero;
    memo.Libelle = "Apporter la calculatrice";
    memo.Domaine.AjouterIntervalle(1, 30);
    FMemo = Table<TXiMemoCours>().TCustomXi::Creer(&memo);

    // A membership takes three rows created in this order: the family, the sub-family that names
    // it, then the relation that names both by the numbers just returned.
    TypeFamille famille = Table<TXiFamille>().NouvelArticle();
    famille.Ident = ++FIdent;
    // The counter in the name keeps the families apart when one test calls this method twice.
    famille.Nom = "OPTIONS " + std::to_string(FIdent);
    famille.GenresFamille.Inclure(FAM_Cours);
    const uint32_t numeroFamille = Table<TXiFamille>().TCustomXi::Creer(&famille);
    TypeSousFamille sousFamille = Table<TXiSousFamille>().NouvelArticle();
    sousFamille.Ident = ++FIdent;
    sousFamille.Nom = "LATIN";
    sousFamille.NumeroFamille = numeroFamille;
    const uint32_t numeroSousFamille = Table<TXiSousFamille>().TCustomXi::Creer(&sousFamille);
    TypeRelationFamille relation = Table<TXiRelationFamille>().NouvelArticle();
    relation.Ident = ++FIdent;
    relation.NumeroElement = numero;
    relation.NumeroFamille = numeroFamille;
    relation.NumeroSousFamille = numeroSousFamille;
    // NumeroElement is a bare number, so this kind is what says that it belongs to a course.
    // CeQuiNomme tests both fields for the same reason.
    relation.GenreFamilleElement = FAM_Cours;
    // Like FCahier and FMemo, this field keeps just the latest call's row. After two calls the
    // three fields describe the second course, and the first can be checked only through
    // CeQuiNomme.
    FRelationFamille = Table<TXiRelationFamille>().TCustomXi::Creer(&relation);
    return numero;
  }

  // What still names the course outside its own row.
  std::vector<std::string> CeQuiNomme(uint32_t ACours) {
    // Each table is scanned in full, and a row is read only once ArticleExiste confirms its
    // number. The result holds text such as "memo 4" so that a failed comparison shows which row
    // was left.
    std::vector<std::string> restes;
    auto& cahiers = Table<TXiCahierDeTexte>();
    for (uint32_t numero : cahiers.ListeNumeros())
      if (cahiers.ArticleExiste(numero) && cahiers.Donnees(numero).NumeroCours == ACours)
        restes.push_back("cahier " + std::to_string(numero));
    auto& memos = Table<TXiMemoCours>();
    for (uint32_t numero : memos.ListeNumeros())
      if (memos.ArticleExiste(numero) && memos.Donnees(numero).NumeroCours == ACours)
        restes.push_back("memo " + std::to_string(numero));
    auto& familles = Table<TXiRelationFamille>();
    for (uint32_t numero : familles.ListeNumeros())
      if (familles.ArticleExiste(numero) && familles.Donnees(numero).NumeroElement == ACours &&
          familles.Donnees(numero).GenreFamilleElement == FAM_Cours)
        restes.push_back("famille " + std::to_string(numero));
    return restes;
  }

  // Counts the rows that exist, not the numbers listed. A history course added by a deletion would
  // raise the count even if the original course stayed.
  size_t LignesCours() {
    auto& cours = Table<TXiCours>();
    size_t lignes = 0;
    for (uint32_t numero : cours.ListeNumeros()) lignes += cours.ArticleExiste(numero) ? 1 : 0;
    return lignes;
  }

  static TypeDateEffet Annuel() {
    TypeDateEffet annuel;
    annuel.InitAnnuel(true);
    return annuel;
  }

  TRef<IServiceCours> FFacade;
  uint32_t FCahier = 0;
  uint32_t FMemo = 0;
  uint32_t FRelationFamille = 0;
};

TEST_F(SuppressionCoursBase, APlacedCourseLeavesNothingNamingItAndItsEntryDetached) {
  const uint32_t cours = CoursPlaceAvecLiens();
  ASSERT_EQ(CeQuiNomme(cours).size(), 3u);

  // An empty list of refusals means that the course was accepted for deletion. The last argument,
  // empty here, is where cRaiseSiErreur goes when a refusal must raise.
  EXPECT_TRUE(FFacade->Supprimer(Annuel(), std::vector<uint32_t>{cours}, {}).empty());

  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_EQ(CeQuiNomme(cours), std::vector<std::string>{});
  // The entry outlives its course, detached so that it can be attached again.
  auto& cahiers = Table<TXiCahierDeTexte>();
  ASSERT_TRUE(cahiers.ArticleExiste(FCahier));
  // The zero is what makes CeQuiNomme skip this entry although its row still exists. The memo and
  // the membership drop out because their rows are gone.
  EXPECT_EQ(cahiers.Donnees(FCahier).NumeroCours, 0u);
  EXPECT_NE(cahiers.Donnees(FCahier).NumeroDetachementCDT, 0u);
  EXPECT_FALSE(Table<TXiMemoCours>().ArticleExiste(FMemo));
  EXPECT_FALSE(Table<TXiRelationFamille>().ArticleExiste(FRelationFamille));
}

TEST_F(SuppressionCoursBase, APlacedCourseDeletedFromADateKeepsItsPastAsAHistoryCourse) {
  const uint32_t cours = CoursPlaceAvecLiens();
  // 3 November is 63 days after 1 September, which is nine full weeks. Weeks 1 to 9 are therefore
  // the past to keep, and week 10 is the first one to go.
  TypeDateEffet depuis;
  // Week 10 of the year that starts on 1 September 2025.
  depuis.InitApres(EncoderDate(2025, 11, 3), false);

  EXPECT_TRUE(FFacade->Supprimer(depuis, std::vector<uint32_t>{cours}, {}).empty());

  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_EQ(CeQuiNomme(cours), std::vector<std::string>{});
  auto& tableCours = Table<TXiCours>();
  // The kept past is a new row whose number the call does not return, so it is searched for by its
  // status.
  std::vector<uint32_t> historiques;
  for (uint32_t numero : tableCours.ListeNumeros())
    if (tableCours.ArticleExiste(numero) &&
        tableCours.Donnees(numero).StatutCours == EnseignementHistorique)
      historiques.push_back(numero);
  ASSERT_EQ(historiques.size(), 1u) << "the weeks before the date are kept";
  const TypeCours& historique = tableCours.Donnees(historiques.front());
  // The history course stands at the same place, 12, that the locked course still has after its
  // refusal below.
  EXPECT_EQ(historique.Place, 12u);
  EXPECT_TRUE(historique.DomainePotentiel.Contient(1));
  // With week 1 present and week 10 absent, the cut falls between the two.
  EXPECT_FALSE(historique.DomainePotentiel.Contient(10));
}

TEST_F(SuppressionCoursBase, ALockedCourseIsRefusedAndKeepsEverything) {
  const uint32_t cours = CoursPlaceAvecLiens();
  auto& tableCours = Table<TXiCours>();
  TypeCours verrouille = tableCours.Donnees(cours);
  // This state alone locks the course; its place and its links stay as the fixture made them.
  verrouille.Etat = Impose;
  tableCours.Modifier(cours, verrouille);
  // Counted just before the call, so that any row the refused deletion added would show.
  const size_t lignesCours = LignesCours();

  const TypeRefusMultiple refus = FFacade->Supprimer(Annuel(), std::vector<uint32_t>{cours}, {});

  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_VERROUILLE);
  // The refusal gives positions in the list that was sent, not course numbers: the only course
  // sent is at index 0.
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  ASSERT_TRUE(tableCours.ArticleExiste(cours));
  EXPECT_EQ(tableCours.Donnees(cours).Etat, Impose);
  EXPECT_EQ(tableCours.Donnees(cours).Place, 12u);
  EXPECT_EQ(LignesCours(), lignesCours) << "no history course";
  EXPECT_EQ(CeQuiNomme(cours).size(), 3u);
  EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(FCahier).NumeroDetachementCDT, 0u);
}

// The free course comes first in the list, so a deletion that worked through the list and kept
// what it had done before raising would be seen here. With the option set, the refusal arrives as
// EEtapeRefusee instead of a returned list.
TEST_F(SuppressionCoursBase, ARaisingDeletionUndoesTheFreeCoursesWithTheirLinks) {
  const uint32_t libre = CoursPlaceAvecLiens();
  const uint32_t verrouille = CoursPlaceAvecLiens();
  auto& tableCours = Table<TXiCours>();
  TypeCours ligne = tableCours.Donnees(verrouille);
  ligne.Etat = Impose;
  tableCours.Modifier(verrouille, ligne);

  EXPECT_THROW(
      FFacade->Supprimer(Annuel(), std::vector<uint32_t>{libre, verrouille}, {cRaiseSiErreur}),
      EEtapeRefusee);

  ASSERT_TRUE(tableCours.ArticleExiste(libre));
  EXPECT_TRUE(tableCours.Donnees(libre).EstPlace());
  EXPECT_EQ(CeQuiNomme(libre).size(), 3u);
}

// A peer whose copy numbers the courses otherwise names them by their rows: the server deletes
// the course of that Ident, not the one its own numbering gives the number.
TEST_F(SuppressionCoursBase, APeerNumberingCoursesOtherwiseDeletesTheCourseOfItsIdent) {
  const uint32_t premier = Cours({{TypeGenreRessource::Classe, FClasse}});
  const uint32_t second = Cours({{TypeGenreRessource::Classe, FClasse}});
  auto& cours = Table<TXiCours>();
  // A second, separate base plays the peer, with its own course table and its own numbering.
  essai::TBaseServeurEssai pair;
  auto& coursDuPair = TableDeBase<TXiCours>(*pair.FBase);
  // The peer holds the same rows in the other order.
  uint32_t premierChezLePair = 0;
  // Creating the rows in reverse order is what makes the numbers differ. If the server has premier
  // as 1 and second as 2, the peer has second as 1 and premier as 2, and its 2 sent untranslated
  // would delete the wrong course.
  for (const uint32_t numero : {second, premier}) {
    TypeCours copie = coursDuPair.NouvelArticle();
    // The Ident is the one field copied, since it is what identifies the same row on both sides.
    copie.Ident = cours.Donnees(numero).Ident;
    const uint32_t chezLePair = coursDuPair.TCustomXi::Creer(&copie);
    if (numero == premier) premierChezLePair = chezLePair;
  }
  // The peer's number must also be a live course here, otherwise a call that skipped the
  // translation would find nothing to delete instead of the wrong row.
  ASSERT_TRUE(cours.ArticleExiste(premierChezLePair));
  ASSERT_NE(premierChezLePair, premier) << "the two copies number the rows apart";

  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      TProxyGeneriqueServiceInvocable::De<IServiceCoursDirect>(false, 10);
  // Tells the proxy which parameters are article numbers and ties "Cours" to the peer's table.
  // This has to be in place before the call, as the number passed below has meaning only in that
  // table.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceCoursDirect(),
                          *pair.FImage, {{"Cours", &coursDuPair}});
  proxy->SetInvocateur(calvane::Creer<TInvocateurLocal>(*FLocale, 10));
  const TRef<IServiceCoursDirect> distant =
      Interroger<IServiceCoursDirect>(TRef<IInterface>(proxy.get()));
  // The interface is used through this pointer just below, so a failed query must stop the test
  // here.
  ASSERT_TRUE(distant);

  EXPECT_TRUE(distant->Supprimer(Annuel(), {premierChezLePair}, {}).empty());

  EXPECT_FALSE(cours.ArticleExiste(premier));
  EXPECT_TRUE(cours.ArticleExiste(second));
}

}  // namespace
}  // namespace calvane
