/*
 * Checks the links between exams and meta-subjects from two sides: the manager that creates the
 * predefined ones, and the storage of a single row. Both tests build a version 24 image and give
 * it one exam and two meta-subjects before touching the link table. The first compares the created
 * links with the definition grid and loads again to catch duplicates. The second builds a row by
 * hand from the idents of those articles, reads it, then looks for the same bytes in the written
 * block.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/UtilitaireMrv_DefinitionBrevet.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Only the link table is registered, so the articles it refers to are created in memory by
// RemplirExamenEtMatieres instead of being read from blocks.
TBaseEtImage ImageEpreuves(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONEXAMENSCOLAIREMETAMATIERE")});
}

// The general series and the French and mathematics meta-subjects, by their
// predefined origins.
struct TExamenEtMatieres {
  uint32_t Examen = 0;
  uint32_t Francais = 0;
  uint32_t Mathematiques = 0;
};

TExamenEtMatieres RemplirExamenEtMatieres(TBaseEtImage& AImage) {
  TExamenEtMatieres resultat;
  auto& examens = AImage.Base->Table<TXiExamenScolaire>();
  TypeExamenScolaire examen = examens.NouvelArticle();
  examen.OrigineCreation = OCES_Pre_SerieGenerale;
  resultat.Examen = examens.Creer(examen);
  auto& metaMatieres = AImage.Base->Table<TXiMetaMatiere>();
  const auto metaMatiere = [&](TypeEnumereMetaMatiereBrevet AMatiere, const char* ALibelle) {
    TypeMetaMatiere article = metaMatieres.NouvelArticle();
    // The origin comes from the utility class that also fills the grid, so the rows and the
    // expected papers rest on the same definitions.
    article.OrigineCreation = static_cast<TypeOrigineCreationMetaMatiere>(
        TUtilitaireDefinitionBrevet::OrigineMetaMatiere(AMatiere));
    article.Libelle = ALibelle;
    return metaMatieres.Creer(article);
  };
  // The argument is the subject enumerator; the field of the same name receives a row number.
  resultat.Francais = metaMatiere(Francais, "FRANCAIS");
  resultat.Mathematiques = metaMatiere(Mathematiques, "MATHEMATIQUES");
  return resultat;
}

TEST(EpreuvesExamensStockees, EpreuvesDuBrevetAssureesUneFois) {
  TBaseEtImage image = ImageEpreuves({24, 0, 0, 0});
  const TExamenEtMatieres references = RemplirExamenEtMatieres(image);
  ASSERT_NE(references.Examen, 0u);
  ASSERT_NE(references.Francais, 0u);
  ASSERT_NE(references.Mathematiques, 0u);
  TypeTableauEpreuveBrevet grille;
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(grille);
  const TypeDonneesEpreuve& francais = grille[Francais][OCES_Pre_SerieGenerale];
  // An empty code would mean no paper is defined here, and the comparisons below would then prove
  // little.
  ASSERT_FALSE(francais.Code.empty());

  auto& liens = image.Base->Table<TXiRelationExamenScolaireMetaMatiere>();
  TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere gestionnaire(
      liens, image.Base->Table<TXiExamenScolaire>(), image.Base->Table<TXiMetaMatiere>());
  // With true, creation is forbidden and the table stays empty; the next call, with false, creates
  // the links.
  gestionnaire.InitialiserArticlesObligatoires(true);
  EXPECT_EQ(liens.NombreArticles(), 0u);
  gestionnaire.InitialiserArticlesObligatoires(false);
  ASSERT_EQ(liens.NombreArticles(), 2u);
  bool francaisTrouve = false;
  for (const uint32_t numero : liens.ListeNumeros()) {
    const TypeRelationExamenScolaireMetaMatiere& lien = liens.Donnees(numero);
    EXPECT_EQ(lien.NumeroExamenScolaire, references.Examen);
    if (lien.NumeroMetaMatiere != references.Francais) continue;
    francaisTrouve = true;
    EXPECT_EQ(lien.CodeEpreuve, francais.Code);
    EXPECT_EQ(lien.Ordre, francais.Ordre);
    EXPECT_EQ(lien.Coefficient, francais.Coefficient);
    // Either grid flag makes the link optional: false and true give true, and only two false
    // values give false.
    EXPECT_EQ(lien.Facultatif, francais.Facultatif || francais.DansSocle);
    EXPECT_EQ(lien.NonCalculee, francais.NonCalculee);
  }
  // Without this flag, the loop would pass even if no link named French.
  EXPECT_TRUE(francaisTrouve);
  // A second load adds nothing.
  gestionnaire.InitialiserArticlesObligatoires(false);
  EXPECT_EQ(liens.NombreArticles(), 2u);
}

TEST(EpreuvesExamensStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageEpreuves({24, 0, 0, 0});
  const TExamenEtMatieres references = RemplirExamenEtMatieres(image);
  const uint32_t identExamen =
      image.Base->Table<TXiExamenScolaire>().Donnees(references.Examen).Ident;
  const uint32_t identMatiere =
      image.Base->Table<TXiMetaMatiere>().Donnees(references.Mathematiques).Ident;
  // The row names its references by ident, not by number. The coefficient is stored low byte
  // first: 0x00 then 0x02 gives 0x0200, or 512.
  const Octets ligne = Entier(0x71) + Entier(static_cast<int32_t>(identExamen)) +
                       Entier(static_cast<int32_t>(identMatiere)) + Entier(3) + Chaine("102") +
                       Octets{0x00, 0x02} + Octets{1} + Octets{0};
  const Octets bloc = Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONEXAMENSCOLAIREMETAMATIERE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const TypeRelationExamenScolaireMetaMatiere& lu =
      image.Base->Table<TXiRelationExamenScolaireMetaMatiere>().Donnees(1);
  EXPECT_EQ(lu.NumeroMetaMatiere, references.Mathematiques);
  EXPECT_EQ(lu.Coefficient, 0x0200u);
  EXPECT_TRUE(lu.Facultatif);
  // The diploma tests may join it once read: the row is written back as read.
  const std::string ecrit = image.EcrireBloc("RELATIONEXAMENSCOLAIREMETAMATIERE");
  // The search covers the row's bytes alone, not the block's header.
  EXPECT_NE(ecrit.find(std::string(Vue(ligne))), std::string::npos);
}

}  // namespace
}  // namespace calvane
