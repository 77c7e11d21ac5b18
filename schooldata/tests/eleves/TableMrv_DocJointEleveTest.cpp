/*
 * Checks how a pupil document finds and verifies its owner, whose table depends on the owner kind.
 * The first test compares the kind-to-table association of a new school base with the base's own
 * tables. The second creates a pupil and an internship supervisor, then tries documents with valid
 * and invalid numbers. It follows the effects of each attempt: the exception, the reference to the
 * owner and the number of rows kept.
 */
#include <gtest/gtest.h>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

// The owner kinds of a pupil document designate their tables in a school
// base; the administration has none.
TEST(DocJointEleveEnMemoire, GenresDesignentLeursTables) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  // The association is looked up by enumeration type as well as by value, so the type's descriptor
  // goes with each kind.
  const TInfoType* type = &InfoType<TypeGenreProprietaireDocJointEleve>();
  const struct {
    TypeGenreProprietaireDocJointEleve Genre;
    TXiClientServeur_* Attendue;
  } cas[] = {{GPDJE_Administratif, nullptr},
             {GPDJE_Professeur, &TableDeBase<TXiProfesseur>(*base)},
             {GPDJE_Personnel, &TableDeBase<TXiPersonnel>(*base)},
             {GPDJE_Responsable, &TableDeBase<TXiResponsable>(*base)},
             {GPDJE_MaitreDeStage, &TableDeBase<TXiMaitreDeStage>(*base)}};
  // The addresses are compared: the association must give the very table object of this base, or
  // null for the administration.
  for (const auto& un : cas)
    EXPECT_EQ(base->AssocParGenre().Table(type, un.Genre), un.Attendue) << int(un.Genre);
}

// A document needs its pupil and, but for the administration, an owner that
// exists in the table of its kind; the owner is then referenced.
TEST(DocJointEleveEnMemoire, ProprietaireVerifieSelonGenre) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  auto& eleves = TableDeBase<TXiEleve>(*base);
  TypeEleve eleve;
  eleve.Nom = "Martin";
  // The qualified name calls the base class's Creer, which takes a pointer to the row. A row with
  // just a name is enough here.
  const uint32_t numeroEleve = eleves.TCustomXi::Creer(&eleve);
  ASSERT_NE(numeroEleve, 0u);
  auto& maitres = TableDeBase<TXiMaitreDeStage>(*base);
  TypeMaitreDeStage maitre;
  maitre.Nom = "Durand";
  const uint32_t numeroMaitre = maitres.TCustomXi::Creer(&maitre);
  ASSERT_NE(numeroMaitre, 0u);
  auto& documents = TableDeBase<TXiDocJointEleve>(*base);

  TypeDocJointEleve administratif = documents.NouvelArticle();
  administratif.NumeroEleve = numeroEleve;
  EXPECT_NE(documents.Creer(administratif), 0u);

  TypeDocJointEleve absent = documents.NouvelArticle();
  absent.NumeroEleve = numeroEleve;
  absent.GenreProprietaire = GPDJE_MaitreDeStage;
  // Only one supervisor exists, so a number five higher designates nobody.
  absent.NumeroProprietaire = numeroMaitre + 5;
  EXPECT_THROW(documents.Creer(absent), EExceptionReferencementInvalide);

  // The pupil number stays as NouvelArticle leaves it, and the document is refused.
  TypeDocJointEleve sansEleve = documents.NouvelArticle();
  EXPECT_THROW(documents.Creer(sansEleve), EExceptionReferencementInvalide);

  // The refused document named another number, so nothing refers to this supervisor yet.
  EXPECT_FALSE(maitres.EstReference(numeroMaitre));
  TypeDocJointEleve parMaitre = absent;
  parMaitre.NumeroProprietaire = numeroMaitre;
  parMaitre.LienExterne.LibellePublie = "Convention";  // one label per document of a pupil
  EXPECT_NE(documents.Creer(parMaitre), 0u);
  EXPECT_TRUE(maitres.EstReference(numeroMaitre));
  // Only the administrative document and the supervisor's were kept; the two refused ones left no
  // row.
  EXPECT_EQ(documents.NombreArticles(), 2u);
}

}  // namespace
}  // namespace calvane
