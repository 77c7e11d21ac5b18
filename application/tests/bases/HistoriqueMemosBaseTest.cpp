// A course's past kept by a history course on a base the server makes: the memos and the
// homework-book entries of the kept weeks go with the history course, and come back to the
// course when the history course is deleted.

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
#include "services/cours/ServiceMrv_CoursHistorique.h"
#include "storage/tables/cours/ServiceMemoCours.h"

namespace calvane {
namespace {

TypeDomaine SemainesDe(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

class HistoriqueMemosBase : public essai::TSuppressionRessourcesBase {
 protected:
  std::map<std::string, TypeDomaine> Memos(uint32_t ACours) {
    std::map<std::string, TypeDomaine> memos;
    auto& table = Table<TXiMemoCours>();
    for (const uint32_t memo : table.MemosDeCours(ACours))
      memos[table.Donnees(memo).Libelle] = table.Donnees(memo).Domaine;
    return memos;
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

TEST_F(HistoriqueMemosBase, ADeletedHistoryCourseGivesItsMemosAndEntriesBack) {
  // A homework book is kept for a course with a teacher.
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = ++FIdent;
  professeur.Nom = "DURAND";
  professeur.NumeroContraintes = Ligne<TXiContraintesProfesseur>();
  const uint32_t cours = Cours(
      {{Classe, FClasse}, {Professeur, Table<TXiProfesseur>().TCustomXi::Creer(&professeur)}});
  const TRef<IServiceMemoCours> memos = FLocale->GetProxyParInterface<IServiceMemoCours>();
  memos->Affecter(cours, SemainesDe(3, 4), "Contrôle");
  memos->Affecter(cours, SemainesDe(25, 25), "Sortie");
  TypeCahierDeTexte entree = Table<TXiCahierDeTexte>().NouvelArticle();
  entree.NumeroCours = cours;
  entree.Domaine = SemainesDe(3, 3);
  const uint32_t cahier = Table<TXiCahierDeTexte>().Creer(entree);
  const TRef<IServiceCoursHistorique> historique =
      FLocale->GetProxyParInterface<IServiceCoursHistorique>();

  // Changed from week 20: weeks 1 to 19 are kept by a history course, with their memo and entry.
  historique->Historiser(cours, SemainesDe(20, 30), {});
  const uint32_t copie = Historique(cours);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Memos(copie), (std::map<std::string, TypeDomaine>{{"Contrôle", SemainesDe(3, 4)}}));
  EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(cahier).NumeroCours, copie);

  historique->SupprimerLesHistorisations(SemainesDe(1, 19));

  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(copie));
  EXPECT_EQ(Memos(cours), (std::map<std::string, TypeDomaine>{{"Contrôle", SemainesDe(3, 4)},
                                                              {"Sortie", SemainesDe(25, 25)}}));
  EXPECT_EQ(Table<TXiCahierDeTexte>().Donnees(cahier).NumeroCours, cours);
}

}  // namespace
}  // namespace calvane
