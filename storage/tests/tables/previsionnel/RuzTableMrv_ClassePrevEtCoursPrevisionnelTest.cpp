/*
 * Checks how forecast classes and courses are stored: which bases have the two tables and with
 * which reader, the exact bytes of a row, and when a level is required or filled in. The readers
 * for bases before 24 complete missing levels and record those calls in the journal of their
 * Services(), which the tests compare. Tests whose rows refer to other articles first build a
 * TPrevisionnelEssai on the image, because stored Idents are resolved against its levels, services
 * and alignment. The last two tests leave blocks aside and check the creation of the empty class
 * and the merging of compositions.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_ClassePrev.h"
#include "storage/tables/previsionnel/RuzTableMrv_CoursPrevisionnel.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImagePrevisionnel(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("CLASSEPREV"), InstanciateurTableMrv("COURSPREVISIONNEL")});
}

// AncienLecteur counts only for a table that is present; in Calvane11 and Morvex19, which have
// neither table, its value is not looked at.
struct TCasTablesPrevisionnel {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Classes;
  bool Cours;
  bool AncienLecteur;
};

class TablesPrevisionnelSelonBase : public testing::TestWithParam<TCasTablesPrevisionnel> {};

TEST_P(TablesPrevisionnelSelonBase, PresenceEtLecteur) {
  const TCasTablesPrevisionnel& cas = GetParam();
  TBaseEtImage image = ImagePrevisionnel(cas.Version, cas.Produit);
  TCustomRuzDonnee* classes = image.Ruz->GetRuzDonneeParNom("CLASSEPREV");
  TCustomRuzDonnee* cours = image.Ruz->GetRuzDonneeParNom("COURSPREVISIONNEL");
  EXPECT_EQ(classes != nullptr, cas.Classes);
  EXPECT_EQ(cours != nullptr, cas.Cours);
  // The cast tells the readers apart: for a table that exists, null means that it is not the
  // reader for bases before 24.
  if (classes) {
    EXPECT_EQ(dynamic_cast<TRuzClassePrevAvant2400*>(classes) != nullptr, cas.AncienLecteur);
  }
  if (cours) {
    EXPECT_EQ(dynamic_cast<TRuzCoursPrevisionnelAvant2400*>(cours) != nullptr, cas.AncienLecteur);
  }
}

// The two tables do not arrive together everywhere: Calvane12 has classes but no courses yet.
// Calvane23_5 and Calvane24 stand on either side of the change of reader, with both tables
// present.
INSTANTIATE_TEST_SUITE_P(
    Cas, TablesPrevisionnelSelonBase,
    testing::Values(
        TCasTablesPrevisionnel{"Zav5", PQS_ZAV, {5, 0, 0, 0}, true, true, true},
        TCasTablesPrevisionnel{"Calvane11", PQS_CALVANE, {11, 0, 0, 0}, false, false, true},
        TCasTablesPrevisionnel{"Calvane12", PQS_CALVANE, {12, 0, 0, 0}, true, false, true},
        TCasTablesPrevisionnel{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, false, false, true},
        TCasTablesPrevisionnel{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true, true, true},
        TCasTablesPrevisionnel{"Calvane23_5", PQS_CALVANE, {23, 5, 0, 0}, true, true, true},
        TCasTablesPrevisionnel{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, true, true, false}),
    [](const testing::TestParamInfo<TCasTablesPrevisionnel>& AInfo) { return AInfo.param.Nom; });

// Two levels (Idents 11, 12), forecast classes 2A and 2B of level 11 and 2C
// of level 12, one subject, one alignment (Ident 41) and one service per class
// (Idents 51, 52, 53), 2A and 2B's in the alignment.
struct TPrevisionnelEssai {
  // These are article numbers, as used in memory; the stored rows use the Idents instead. Niveau2,
  // for instance, is the number of the level whose Ident is 12.
  uint32_t Niveau1 = 0, Niveau2 = 0;
  uint32_t Classe2A = 0, Classe2B = 0, Classe2C = 0;
  uint32_t Alignement = 0, AlignementMatiere = 0;
  uint32_t Service2A = 0, Service2B = 0, Service2C = 0;
  // Kept by reference, so the image must outlive this object. It is bound before the constructor's
  // body runs, which matters because Niveau and Service reach the base through it.
  TBaseEtImage& Image;

  // The order follows the references: each article stores the numbers of articles made before it,
  // so levels precede classes, and the subject precedes the alignment, its participation and the
  // services.
  explicit TPrevisionnelEssai(TBaseEtImage& AImage) : Image(AImage) {
    auto& base = *AImage.Base;
    Niveau1 = Niveau(11, "Seconde");
    Niveau2 = Niveau(12, "Première");
    auto& classes = base.Table<TXiClassePrev>();
    Classe2A = CreerAvecIdent(classes, TypeClassePrev{21, "2A", Niveau1});
    Classe2B = CreerAvecIdent(classes, TypeClassePrev{22, "2B", Niveau1});
    Classe2C = CreerAvecIdent(classes, TypeClassePrev{23, "2C", Niveau2});
    TypeMatiere matiere = base.Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = 31;
    matiere.Libelle = matiere.Code = "MATHS";
    const uint32_t maths = CreerAvecIdent(base.Table<TXiMatiere>(), matiere);
    Alignement = CreerAvecIdent(base.Table<TXiAlignementPrevisionnel>(),
                                TypeAlignementPrevisionnel{41, maths, 0});
    // Services refer to this participation, not to the alignment itself. The way from alignment 41
    // to its classes therefore runs through participation 42 and services 51 and 52 to 2A and 2B.
    AlignementMatiere = CreerAvecIdent(base.Table<TXiAlignementMatierePrevisionnel>(),
                                       TypeAlignementMatierePrevisionnel{42, maths, Alignement});
    Service2A = Service(51, Classe2A, maths, AlignementMatiere);
    Service2B = Service(52, Classe2B, maths, AlignementMatiere);
    // Participation 0 keeps 2C out of the alignment, so its level, Niveau2, can only be reached
    // through its service.
    Service2C = Service(53, Classe2C, maths, 0);
  }
  uint32_t Niveau(uint32_t AIdent, const char* ALibelle) {
    auto& niveaux = Image.Base->Table<TXiNiveau>();
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Ident = AIdent;
    niveau.Libelle = ALibelle;
    return CreerAvecIdent(niveaux, niveau);
  }
  uint32_t Service(uint32_t AIdent, uint32_t AClasse, uint32_t AMatiere, uint32_t AAlignement) {
    auto& services = Image.Base->Table<TXiServicePrevisionnel>();
    TypeServicePrevisionnel service = services.NouvelArticle();
    service.Ident = AIdent;
    service.NumeroClassePrev = AClasse;
    service.NumeroMatiere = AMatiere;
    service.NumeroAlignementMatiere = AAlignement;
    return CreerAvecIdent(services, service);
  }
  // Rows keep the Ident given, as rows read from a base do.
  template <class X, class T>
  static uint32_t CreerAvecIdent(X& ATable, const T& AArticle) {
    return ATable.TCustomXi::Creer(&AArticle);
  }
};

// The stored form of a duration is the eight bytes of the double as they lie in memory; memcpy
// copies them without any conversion.
Octets DureeCoursPrevStockee(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

TEST(CoursPrevisionnelsStockes, LigneOctetParOctetEtRelue) {
  TBaseEtImage image = ImagePrevisionnel({24, 0, 0, 0});
  const TPrevisionnelEssai previsionnel(image);
  auto* table =
      dynamic_cast<TRuzCoursPrevisionnel*>(image.Ruz->GetRuzDonneeParNom("COURSPREVISIONNEL"));
  ASSERT_NE(table, nullptr);
  TypeCoursPrevisionnel article;
  // This article is never added to the table, so Ident 7 is still free when the block containing
  // it is read further down.
  article.Ident = 7;
  article.NumeroNiveau = previsionnel.Niveau2;
  article.NumeroServicePrev = previsionnel.Service2C;
  // Each composition gives the number of courses, the duration, then Quinzaine and Dedoublement.
  // The flags are set crosswise so that swapping them would show, and 0.0625 and 0.125 are exact
  // in binary, so they can be compared without a tolerance.
  article.ListeCompositions.FItems = {{2, TypeDuree(0.0625), false, true},
                                      {1, TypeDuree(0.125), true, false}};
  TypeRuzCoursPrevisionnel ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzCoursPrevisionnel>().Ecrire(formateur, &ruz);
  // Ident 7, level Ident 12, service Ident 53, no alignment, then the count of two compositions.
  // Each composition takes a four-byte count, eight bytes of duration and one byte for each flag.
  const Octets attendu = Entier(7) + Entier(12) + Entier(53) + Entier(0) + Entier(2) + Entier(2) +
                         DureeCoursPrevStockee(0.0625) + Octets{0, 1} + Entier(1) +
                         DureeCoursPrevStockee(0.125) + Octets{1, 0};
  EXPECT_EQ(Contenu(flux), attendu);

  // Read back, with a second course of an alignment and no composition.
  const Octets vide = Entier(8) + Entier(0) + Entier(0) + Entier(41) + Entier(0);
  // The header announces 8 as the highest Ident and two rows, each with its own marker.
  const Octets bloc = Entier(8) + Entier(2) + Octets{'A', 'r', 'T', 'i'} + attendu +
                      Octets{'A', 'r', 'T', 'i'} + vide;
  const TRef<IErreur> lecture = image.LireBloc("COURSPREVISIONNEL", std::string(Vue(bloc)));
  EXPECT_FALSE(lecture) << essai::Messages(lecture);
  auto& cours = image.Base->Table<TXiCoursPrevisionnel>();
  const uint32_t numero = cours.NumeroDIdent(7);
  ASSERT_NE(numero, 0u);
  const TypeCoursPrevisionnel& lu = cours.Donnees(numero);
  EXPECT_EQ(lu.NumeroNiveau, previsionnel.Niveau2);
  EXPECT_EQ(lu.NumeroServicePrev, previsionnel.Service2C);
  ASSERT_EQ(lu.ListeCompositions.Count(), 2u);
  EXPECT_EQ(lu.ListeCompositions.FItems[0].NombreCours, 2u);
  EXPECT_TRUE(lu.ListeCompositions.FItems[0].Dedoublement);
  EXPECT_TRUE(lu.ListeCompositions.FItems[1].Quinzaine);
  EXPECT_EQ(lu.ListeCompositions.FItems[1].DureeCours.FValeur, 0.125);
  const uint32_t alignement = cours.NumeroDIdent(8);
  ASSERT_NE(alignement, 0u);
  EXPECT_EQ(cours.Donnees(alignement).ListeCompositions.Count(), 0u);
  // Passing service 0 finds the course that hangs on the alignment alone. The three lookups also
  // show that reading fills the table's indexes by service, alignment and level, and that course 8
  // is not listed under Niveau2.
  EXPECT_EQ(cours.CoursDeServiceEtAlignement(0, previsionnel.Alignement), alignement);
  EXPECT_EQ(cours.CoursDAlignement(previsionnel.Alignement), std::vector<uint32_t>{alignement});
  EXPECT_EQ(cours.CoursDeNiveau(previsionnel.Niveau2), std::vector<uint32_t>{numero});
}

// A level is required of a named class sent as a change, never of one read
// from a file nor of the empty class.
TEST(ClassesPrevStockees, NiveauObligatoireSelonModeEtNom) {
  TBaseEtImage image = ImagePrevisionnel({24, 0, 0, 0});
  auto* table = dynamic_cast<TRuzClassePrev*>(image.Ruz->GetRuzDonneeParNom("CLASSEPREV"));
  ASSERT_NE(table, nullptr);
  // The level Ident is 0 in every case; only the name and the mode change. Both are needed for an
  // error: a non-empty name and the modification mode.
  const struct {
    const char* Nom;
    uint8_t Mode;
    bool Erreur;
  } cas[] = {{"2A", TRuzXiMrv::kModeLecture, false},
             {"2A", TRuzXiMrv::kModeModification, true},
             {"", TRuzXiMrv::kModeModification, false}};
  for (const auto& c : cas) {
    TypeRuzClassePrev ruz{5, c.Nom, 0};
    TypeClassePrev article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, c.Mode, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur) << c.Nom << ' ' << int(c.Mode);
    EXPECT_EQ(article.NumeroNiveau, 0u);
  }
  // The other direction is more lenient: the named class without a level that is refused when
  // received as a change is written without error, with level Ident 0.
  TypeRuzClassePrev ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(TypeClassePrev{5, "2A", 0}, ruz, TRuzXiMrv::kModeModification, 1, erreur);
  EXPECT_FALSE(erreur);
  // The lambda is called on the spot, so that the stream can be filled and handed over within the
  // expression.
  EXPECT_EQ(Contenu([&] {
              TMemoryStream flux;
              TBinaryFormatter formateur(flux);
              TSerialiseurArticle::De<TypeRuzClassePrev>().Ecrire(formateur, &ruz);
              return flux;
            }()),
            Entier(5) + Chaine("2A") + Entier(0));
}

// Before 24 a named class read without a level asks for one; the empty class
// and a class with a level do not.
TEST(ClassesPrevStockees, AncienneClasseSansNiveauDemandeUnNiveau) {
  TBaseEtImage image = ImagePrevisionnel({23, 5, 0, 0});
  // Supplies the level of Ident 11 that the row of 3B refers to.
  const TPrevisionnelEssai previsionnel(image);
  // Three rows under a header with highest Ident 63: 61 is "3A" without a level, 62 has neither
  // name nor level, 63 is "3B" with level 11.
  const Octets bloc = Entier(63) + Entier(3) + Octets{'A', 'r', 'T', 'i'} + Entier(61) +
                      Chaine("3A") + Entier(0) + Octets{'A', 'r', 'T', 'i'} + Entier(62) +
                      Chaine("") + Entier(0) + Octets{'A', 'r', 'T', 'i'} + Entier(63) +
                      Chaine("3B") + Entier(11);
  const TRef<IErreur> lecture = image.LireBloc("CLASSEPREV", std::string(Vue(bloc)));
  EXPECT_FALSE(lecture) << essai::Messages(lecture);
  auto* table = dynamic_cast<TRuzClassePrevAvant2400*>(image.Ruz->GetRuzDonneeParNom("CLASSEPREV"));
  ASSERT_NE(table, nullptr);
  const uint32_t classe3A = image.Base->Table<TXiClassePrev>().NumeroDIdent(61);
  // A single entry is expected, and it names the class by its number in the table, not by its
  // stored Ident 61.
  EXPECT_EQ(table->Services().Journal(),
            std::vector<std::string>{"InitialiserNiveauClassePrev " + std::to_string(classe3A)});
}

// Before 24 a course without a level takes its service's class level, else
// the level its alignment's classes share, else 0.
TEST(CoursPrevisionnelsStockes, AncienCoursSansNiveauPrendUnNiveau) {
  TBaseEtImage image = ImagePrevisionnel({23, 0, 0, 0});
  TPrevisionnelEssai previsionnel(image);
  // Builds one row with its marker; the final 0 is the count of compositions.
  const auto ligne = [](uint32_t AIdent, uint32_t ANiveau, uint32_t AService,
                        uint32_t AAlignement) {
    return Octets{'A', 'r', 'T', 'i'} + Entier(static_cast<int32_t>(AIdent)) +
           Entier(static_cast<int32_t>(ANiveau)) + Entier(static_cast<int32_t>(AService)) +
           Entier(static_cast<int32_t>(AAlignement)) + Entier(0);
  };
  // 71: service of 2C; 72: alignment of 2A and 2B (both Seconde); 73: has a level.
  const Octets bloc =
      Entier(73) + Entier(3) + ligne(71, 0, 53, 0) + ligne(72, 0, 0, 41) + ligne(73, 12, 0, 0);
  const TRef<IErreur> lecture = image.LireBloc("COURSPREVISIONNEL", std::string(Vue(bloc)));
  EXPECT_FALSE(lecture) << essai::Messages(lecture);
  auto& cours = image.Base->Table<TXiCoursPrevisionnel>();
  // Course 71 goes from service 53 to class 2C and its level, Ident 12. Course 72 goes from
  // alignment 41 to 2A and 2B, which share the level of Ident 11. Course 73 keeps the 12 it was
  // stored with.
  EXPECT_EQ(cours.Donnees(cours.NumeroDIdent(71)).NumeroNiveau, previsionnel.Niveau2);
  EXPECT_EQ(cours.Donnees(cours.NumeroDIdent(72)).NumeroNiveau, previsionnel.Niveau1);
  EXPECT_EQ(cours.Donnees(cours.NumeroDIdent(73)).NumeroNiveau, previsionnel.Niveau2);

  // 2B moves to Première: the alignment's classes disagree, level 0 is written
  // (the alignment holds one course: the first goes).
  cours.Supprimer(cours.NumeroDIdent(72));
  auto& classes = image.Base->Table<TXiClassePrev>();
  // The Ident and name stay the same; only the level changes, which leaves 2A and 2B with
  // different levels within alignment 41.
  classes.Modifier(previsionnel.Classe2B, TypeClassePrev{22, "2B", previsionnel.Niveau2});
  const Octets autre = Entier(74) + Entier(1) + ligne(74, 0, 0, 41);
  EXPECT_FALSE(image.LireBloc("COURSPREVISIONNEL", std::string(Vue(autre))));
  const uint32_t numero = cours.NumeroDIdent(74);
  EXPECT_EQ(cours.Donnees(numero).NumeroNiveau, 0u);
  auto* table = dynamic_cast<TRuzCoursPrevisionnelAvant2400*>(
      image.Ruz->GetRuzDonneeParNom("COURSPREVISIONNEL"));
  ASSERT_NE(table, nullptr);
  // Finding no common level still produces a call, with level 0. The journal runs on across both
  // reads: one entry each for 71, 72 and 74, and none for 73, which already had a level, so three
  // in all.
  EXPECT_EQ(table->Services().Journal().back(),
            "ModifierNiveauCoursPrevisionnel " + std::to_string(numero) + " 0");
  EXPECT_EQ(table->Services().Journal().size(), 3u);
}

TEST(ClassesPrevStockees, ClassePrevVideCreeeOuRetrouvee) {
  TBaseEtImage image = ImagePrevisionnel({24, 0, 0, 0});
  auto& classes = image.Base->Table<TXiClassePrev>();
  // With true the manager may not create anything: the table stays empty and the number of the
  // empty class stays 0.
  TGestionnaireArticlesInitiauxClassePrev interdit(classes, *image.Ruz);
  interdit.CreerArticlesPrealables(true);
  EXPECT_EQ(classes.NombreArticles(), 0u);
  EXPECT_EQ(classes.NumeroClassePrevVide, 0u);

  // A second manager is used for the permitted case, so its journal holds nothing but its own
  // calls.
  TGestionnaireArticlesInitiauxClassePrev gestionnaire(classes, *image.Ruz);
  gestionnaire.CreerArticlesPrealables(false);
  ASSERT_EQ(classes.NombreArticles(), 1u);
  const uint32_t vide = classes.NumeroClassePrevVide;
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(classes.Donnees(vide).Nom, "");
  EXPECT_EQ(gestionnaire.Services().Journal(),
            std::vector<std::string>{"CreerClassePrev \"\" 1 " + std::to_string(vide)});
  // Found again, not made twice.
  classes.NumeroClassePrevVide = 0;
  // With the remembered number cleared, the manager has to find the existing class in the table
  // and restore its number. Creating another would bring the count to 2.
  gestionnaire.CreerArticlesPrealables(false);
  EXPECT_EQ(classes.NumeroClassePrevVide, vide);
  EXPECT_EQ(classes.NombreArticles(), 1u);
}

TEST(CoursPrevisionnels, CompositionsFusionneesParGenre) {
  const TypeDuree heure = TypeDuree::Heures(1);
  TypeCoursPrevisionnel cours;
  // A composition of no courses or of zero duration is refused, and the result says so. The
  // function is static and works on the article alone, so no table or base is needed.
  EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(cours, {0, heure, false, false}));
  EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(cours, {1, TypeDuree(0), false, false}));
  TypeListeCompositionCoursPrev premiere, deuxieme, troisieme;
  // Compositions with the same duration and flags are merged: the 2 plain one-hour courses here
  // and the 3 of the second list make 5. The fortnightly one and the split one stay separate, and
  // the one with a negative duration is dropped, which leaves three.
  premiere.FItems = {{2, heure, false, false}, {1, heure, true, false}};
  deuxieme.FItems = {{3, heure, false, false}, {1, TypeDuree(-1), false, false}};
  troisieme.FItems = {{1, heure, false, true}};
  // The course starts with an entry of its own that must not survive: merging replaces the list
  // instead of adding to it, otherwise the count would be 4.
  cours.ListeCompositions.FItems = {{9, heure * 2, false, false}};
  TXiCoursPrevisionnel::FusionnerCompositions(cours, premiere, deuxieme, troisieme);
  ASSERT_EQ(cours.ListeCompositions.Count(), 3u);
  EXPECT_EQ(cours.ListeCompositions.FItems[0].NombreCours, 5u);
  EXPECT_FALSE(cours.ListeCompositions.FItems[0].Quinzaine);
  EXPECT_EQ(cours.ListeCompositions.FItems[1].NombreCours, 1u);
  EXPECT_TRUE(cours.ListeCompositions.FItems[1].Quinzaine);
  EXPECT_TRUE(cours.ListeCompositions.FItems[2].Dedoublement);
}

}  // namespace
}  // namespace calvane
