// The memos and homework-book entries of a course on a base the server makes: a course split on
// weeks and merged back keeps the memos of both pieces; a history copy takes those of the weeks it
// keeps and gives them back to the course when it is deleted.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/ServiceMrv_CoursHistorique.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/interfaces/cours/ServiceMemoCours.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

// Both ends are included: SemainesDe(5, 5) is one week and SemainesDe(1, 20) is twenty.
TypeDomaine SemainesDe(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

class MemosCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  MemosCoursBase() { FToutesDates.InitAnnuel(true); }
  TypeDateEffet FToutesDates;
  // The memos of the course, by label.
  std::map<std::string, TypeDomaine> Memos(uint32_t ACours) {
    std::map<std::string, TypeDomaine> memos;
    auto& table = Table<TXiMemoCours>();
    for (const uint32_t memo : table.MemosDeCours(ACours))
      memos[table.Donnees(memo).Libelle] = table.Donnees(memo).Domaine;
    return memos;
  }
  // Gives the teacher a fresh Ident and a constraints row of its own. A test that needs several
  // teachers must pass different names.
  uint32_t NouveauProfesseur(const std::string& ANom = "DURAND") {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = ANom;
    professeur.NumeroContraintes = Ligne<TXiContraintesProfesseur>();
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // A homework-book entry of the course on the weeks.
  uint32_t Entree(uint32_t ACours, const TypeDomaine& ASemaines) {
    TypeCahierDeTexte entree = Table<TXiCahierDeTexte>().NouvelArticle();
    entree.NumeroCours = ACours;
    entree.Domaine = ASemaines;
    return Table<TXiCahierDeTexte>().Creer(entree);
  }
  // The one history course of ACours; 0 when none.
  uint32_t Historique(uint32_t ACours) {
    auto& liens = Table<TXiRelationCoursSubstitut>();
    for (const uint32_t lien : liens.RelationsDeCoursNormal(ACours)) {
      const uint32_t substitut = liens.Donnees(lien).NumeroCoursSubstitut;
      if (Table<TXiCours>().ArticleExiste(substitut) &&
          Table<TXiCours>().Donnees(substitut).StatutCours == EnseignementHistorique)
        return substitut;
    }
    return 0;
  }
};

TEST_F(MemosCoursBase, ASplitCourseMergedBackKeepsTheMemosOfBothPieces) {
  const uint32_t cours = Cours({{Classe, FClasse}});
  // Only pieces of one identifier whose alternation follows their weeks merge back.
  TypeCours article = Table<TXiCours>().Donnees(cours);
  article.IdentifiantCours = 900;
  article.AlternanceAutomatique = true;
  Table<TXiCours>().Modifier(cours, article);
  const TRef<IServiceCoursDirect> direct = FLocale->GetProxyParInterface<IServiceCoursDirect>();
  const TRef<IServiceMemoCours> memos = FLocale->GetProxyParInterface<IServiceMemoCours>();
  // Holds back the merging of pieces while the course is split; the matching call with -1 releases
  // it. Without the hold, the two pieces could be joined before each has its memo.
  direct->VerrouillerCompactage(1, {}, 0);
  uint32_t piece = 0;
  // The course keeps weeks 1 to 20 and the new piece takes the others, which is why the memos
  // below use week 5 for one and weeks 25 and 26 for the other. An empty result means no refusal.
  ASSERT_TRUE(direct->Fractionner(cours, SemainesDe(1, 20), cModeManuel, piece).Vide());
  ASSERT_NE(piece, 0u);
  memos->Affecter(cours, SemainesDe(5, 5), "Apporter le livre");
  memos->Affecter(piece, SemainesDe(25, 26), "Sortie au musée");
  // Releases the hold and names the course to compact; the merge takes place during this call.
  direct->VerrouillerCompactage(-1, {cours}, 0);

  // The piece must be gone, or the memo checks below would say nothing about a merge.
  ASSERT_FALSE(Table<TXiCours>().ArticleExiste(piece));
  const std::map<std::string, TypeDomaine> attendus = {{"Apporter le livre", SemainesDe(5, 5)},
                                                       {"Sortie au musée", SemainesDe(25, 26)}};
  EXPECT_EQ(Memos(cours), attendus);
  // The memo was moved to the surviving course, not copied: nothing stays under the old number.
  EXPECT_TRUE(Table<TXiMemoCours>().MemosDeCours(piece).empty());
}

TEST_F(MemosCoursBase, ADeletedHistoryCourseGivesItsMemosAndEntriesBack) {
  // A homework book is kept for a course with a teacher.
  const uint32_t cours = Cours({{Classe, FClasse}, {Professeur, NouveauProfesseur()}});
  const TRef<IServiceMemoCours> memos = FLocale->GetProxyParInterface<IServiceMemoCours>();
  memos->Affecter(cours, SemainesDe(3, 4), "Contrôle");
  memos->Affecter(cours, SemainesDe(25, 25), "Sortie");
  const uint32_t cahier = Entree(cours, SemainesDe(3, 3));
  const TRef<IServiceCoursHistorique> historique =
      FLocale->GetProxyParInterface<IServiceCoursHistorique>();

  // Changed from week 20: weeks 1 to 19 are kept by a history course, with their memo and entry.
  historique->Historiser(cours, SemainesDe(20, 30), {});
  const uint32_t copie = Historique(cours);
  ASSERT_NE(copie, 0u);
  // Weeks 3 and 4 fall within the kept weeks 1 to 19, so "Contrôle" goes to the copy; "Sortie", on
  // week 25, stays with the course.
  EXPECT_EQ(Memos(copie), (std::map<std::string, TypeDomaine>{{"Contrôle", SemainesDe(3, 4)}}));
  // The same entry row now names the copy, so the entry has changed course and was not duplicated.
  EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(cahier).NumeroCours, copie);

  historique->SupprimerLesHistorisations(SemainesDe(1, 19));

  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(copie));
  // "Contrôle" comes back with its weeks unchanged and joins "Sortie", which never left.
  EXPECT_EQ(Memos(cours), (std::map<std::string, TypeDomaine>{{"Contrôle", SemainesDe(3, 4)},
                                                              {"Sortie", SemainesDe(25, 25)}}));
  EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(cahier).NumeroCours, cours);
}

TEST_F(MemosCoursBase, AResourceTakenOutOfItsCoursesGivesTheHistoryCoursesMemosBack) {
  const uint32_t professeur = NouveauProfesseur();
  const uint32_t cours = Cours({{Classe, FClasse}, {Professeur, professeur}});
  FLocale->GetProxyParInterface<IServiceMemoCours>()->Affecter(cours, SemainesDe(3, 4), "Contrôle");
  FLocale->GetProxyParInterface<IServiceCoursHistorique>()->Historiser(cours, SemainesDe(20, 30),
                                                                       {});
  const uint32_t copie = Historique(cours);
  ASSERT_NE(copie, 0u);
  // The only memo has gone to the copy. Checking this first proves that the one found at the end
  // was given back and had not simply stayed.
  ASSERT_TRUE(Memos(cours).empty());

  // The teacher's deletion hands over the history courses that go with him.
  RetirerRessourceDeSesCours(*FBase->Services(), *FBase, Professeur, professeur, {}, {}, {copie},
                             {cAussiDomaineCloture}, {});

  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(copie));
  EXPECT_EQ(Memos(cours), (std::map<std::string, TypeDomaine>{{"Contrôle", SemainesDe(3, 4)}}));
  // Relation number 0 means that the course and the teacher are no longer linked.
  EXPECT_EQ(
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(cours, Professeur, professeur),
      0u);
}

TEST_F(MemosCoursBase, WeeksTakenFromACourseTakeItsMemosAndEntriesOfThoseWeeks) {
  const uint32_t cours = Cours({{Classe, FClasse}, {Professeur, NouveauProfesseur()}});
  const TRef<IServiceMemoCours> memos = FLocale->GetProxyParInterface<IServiceMemoCours>();
  memos->Affecter(cours, SemainesDe(3, 4), "Contrôle");
  memos->Affecter(cours, SemainesDe(19, 22), "Projet");
  memos->Affecter(cours, SemainesDe(25, 26), "Sortie");
  const uint32_t retire = Entree(cours, SemainesDe(25, 25));
  const uint32_t garde = Entree(cours, SemainesDe(3, 3));

  // Nothing is added, as the first domain is empty, and weeks 21 to 52 are taken away, which
  // leaves the course on weeks 1 to 20.
  const TypeRefusMultiple refus = FLocale->GetProxyParInterface<IServiceCours>()->ModifierDomaine(
      FToutesDates, std::vector<uint32_t>{cours}, TypeDomaine(), SemainesDe(21, 52), 0,
      cModifDomaineToutesContraintes);

  EXPECT_TRUE(refus.empty());
  EXPECT_EQ(Table<TXiCours>().Donnees(cours).DomainePotentiel, SemainesDe(1, 20));
  // Each memo is cut to the weeks that remain: 3 to 4 is untouched, 19 to 22 becomes 19 to 20, and
  // 25 to 26 has no week left and disappears.
  EXPECT_EQ(Memos(cours), (std::map<std::string, TypeDomaine>{{"Contrôle", SemainesDe(3, 4)},
                                                              {"Projet", SemainesDe(19, 20)}}));
  // Unlike a memo, an entry on a removed week keeps its row and only loses its course, so it can
  // still be read here.
  EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(retire).NumeroCours, 0u);
  EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(garde).NumeroCours, cours);
}

TEST_F(MemosCoursBase, WeeksTakenFromACourseTakeItsSubstitutesOfThoseWeeks) {
  const uint32_t cours = Cours({{Classe, FClasse}});
  auto& liens = Table<TXiRelationCoursSubstitut>();
  // A substitute of the course on one week, linked to it on that week.
  const auto substitut = [&](int32_t ASemaine) {
    const uint32_t numero = Cours({{Classe, FAutreClasse}}, EnseignementRemplacement);
    TypeCours article = Table<TXiCours>().Donnees(numero);
    article.DomainePotentiel = SemainesDe(ASemaine, ASemaine);
    article.DomaineCours = article.DomainePotentiel;
    Table<TXiCours>().Modifier(numero, article);
    liens.Creer(TypeRelationCoursSubstitut{0, cours, numero, article.DomainePotentiel});
    return numero;
  };
  const uint32_t garde = substitut(5);
  const uint32_t retire = substitut(25);

  const TypeRefusMultiple refus = FLocale->GetProxyParInterface<IServiceCours>()->ModifierDomaine(
      FToutesDates, std::vector<uint32_t>{cours}, TypeDomaine(), SemainesDe(21, 52), 0,
      cModifDomaineToutesContraintes);

  EXPECT_TRUE(refus.empty());
  std::vector<uint32_t> substituts;
  for (const uint32_t lien : liens.RelationsDeCoursNormal(cours))
    substituts.push_back(liens.Donnees(lien).NumeroCoursSubstitut);
  // Weeks 21 to 52 go, so the link of week 25 goes with them and the one of week 5 stays.
  EXPECT_EQ(substituts, std::vector<uint32_t>{garde});
  // Both endings are accepted: the substitute is deleted, or it stays without any week. The
  // existence test comes first so that a missing row is not read.
  EXPECT_TRUE(!Table<TXiCours>().ArticleExiste(retire) ||
              Table<TXiCours>().Donnees(retire).DomaineCours.EstVide());
}

TEST_F(MemosCoursBase, ACoursesOnlyTeacherReplacedLeavesItsHomeworkBookBehind) {
  // Alone, the teacher takes the entries with him; beside a second teacher they stay.
  for (const bool coEnseigne : {false, true}) {
    // Teachers' names are unique.
    const std::string suffixe = coEnseigne ? "2" : "1";
    const uint32_t remplace = NouveauProfesseur("MARTIN" + suffixe);
    const uint32_t remplacant = NouveauProfesseur("PETIT" + suffixe);
    // Each course of a class of its own: both are at the same place.
    const uint32_t cours = coEnseigne ? Cours({{Classe, FAutreClasse},
                                               {Professeur, remplace},
                                               {Professeur, NouveauProfesseur("BERNARD")}})
                                      : Cours({{Classe, FClasse}, {Professeur, remplace}});
    const uint32_t entree = Entree(cours, SemainesDe(3, 3));

    const TypeRefusMultiple refus =
        FLocale->GetProxyParInterface<IServiceCours>()->ModifierRessources(
            FToutesDates, std::vector<uint32_t>{cours}, Professeur, std::vector<uint32_t>{remplace},
            std::vector<uint32_t>{remplacant}, TypeDomaine::Plein(), {});

    ASSERT_NE(remplacant, 0u);
    // The message prints the first refusal code and tests for an empty list first, because it must
    // not index into one.
    EXPECT_TRUE(refus.empty()) << coEnseigne << " " << (refus.empty() ? 0 : refus[0].CodeRefus);
    // With no other teacher the entry is detached and its course number becomes 0, even though a
    // replacement has arrived; with BERNARD present it keeps its course.
    EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(entree).NumeroCours, coEnseigne ? cours : 0u)
        << coEnseigne;
  }
}

}  // namespace
}  // namespace calvane
