/*
 * Checks the tree of folders in a lesson progression and the lesson contents and homework filed in
 * it. Two link tables carry the structure: one joins a father folder to a son, the other joins a
 * folder to an element designated by its kind and number. The fixture creates the base, a
 * progression and a teacher, and its helpers add folders, elements and links, returning the new
 * numbers that the expectations are built from. Creer throws on a link that breaks a rule, while
 * lookups answer 0, false or an empty list when nothing matches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// A school base with one progression of a subject and level, its folders,
// lesson contents, homework and a teacher.
class ArbreProgression : public ::testing::Test {
 protected:
  ArbreProgression() {
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = "Maths";
    matiere.Code = "MA";
    const uint32_t numeroMatiere = Table<TXiMatiere>().Creer(matiere);
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Ident = 71;
    niveau.Libelle = "6e";
    // The qualified name calls the TCustomXi version, which takes a pointer, and bypasses any
    // Creer the table class defines itself. The teacher below is added in the same way.
    const uint32_t numeroNiveau = Table<TXiNiveau>().TCustomXi::Creer(&niveau);
    TypeProgression progression = Table<TXiProgression>().NouvelArticle();
    progression.Titre = "Geometrie";
    // The subject and the level are created first because the progression stores their numbers.
    progression.NumeroMatiere = numeroMatiere;
    progression.NumeroNiveau = numeroNiveau;
    FProgression = Table<TXiProgression>().Creer(progression);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "Durand";
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }

  // AOrdre is the folder's own rank. The tests give 0 to folders meant to go under a father, since
  // their place among its sons is carried by the link.
  uint32_t Dossier(const std::string& ATitre, int32_t AOrdre) {
    TypeDossierProgression dossier = Table<TXiDossierProgression>().NouvelArticle();
    dossier.NumeroProgression = FProgression;
    dossier.Titre = ATitre;
    dossier.Ordre = AOrdre;
    return Table<TXiDossierProgression>().Creer(dossier);
  }

  // A refused link leaves this helper as an exception, which is what the refusal test catches.
  uint32_t Lien(uint32_t APere, uint32_t AFils, int32_t AOrdre) {
    TypeRelationDossierProgression lien = Arbre().NouvelArticle();
    lien.NumeroPere = APere;
    lien.NumeroFils = AFils;
    lien.Ordre = AOrdre;
    return Arbre().Creer(lien);
  }

  uint32_t Contenu(const std::string& ATitre) {
    TypeContenuDeCours contenu = Table<TXiContenuDeCours>().NouvelArticle();
    contenu.Titre = ATitre;
    return Table<TXiContenuDeCours>().Creer(contenu);
  }

  uint32_t Travail(const std::string& ATitre) {
    TypeTravailAFaire travail = Table<TXiTravailAFaire>().NouvelArticle();
    travail.Titre = ATitre;
    return Table<TXiTravailAFaire>().Creer(travail);
  }

  // AElement alone is ambiguous, as contents and homework are numbered separately; AGenre says
  // which table it belongs to. The teacher is always the fixture's own.
  uint32_t Element(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement,
                   int32_t AOrdre) {
    TypeRelationDossierProgressionElement lien = Elements().NouvelArticle();
    lien.NumeroDossierProgression = ADossier;
    lien.GenreElementCDT = AGenre;
    lien.NumeroElementCDT = AElement;
    lien.Ordre = AOrdre;
    lien.NumeroProfesseur = FProfesseur;
    return Elements().Creer(lien);
  }

  // Returns the base's live table, so every call sees the links added just before.
  TXiRelationDossierProgression& Arbre() { return Table<TXiRelationDossierProgression>(); }
  TXiRelationDossierProgressionElement& Elements() {
    return Table<TXiRelationDossierProgressionElement>();
  }

  // This initialiser runs before the constructor's body, which already needs the base to create
  // its rows.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  uint32_t FProgression = 0;
  uint32_t FProfesseur = 0;
};

// A above B above C; D another root.
TEST_F(ArbreProgression, AscendanceDesDossiers) {
  const uint32_t a = Dossier("A", 1), b = Dossier("B", 0), c = Dossier("C", 0), d = Dossier("D", 2);
  ASSERT_NE(Lien(a, b, 1), 0u);
  ASSERT_NE(Lien(b, c, 1), 0u);
  // Covers a father and a grandfather, then the same pairs turned round, the number 0 on either
  // side, and folders of separate trees. A folder does not count as its own descendant: {a, a} is
  // false.
  const struct {
    uint32_t Dossier, Ancetre;
    bool Attendu;
  } cas[] = {{c, a, true},  {c, b, true},  {b, a, true},  {a, c, false}, {b, c, false},
             {c, 0, false}, {0, a, false}, {a, a, false}, {c, d, false}, {d, a, false}};
  for (const auto& un : cas)
    EXPECT_EQ(Arbre().EstDescendantDe(un.Dossier, un.Ancetre), un.Attendu)
        << un.Dossier << " sous " << un.Ancetre;
  EXPECT_EQ(Arbre().DossierPere(a), 0u);
  EXPECT_TRUE(Arbre().EstRacine(a));
  EXPECT_EQ(Arbre().DossierPere(c), b);
  EXPECT_FALSE(Arbre().EstRacine(c));
  // D appears in no link at all. Having no father is enough to be a root.
  EXPECT_TRUE(Arbre().EstRacine(d));
}

// Sons are listed by their rank under the father, whatever their creation order.
TEST_F(ArbreProgression, FilsParRang) {
  const uint32_t pere = Dossier("Pere", 1);
  // The sons are created, and then linked, in the order 3, 1, 2, so a list sorted by number would
  // differ from one sorted by rank.
  const uint32_t troisieme = Dossier("3", 0), premier = Dossier("1", 0), second = Dossier("2", 0);
  const uint32_t lienTroisieme = Lien(pere, troisieme, 3);
  const uint32_t lienPremier = Lien(pere, premier, 1);
  const uint32_t lienSecond = Lien(pere, second, 2);
  EXPECT_EQ(Arbre().RelationsDePere(pere), (Numeros{lienPremier, lienSecond, lienTroisieme}));
  // The starting rank is included: from 2 on, the links of ranks 2 and 3 are returned.
  EXPECT_EQ(Arbre().RelationsDePereAPartirDe(pere, 2), (Numeros{lienSecond, lienTroisieme}));
  EXPECT_EQ(Arbre().DossiersFils(pere), (Numeros{premier, second, troisieme}));
  EXPECT_EQ(Arbre().OrdreMaximumDesFils(pere), 3);
  // A folder without sons has a highest rank of 0, so no special case is needed before asking.
  EXPECT_EQ(Arbre().OrdreMaximumDesFils(premier), 0);
  EXPECT_TRUE(Arbre().DossiersFils(premier).empty());
  EXPECT_EQ(Arbre().RelationDePereEtFils(pere, second), lienSecond);
  // The arguments are father then son. Swapped, they name a link that does not exist and give 0.
  EXPECT_EQ(Arbre().RelationDePereEtFils(second, pere), 0u);
  EXPECT_EQ(Arbre().RelationDeFils(second), lienSecond);
  EXPECT_EQ(Arbre().RelationsDeFils(second), (Numeros{lienSecond}));
  EXPECT_TRUE(Arbre().RelationsDeFils(pere).empty());
  EXPECT_EQ(Arbre().NumeroPere(lienSecond), pere);
  EXPECT_EQ(Arbre().NumeroFils(lienSecond), second);
  EXPECT_EQ(Arbre().Ordre(lienTroisieme), 3);
  // No link has the number 99. The getters then answer 0 instead of throwing, so a 0 father can
  // also mean an unknown link.
  EXPECT_EQ(Arbre().NumeroPere(99), 0u);
  EXPECT_EQ(Arbre().Ordre(99), 0);
}

// The table refuses a second father, a link twice, and a missing or absent folder.
TEST_F(ArbreProgression, LiensRefuses) {
  const uint32_t a = Dossier("A", 1), b = Dossier("B", 2), c = Dossier("C", 0);
  ASSERT_NE(Lien(a, c, 1), 0u);
  // B has no father yet, so in the rows where it is the son the refusal can only come from the
  // father given.
  const struct {
    const char* Cas;
    uint32_t Pere, Fils;
  } cas[] = {{"second pere", b, c}, {"meme lien", a, c},    {"sans pere", 0, b},
             {"sans fils", a, 0},   {"pere absent", 99, b}, {"fils absent", a, 99}};
  for (const auto& un : cas) EXPECT_ANY_THROW(Lien(un.Pere, un.Fils, 2)) << un.Cas;
  // The refused links must leave nothing behind: the one valid link is still alone in the table.
  EXPECT_EQ(Arbre().NombreArticles(), 1u);
  // A folder in the tree cannot be deleted under its link.
  EXPECT_ANY_THROW(Table<TXiDossierProgression>().Supprimer(c));
}

// A damaged base may hold a loop of folders: the climb stops instead of
// looping for ever.
TEST_F(ArbreProgression, BoucleDeDossiersNeBouclePas) {
  const uint32_t a = Dossier("A", 0), b = Dossier("B", 0), autre = Dossier("Autre", 1);
  ASSERT_NE(Lien(a, b, 1), 0u);
  // When this link is made A has no father yet, so the rule of a single father does not stop it.
  // That is how the loop can be built through the ordinary helper.
  ASSERT_NE(Lien(b, a, 1), 0u);
  // Climbing from A meets B, then A again, and never the folder sought, so the answer false can be
  // given only if the climb ends by itself. In the next check B is met at the first step.
  EXPECT_FALSE(Arbre().EstDescendantDe(a, autre));
  EXPECT_TRUE(Arbre().EstDescendantDe(a, b));
}

// The same number designates a lesson content and a homework: the kind tells
// them apart in every list.
TEST_F(ArbreProgression, ElementsDeDossier) {
  const uint32_t premier = Dossier("Premier", 1), second = Dossier("Second", 2),
                 vide = Dossier("Vide", 3);
  const uint32_t cours = Contenu("Cours"), exercice = Contenu("Exercice");
  const uint32_t devoir = Travail("Devoir");
  // Both numbers must be equal for this test to mean anything: if they differed, mixing up the two
  // kinds would go unnoticed.
  ASSERT_EQ(cours, devoir);
  // The homework is first filed in the second folder.
  const uint32_t devoirSecond = Element(second, tGECDT_TravailAFaire, devoir, 1);
  // The three links of the first folder are made in the order of ranks 3, 2, 1, so listing by rank
  // gives the reverse of the creation order. Contents and homework share one series of ranks
  // within a folder.
  const uint32_t lienExercice = Element(premier, tGECDT_ContenuDeCours, exercice, 3);
  const uint32_t lienCours = Element(premier, tGECDT_ContenuDeCours, cours, 2);
  const uint32_t devoirPremier = Element(premier, tGECDT_TravailAFaire, devoir, 1);

  EXPECT_EQ(Elements().RelationsDeDossier(premier),
            (Numeros{devoirPremier, lienCours, lienExercice}));
  EXPECT_EQ(Elements().RelationsDeDossierAPartirDe(premier, 2), (Numeros{lienCours, lienExercice}));
  // These two lists hold the numbers of the elements, whereas RelationsDeDossier gives the numbers
  // of the links. The order is still that of the ranks.
  EXPECT_EQ(Elements().ContenusDeDossier(premier), (Numeros{cours, exercice}));
  EXPECT_EQ(Elements().TravauxDeDossier(premier), (Numeros{devoir}));
  EXPECT_EQ(Elements().OrdreMaximum(premier), 3);
  EXPECT_EQ(Elements().OrdreMaximum(vide), 0);
  EXPECT_EQ(Elements().RelationDeDossierEtElement(premier, tGECDT_ContenuDeCours, cours),
            lienCours);
  // The second folder does hold an element of this number, but it is the homework. Asked for as a
  // lesson content, it is not found.
  EXPECT_EQ(Elements().RelationDeDossierEtElement(second, tGECDT_ContenuDeCours, cours), 0u);

  // The homework's folder is the one of its lowest-numbered link.
  EXPECT_EQ(Elements().RelationsDElement(devoir, tGECDT_TravailAFaire),
            (Numeros{devoirSecond, devoirPremier}));
  EXPECT_EQ(Elements().PremiereRelationDElement(devoir, tGECDT_TravailAFaire), devoirSecond);
  EXPECT_EQ(Elements().DossierDElement(devoir, tGECDT_TravailAFaire), second);
  EXPECT_EQ(Elements().DossierDElement(cours, tGECDT_ContenuDeCours), premier);
  // The link has no progression set by the helper: the answer is that of the folder in which the
  // element is filed.
  EXPECT_EQ(Elements().ProgressionDElement(cours, tGECDT_ContenuDeCours), FProgression);
  // A content that exists but is filed nowhere gives 0, just as an unknown number does in the next
  // line, so 0 does not tell the two cases apart.
  EXPECT_EQ(Elements().DossierDElement(Contenu("Seul"), tGECDT_ContenuDeCours), 0u);
  EXPECT_EQ(Elements().ProgressionDElement(99, tGECDT_TravailAFaire), 0u);

  EXPECT_TRUE(Elements().EstTravailAFaire(devoirPremier));
  EXPECT_FALSE(Elements().EstContenuDeCours(devoirPremier));
  EXPECT_TRUE(Elements().EstContenuDeCours(lienCours));
  EXPECT_FALSE(Elements().EstContenuDeCours(99));
  EXPECT_EQ(Elements().GenreElementCDT(devoirPremier), tGECDT_TravailAFaire);
  EXPECT_EQ(Elements().NumeroElementCDT(lienExercice), exercice);
  EXPECT_EQ(Elements().NumeroDossierProgression(lienExercice), premier);
  EXPECT_EQ(Elements().Ordre(lienExercice), 3);
}

// The element must exist in the table of its kind; folder and teacher are required.
TEST_F(ArbreProgression, ElementsRefuses) {
  const uint32_t dossier = Dossier("D", 1);
  const uint32_t contenu = Contenu("Cours");
  ASSERT_NE(Element(dossier, tGECDT_ContenuDeCours, contenu, 1), 0u);
  // The first row repeats the valid link. In the second, the number is that of a content but the
  // kind says homework, and this test creates no homework, so the number must be looked up in the
  // table of the kind given.
  const struct {
    const char* Cas;
    uint32_t Dossier;
    TypeGenreElementCDT Genre;
    uint32_t Element;
    uint32_t Professeur;
  } cas[] = {{"deux fois", dossier, tGECDT_ContenuDeCours, contenu, FProfesseur},
             {"travail absent", dossier, tGECDT_TravailAFaire, contenu, FProfesseur},
             {"contenu absent", dossier, tGECDT_ContenuDeCours, contenu + 1, FProfesseur},
             {"sans element", dossier, tGECDT_ContenuDeCours, 0, FProfesseur},
             {"sans dossier", 0, tGECDT_ContenuDeCours, contenu, FProfesseur},
             {"sans professeur", dossier, tGECDT_ContenuDeCours, contenu, 0}};
  const uint32_t autreDossier = Dossier("E", 2);
  for (const auto& un : cas) {
    // The row is filled in here and not through Element(), which always puts in the fixture's
    // teacher and so could not try a link without one.
    TypeRelationDossierProgressionElement lien = Elements().NouvelArticle();
    // Each refusal but the first is tried in a folder where the pair is new.
    lien.NumeroDossierProgression =
        un.Dossier == dossier && std::string(un.Cas) != "deux fois" ? autreDossier : un.Dossier;
    lien.GenreElementCDT = un.Genre;
    lien.NumeroElementCDT = un.Element;
    lien.NumeroProfesseur = un.Professeur;
    EXPECT_ANY_THROW(Elements().Creer(lien)) << un.Cas;
  }
  // Six refusals later, the table still holds just the link made at the start.
  EXPECT_EQ(Elements().NombreArticles(), 1u);
  // The lesson content is held by its link.
  EXPECT_ANY_THROW(Table<TXiContenuDeCours>().Supprimer(contenu));
}

}  // namespace
}  // namespace calvane
