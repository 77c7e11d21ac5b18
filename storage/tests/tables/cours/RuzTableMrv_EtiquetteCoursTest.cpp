/*
 * Checks course labels from storage to use: the first version that stores them, the bytes of a
 * row, the built-in labels added after a read, and the searches by reason, origin, course and
 * week. A label is known by its table number, and its origin tells a built-in label from a user
 * one. Links between courses and labels live in a separate relation table, with one label at most
 * for a given course and week. Number 0 stands for no label throughout, and the tests rely on it
 * to check failed searches.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cours/Requetes_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_EtiquetteCours.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageEtiquettesCours(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("ETIQUETTECOURS")});
}

TEST(EtiquettesCoursStockees, PremiereVersionSelonProduit) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    // Each product has its own first version, so the pairs bracket it: 20 for PQS_MORVEX, 14 for
    // PQS_ZAV and 10 for PQS_CALVANE.
    bool Table;
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, false}, {PQS_MORVEX, {20, 0, 0, 0}, true},
             {PQS_ZAV, {13, 0, 0, 0}, false},    {PQS_ZAV, {14, 0, 0, 0}, true},
             {PQS_CALVANE, {9, 0, 0, 0}, false}, {PQS_CALVANE, {10, 0, 0, 0}, true},
             {PQS_OV, {1, 0, 0, 0}, true}};
  for (const auto& c : cas) {
    TBaseEtImage image = ImageEtiquettesCours(c.Version, c.Produit);
    // The product is cast to int because a uint8_t would be streamed as a character.
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("ETIQUETTECOURS") != nullptr, c.Table)
        << int(c.Produit) << ' ' << int(c.Version.VersionMajeure());
  }
}

// The origin is stored on four bytes, then the reason, the code and the five
// texts by kind of resource.
TEST(EtiquettesCoursStockees, LigneOctetParOctetEtRelue) {
  TBaseEtImage image = ImageEtiquettesCours({24, 0, 0, 0});
  // The texts for the second and fourth kinds are left empty while the others differ, so a shift
  // by one kind would be seen: Classe must give "C", the third text, and Salle "S", the fifth.
  const Octets ligne = Entier(5) + Entier(OCEC_Pre_Remplacement) + Chaine("Remplacement") +
                       Chaine("RP") + Chaine("P") + Chaine("") + Chaine("C") + Chaine("") +
                       Chaine("S");
  const Octets bloc = Entier(5) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  EXPECT_FALSE(image.LireBloc("ETIQUETTECOURS", std::string(Vue(bloc))));
  auto& etiquettes = image.Base->Table<TXiEtiquetteCours>();
  const uint32_t numero = etiquettes.NumeroDIdent(5);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(etiquettes.GetNumeroStd(OCEC_Pre_Remplacement), numero);
  EXPECT_EQ(etiquettes.LibelleDEtiquette(numero, TypeGenreRessource::Classe), "C");
  EXPECT_EQ(etiquettes.LibelleStd(OCEC_Pre_Remplacement, Salle), "S");
  // OCEC_Utilisateur designates no built-in label, so asking for its standard text gives an empty
  // one instead of that of some user label.
  EXPECT_EQ(etiquettes.LibelleStd(OCEC_Utilisateur, Salle), "");
  // The read is followed by the built-in labels: the sixteen others are made.
  EXPECT_EQ(etiquettes.NombreArticles(), 17u);
  auto* table = dynamic_cast<TRuzEtiquetteCours*>(image.Ruz->GetRuzDonneeParNom("ETIQUETTECOURS"));
  ASSERT_NE(table, nullptr);
  TypeRuzEtiquetteCours ruz;
  TRef<IErreur> erreur;
  // The table now holds seventeen labels, so this one is converted and serialised on its own to be
  // compared with the row that was read.
  table->ConvertirVersRuz(etiquettes.Donnees(numero), ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzEtiquetteCours>().Ecrire(formateur, &ruz);
  EXPECT_EQ(Contenu(flux), ligne);
}

// A new base gets the seventeen protected built-in labels; a user label of a
// built-in reason becomes that label keeping origin 0; a built-in label whose
// reason a user changed gets it back, its texts untouched.
TEST(EtiquettesCoursStockees, EtiquettesIntegreesCreeesAdopteesOuRetablies) {
  TBaseEtImage image = ImageEtiquettesCours({24, 0, 0, 0});
  auto& etiquettes = image.Base->Table<TXiEtiquetteCours>();
  TypeEtiquetteCours permanence = etiquettes.NouvelArticle();
  // No origin is set, so this is a user label that happens to carry a built-in reason.
  permanence.Raison = "Permanence";
  permanence.Code = "P!";
  const uint32_t utilisateur = etiquettes.Creer(permanence);
  TypeEtiquetteCours annule = etiquettes.NouvelArticle();
  // This one is the reverse: a built-in origin under a reason that is not its own.
  annule.OrigineCreation = OCEC_Pre_Annule;
  annule.Raison = "Séance supprimée";
  annule.Code = "XX";
  const uint32_t annulation = etiquettes.Creer(annule);

  TGestionnaireArticlesInitiauxEtiquetteCours interdit(etiquettes);
  // With true nothing is created or restored: the two labels stay as they are, and the changed
  // reason remains.
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(etiquettes.NombreArticles(), 2u);
  EXPECT_EQ(etiquettes.Donnees(annulation).Raison, "Séance supprimée");
  // Protection follows the reason as well as the origin: the label counts as protected even before
  // the built-in ones are created.
  EXPECT_TRUE(etiquettes.EstProtegee(utilisateur));

  TGestionnaireArticlesInitiauxEtiquetteCours(etiquettes).CreerArticlesSysteme(false);
  // Two of the seventeen built-in labels are already covered by the existing ones, so fifteen are
  // created: 2 + 15 = 17.
  EXPECT_EQ(etiquettes.NombreArticles(), 17u);
  EXPECT_EQ(etiquettes.Donnees(annulation).Raison, "Annulation de séance");
  EXPECT_EQ(etiquettes.Donnees(annulation).Code, "XX");
  EXPECT_EQ(etiquettes.OrigineDEtiquette(utilisateur), OCEC_Utilisateur);
  // The adopted label keeps its user origin, so a search by origin does not find it; only the
  // search by reason does. Code that needs this label cannot rely on GetNumeroStd alone.
  EXPECT_EQ(etiquettes.GetNumeroStd(OCEC_Pre_Permanence), 0u);
  EXPECT_EQ(etiquettes.EtiquetteDeRaison("Permanence"), utilisateur);
  // The adopted user label is in this loop too: it may not be deleted either, despite its origin.
  for (uint32_t numero : etiquettes) EXPECT_FALSE(etiquettes.SuppressionAutorisee(numero));
  const struct {
    TypeOrigineCreationEtiquetteCours Origine;
    const char* Raison;
    const char* Prof;
    const char* Classe;
    const char* Code;
  } cas[] = {{OCEC_Pre_AbsProfMotifAdmn, "motif administratif", "Abs administrative",
              "Prof. absent", "AB"},
             {OCEC_Pre_AbsenceClasse, "Absence de classe", "Classe absente", "Absente", "AB"},
             {OCEC_Pre_ATraiter, "Autres", "?", "?", "?"},
             {OCEC_Pre_ChangementSalle, "Changement de salle", "Changement de salle",
              "Changement de salle", "CS"}};
  for (const auto& c : cas) {
    const uint32_t numero = etiquettes.GetNumeroStd(c.Origine);
    ASSERT_NE(numero, 0u) << c.Raison;
    const TypeEtiquetteCours& etiquette = etiquettes.Donnees(numero);
    EXPECT_EQ(etiquette.Raison, c.Raison);
    EXPECT_EQ(etiquette.Libelles[Professeur], c.Prof);
    EXPECT_EQ(etiquette.Libelles[Classe], c.Classe);
    EXPECT_EQ(etiquette.Libelles[Groupe], "");
    EXPECT_EQ(etiquette.Code, c.Code);
  }
  // A built-in label may change but not go; a user label may go.
  TypeEtiquetteCours libre = etiquettes.NouvelArticle();
  // "Sortie" matches no built-in reason, so this label stays deletable, unlike "Permanence" above.
  libre.Raison = "Sortie";
  const uint32_t sortie = etiquettes.Creer(libre);
  EXPECT_TRUE(etiquettes.SuppressionAutorisee(sortie));
  EXPECT_TRUE(etiquettes.ModificationAutorisee(annulation));
}

TEST(EtiquettesCours, RechercheTolerantePourLaRaison) {
  TBaseEtImage image = ImageEtiquettesCours({24, 0, 0, 0});
  auto& etiquettes = image.Base->Table<TXiEtiquetteCours>();
  TypeEtiquetteCours etiquette = etiquettes.NouvelArticle();
  etiquette.Raison = "Réservation de salle";
  const uint32_t reservation = etiquettes.Creer(etiquette);
  // Without tolerance only the identical text matches. With it, case and accents are ignored, as
  // are the leading spaces and the final tab, but the text ending in two spaces finds nothing. The
  // match is on the whole reason: the prefix "Réservation" gives 0.
  const struct {
    const char* Texte;
    bool Tolerant;
    uint32_t Attendu;
  } cas[] = {{"Réservation de salle", false, reservation},
             {"  RESERVATION DE SALLE\t", false, 0},
             {"reservation de salle", true, reservation},
             {"  RESERVATION DE SALLE\t", true, reservation},
             {"Reservation de salle  ", true, 0},
             {"Réservation", true, 0},
             {"Zèbre", true, 0}};
  for (const auto& c : cas)
    EXPECT_EQ(etiquettes.EtiquetteDeRaisonTolerante(c.Texte, c.Tolerant), c.Attendu) << c.Texte;
}

TEST(EtiquettesCours, OrigineDeMotif) {
  // Values without an origin of their own, such as 0, 5 and 128, fall back to OCEC_Pre_ATraiter
  // instead of failing.
  const struct {
    uint8_t Motif;
    TypeOrigineCreationEtiquetteCours Origine;
  } cas[] = {{1, OCEC_Pre_AbsProfMotifAdmn}, {130, OCEC_Pre_AbsProfMotifPerso},
             {4, OCEC_Pre_AbsenceClasse},    {0, OCEC_Pre_ATraiter},
             {5, OCEC_Pre_ATraiter},         {128, OCEC_Pre_ATraiter}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiEtiquetteCours::OrigineDeMotif(c.Motif), c.Origine) << int(c.Motif);
}

TypeDomaine SemainesEtiquettes(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

// One course labelled A on weeks 3 and 5, B on week 7.
struct TEtiquettesDeCoursEssai {
  TBaseEtImage Image = ImageEtiquettesCours({24, 0, 0, 0});
  uint32_t Cours = 0, A = 0, B = 0;
  // Borrowed from the base held by Image, so it is to be used only while this object lives.
  TXiRelationCoursEtiquette* Relations = nullptr;

  TEtiquettesDeCoursEssai() {
    Image.Base->RemplirReferencesCours();
    auto& cours = *Image.Base->Cours;
    Cours = cours.Creer(cours.NouvelArticle());
    auto& etiquettes = Image.Base->Table<TXiEtiquetteCours>();
    TypeEtiquetteCours etiquette = etiquettes.NouvelArticle();
    etiquette.Raison = "A";
    // A gets a built-in origin and B the user one, so that the searches by origin can tell them
    // apart.
    etiquette.OrigineCreation = OCEC_Pre_Deplace;
    A = etiquettes.Creer(etiquette);
    etiquette.Raison = "B";
    etiquette.OrigineCreation = OCEC_Utilisateur;
    B = etiquettes.Creer(etiquette);
    Relations = &Image.Base->Table<TXiRelationCoursEtiquette>();
    // Each relation covers a single week, so A needs two of them, and week 4 between them stays
    // without a label.
    for (auto [etiquetteSemaine, semaine] :
         {std::pair{A, 3u}, std::pair{A, 5u}, std::pair{B, 7u}}) {
      TypeRelationCoursEtiquette relation = Relations->NouvelArticle();
      relation.NumeroCours = Cours;
      relation.NumeroEtiquetteCours = etiquetteSemaine;
      relation.Semaine = semaine;
      Relations->Creer(relation);
    }
  }
};

TEST(EtiquettesCours, EtiquetteUniqueSurDesSemaines) {
  TEtiquettesDeCoursEssai essai;
  // The label must cover the whole set of weeks. {3, 5} is all A, {3, 4, 5} fails on the
  // unlabelled week 4, {5, 7} mixes A and B, and an empty set has no single label.
  const struct {
    TypeDomaine Domaine;
    bool Unique;
    uint32_t Etiquette;
  } cas[] = {{SemainesEtiquettes({3, 5}), true, essai.A},
             {SemainesEtiquettes({3, 4, 5}), false, 0},
             {SemainesEtiquettes({5, 7}), false, 0},
             {SemainesEtiquettes({7}), true, essai.B},
             {TypeDomaine(), false, 0}};
  for (const auto& c : cas) {
    // Starting from 99 shows that a failed search writes 0 into the result and does not leave it
    // as it was.
    uint32_t etiquette = 99;
    EXPECT_EQ(essai.Relations->EtiquetteUniqueSurDomaine(essai.Cours, c.Domaine, etiquette),
              c.Unique);
    EXPECT_EQ(etiquette, c.Etiquette);
  }
  TVecteurSemaineCardinal parSemaine;
  // Week 4 gives 0 because it has no label, week 5 because it was not asked for although it
  // carries A: the result alone does not separate the two.
  essai.Relations->EtiquettesParSemaine(parSemaine, essai.Cours, SemainesEtiquettes({3, 4, 7}));
  EXPECT_EQ(parSemaine.GetValeur(3), essai.A);
  EXPECT_EQ(parSemaine.GetValeur(4), 0u);
  EXPECT_EQ(parSemaine.GetValeur(5), 0u);
  EXPECT_EQ(parSemaine.GetValeur(7), essai.B);
  EXPECT_EQ(
      essai.Relations->RelationsDeCoursSurDomaine(essai.Cours, SemainesEtiquettes({5, 7})).size(),
      2u);
  EXPECT_EQ(essai.Relations->RelationsDEtiquette(essai.A).size(), 2u);

  TRequetesEtiquetteCours requetes(essai.Image.Base->Table<TXiEtiquetteCours>(), *essai.Relations);
  EXPECT_EQ(requetes.OrigineEtiquetteDeCours(essai.Cours, 5), OCEC_Pre_Deplace);
  EXPECT_EQ(requetes.OrigineEtiquetteDeCours(essai.Cours, 7), OCEC_Utilisateur);
  // Week 8 has no label and still answers OCEC_Utilisateur, the same as week 7 with its user label
  // B. A caller who must know whether a label exists has to look for the label itself.
  EXPECT_EQ(requetes.OrigineEtiquetteDeCours(essai.Cours, 8), OCEC_Utilisateur);
}

TEST(EtiquettesCours, UneSeuleEtiquetteParCoursEtSemaine) {
  TEtiquettesDeCoursEssai essai;
  TypeRelationCoursEtiquette relation = essai.Relations->NouvelArticle();
  relation.NumeroCours = essai.Cours;
  relation.NumeroEtiquetteCours = essai.B;
  // Week 3 already carries A. A different label does not make the relation distinct: course and
  // week are enough for a duplicate.
  relation.Semaine = 3;
  EXPECT_ANY_THROW(essai.Relations->Creer(relation));
  // The refused creation must leave the earlier relation in place.
  EXPECT_EQ(essai.Relations->EtiquetteDeCoursEtSemaine(essai.Cours, 3), essai.A);
}

}  // namespace
}  // namespace calvane
