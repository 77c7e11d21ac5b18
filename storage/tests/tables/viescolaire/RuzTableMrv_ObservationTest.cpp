/*
 * Exercises two linked tables: the kinds of observation, and the observations made on pupils,
 * which point to a kind, a pupil, an author and possibly a punishment. The kinds are loaded from a
 * block or filled by their manager, which first sets up the two fixed rows and then the examples.
 * For the pupils' observations, the referenced rows must be in the base before the block is read,
 * because stored idents are turned into row numbers during the load. The author kind decides in
 * which table the author's ident is looked up, and writing makes the reverse trip from numbers to
 * idents.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_Observation.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObservationIndividuEleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Both tables use the same four signature bytes in front of a row.
const Octets kArTiObservation{'A', 'r', 'T', 'i'};

TBaseEtImage ImageObservations(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("OBSERVATION"), InstanciateurTableMrv("OBSERVATIONINDIVIDUELEVE")});
}

// Copies the eight bytes of the double as they lie in memory, so a date is compared bit for bit
// with no rounding.
Octets DateObservation(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

TEST(ObservationsStockees, PremiereVersion22PourTousLesProduits) {
  // The limit is 22 for each product tried: 21.9 is still too early, 22.0 is enough.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_CALVANE, {21, 9, 0, 0}, false},
             {PQS_CALVANE, {22, 0, 0, 0}, true},
             {PQS_ZAV, {21, 0, 0, 0}, false},
             {PQS_MORVEX, {22, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageObservations(un.Version, un.Produit);
    // The lookup by name gives null when the image's version does not have the table, which is how
    // presence is tested.
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("OBSERVATION") != nullptr, un.Present);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("OBSERVATIONINDIVIDUELEVE") != nullptr, un.Present);
  }
}

// Ident, label, origin on four bytes, kind.
TEST(ObservationsStockees, LigneLueEtLibelleFixeRendu) {
  TBaseEtImage image = ImageObservations({24, 0, 0, 0});
  // The label is deliberately not the fixed one. Origin 1, low byte first on four bytes, is what
  // marks the row as OCO_Pre_DefautDeCarnet.
  const Octets ligne = Entier(0x41) + Chaine("Carnet oublié") + Octets{1, 0, 0, 0} + Octets{0};
  const Octets bloc = Entier(0x41) + Entier(1) + kArTiObservation + ligne;
  const TRef<IErreur> erreur = image.LireBloc("OBSERVATION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& observations = image.Base->Table<TXiObservation>();
  const uint32_t numero = observations.NumeroDIdent(0x41);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(observations.ObservationDOrigine(OCO_Pre_DefautDeCarnet), numero);
  // The load gives it back its fixed label, adds the other fixed one, and no
  // examples since the table had a row.
  EXPECT_EQ(observations.Donnees(numero).Libelle, "Défauts de carnet");
  EXPECT_EQ(observations.NombreArticles(), 2u);
  EXPECT_TRUE(observations.EstObservationPredefinie(numero));
  EXPECT_EQ(observations.ObservationsPredefinies().size(), 2u);
  const std::string ecrit = image.EcrireBloc("OBSERVATION");
  // What is written back differs from what was read: ident, origin and kind are the same, but the
  // label is now the fixed one.
  const Octets attendu =
      Entier(0x41) + Chaine("Défauts de carnet") + Octets{1, 0, 0, 0} + Octets{0};
  // Twelve bytes of header and signature come before the first row. The second fixed observation
  // is in the block too, so only this row's length is compared.
  ASSERT_GE(ecrit.size(), 12 + attendu.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + attendu.size()), attendu);
}

TEST(ObservationsStockees, GestionnaireSelonLaCreation) {
  // NombreAvant is only the argument passed on; the table itself starts empty in each case. With 0
  // the two fixed rows are joined by three examples, making 5, while with 3 the examples are held
  // back and 2 remain.
  const struct {
    bool CreationInterdite;
    uint32_t NombreAvant;
    size_t Nombre;
  } cas[] = {{false, 0, 5}, {true, 0, 0}, {false, 3, 2}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageObservations({24, 0, 0, 0});
    auto& observations = image.Base->Table<TXiObservation>();
    TGestionnaireArticlesInitiauxObservation gestionnaire(observations);
    gestionnaire.CreerArticlesSysteme(un.CreationInterdite);
    if (!un.CreationInterdite) gestionnaire.CreerArticlesParDefaut(un.NombreAvant);
    ASSERT_EQ(observations.NombreArticles(), un.Nombre) << un.CreationInterdite;
    // When creation is forbidden there is no fixed row to look up, so the remaining checks do not
    // apply.
    if (un.Nombre == 0) continue;
    const TypeObservation& parents =
        observations.Donnees(observations.ObservationDOrigine(OCO_Pre_ObservationParents));
    EXPECT_EQ(parents.Libelle, "Observations à l'attention des parents");
    EXPECT_EQ(parents.GenreObservation, OVS_ObservationParent);
    // The examples follow the two fixed rows, at positions 2 to 4, and carry the user origin, so
    // nothing but their text sets them apart from rows typed by a user.
    if (un.Nombre == 5) {
      const auto liste = observations.ListeNumeros();
      const std::vector<uint32_t> numeros(liste.begin(), liste.end());
      EXPECT_EQ(observations.Donnees(numeros[2]).Libelle, "Leçon non apprise");
      EXPECT_EQ(observations.Donnees(numeros[4]).Libelle, "Travail non fait");
      EXPECT_EQ(observations.Donnees(numeros[4]).GenreObservation, OVS_Autres);
      EXPECT_EQ(observations.Donnees(numeros[4]).OrigineCreation, OCO_Utilisateur);
    }
  }
}

// A user row bearing the fixed label is not taken for the fixed one.
TEST(ObservationsStockees, LigneUtilisateurDeMemeLibelleNonAdoptee) {
  TBaseEtImage image = ImageObservations({24, 0, 0, 0});
  auto& observations = image.Base->Table<TXiObservation>();
  TypeObservation utilisateur = observations.NouvelArticle();
  // Only the label is set, so the row keeps the origin of a new article. Observations are matched
  // by origin, unlike the subjects of pupil files, which can be adopted by label.
  utilisateur.Libelle = "Défauts de carnet";
  const uint32_t numero = observations.Creer(utilisateur);
  TGestionnaireArticlesInitiauxObservation gestionnaire(observations);
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_NE(observations.ObservationDOrigine(OCO_Pre_DefautDeCarnet), numero);
  EXPECT_FALSE(observations.EstObservationPredefinie(numero));
}

// The kind of observation 0x41, pupil 0x21, staff member 0x51 and teacher
// 0x61, each at number 1.
void RemplirReferencesObservationEleve(TBaseEtImage& AImage) {
  // The base class's Creer is named explicitly to bypass the one of each table, and the idents are
  // set by hand beforehand. Each table is empty, so each row must get number 1; the tests below
  // count on these pairs of ident and number. The function returns void because the ASSERT macros
  // leave it with a plain return.
  auto& observations = AImage.Base->Table<TXiObservation>();
  TypeObservation observation = observations.NouvelArticle();
  observation.Ident = 0x41;
  observation.Libelle = "Bavardage";
  ASSERT_EQ(observations.TCustomXi::Creer(&observation), 1u);
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 0x21;
  eleve.Nom = "Martin";
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto& personnels = AImage.Base->Table<TXiPersonnel>();
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.Ident = 0x51;
  personnel.Nom = "CPE";
  ASSERT_EQ(personnels.TCustomXi::Creer(&personnel), 1u);
  auto& profs = AImage.Base->Table<TXiProfesseur>();
  TypeProfesseur prof = profs.NouvelArticle();
  prof.Ident = 0x61;
  prof.Nom = "P";
  ASSERT_EQ(profs.TCustomXi::Creer(&prof), 1u);
}

// Ident 0x71, kind of observation, author kind, author, pupil, date, comment, one byte, date of
// web viewing, punishment. The author kind comes before the author's ident, which cannot be
// resolved without it.
Octets LigneObservationEleve(uint8_t AGenre, uint32_t AAuteur, uint32_t APunition) {
  return Entier(0x71) + Entier(0x41) + Octets{AGenre} + Entier(static_cast<int32_t>(AAuteur)) +
         Entier(0x21) + DateObservation(45100.25) + Chaine("En classe") + Octets{1} +
         DateObservation(45101) + Entier(static_cast<int32_t>(APunition));
}

TEST(ObservationsElevesStockees, AuteurSelonSonGenre) {
  // GIA_Personnel looks for 0x51 among the staff and GIA_Professeur for 0x61 among the teachers,
  // both giving number 1. GIA_Administratif ignores the ident and reports nothing. A teacher ident
  // of 0 is reported as a missing row, while an inspector, a GIA_ProfesseurHistorique or the
  // unknown kind 9 is reported as a missing person.
  const struct {
    uint8_t Genre;
    uint32_t Auteur;
    uint32_t Punition;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{GIA_Administratif, 0x51, 0, 0, ""},
             {GIA_Personnel, 0x51, 0, 1, ""},
             {GIA_Professeur, 0x61, 0, 1, ""},
             {GIA_Professeur, 0, 0, 0, "Article inexistant"},
             {GIA_Inspecteur, 0x51, 0, 0, "Individu inexistant"},
             {GIA_ProfesseurHistorique, 0x61, 0, 0, "Individu inexistant"},
             {9, 0x61, 0, 0, "Individu inexistant"},
             // A punishment that does not exist is reported.
             {GIA_Personnel, 0x51, 0x81, 1, "Article inexistant"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageObservations({24, 0, 0, 0});
    RemplirReferencesObservationEleve(image);
    const Octets bloc = Entier(0x71) + Entier(1) + kArTiObservation +
                        LigneObservationEleve(un.Genre, un.Auteur, un.Punition);
    const TRef<IErreur> erreur = image.LireBloc("OBSERVATIONINDIVIDUELEVE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << int(un.Genre) << messages;
    else
      EXPECT_FALSE(erreur) << int(un.Genre) << messages;
    auto& table = image.Base->Table<TXiObservationIndividuEleve>();
    // A reference that cannot be resolved does not drop the row: it is kept with number 0 in that
    // field, and its other fields are still read.
    ASSERT_EQ(table.NombreArticles(), 1u);
    const TypeObservationIndividuEleve& lu = table.Donnees(table.NumeroDIdent(0x71));
    EXPECT_EQ(lu.NumeroIndividu, un.Numero) << int(un.Genre);
    EXPECT_EQ(lu.NumeroObservation, 1u);
    EXPECT_EQ(lu.NumeroEleve, 1u);
    EXPECT_EQ(lu.Commentaire, "En classe");
    EXPECT_EQ(lu.DTVisuWeb, 45101.0);
    // Holds for both kinds of case: 0 means no punishment, and 0x81 is not in the base, so it also
    // ends as 0 besides being reported.
    EXPECT_EQ(lu.NumeroPunition, 0u);
  }
}

TEST(ObservationsElevesStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageObservations({24, 0, 0, 0});
  RemplirReferencesObservationEleve(image);
  const Octets bloc =
      Entier(0x71) + Entier(1) + kArTiObservation + LigneObservationEleve(GIA_Professeur, 0x61, 0);
  const TRef<IErreur> erreur = image.LireBloc("OBSERVATIONINDIVIDUELEVE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("OBSERVATIONINDIVIDUELEVE");
  // The whole block can be compared here, header included, because loading this table adds no rows
  // of its own.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Writing: a teacher's number 0 is allowed, an inspector is reported.
TEST(ObservationsElevesStockees, AuteurALEcriture) {
  // Number 1 of a teacher is written as ident 0x61. Number 0 is written as ident 0 without a
  // message, whereas reading a teacher ident of 0 is reported. The inspector gives ident 0 and an
  // error even though his number is 1.
  const struct {
    TypeGenreIndividuAuteur Genre;
    uint32_t Numero;
    uint32_t Ident;
    bool Erreur;
  } cas[] = {{GIA_Professeur, 1, 0x61, false},
             {GIA_Professeur, 0, 0, false},
             {GIA_Administratif, 0, 0, false},
             {GIA_Inspecteur, 1, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageObservations({24, 0, 0, 0});
    RemplirReferencesObservationEleve(image);
    // The concrete storage class is needed to call the conversion by itself, with no block
    // written.
    auto* table = dynamic_cast<TRuzObservationIndividuEleve*>(
        image.Ruz->GetRuzDonneeParNom("OBSERVATIONINDIVIDUELEVE"));
    ASSERT_NE(table, nullptr);
    TypeObservationIndividuEleve ligne;
    ligne.NumeroObservation = 1;
    ligne.NumeroEleve = 1;
    ligne.GenreIndividu = un.Genre;
    ligne.NumeroIndividu = un.Numero;
    TypeRuzObservationIndividuEleve ruz;
    TRef<IErreur> erreur;
    table->ConvertirVersRuz(ligne, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_EQ(ruz.IdentIndividu, un.Ident) << int(un.Genre);
    EXPECT_EQ(ruz.IdentObservation, 0x41u);
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    if (un.Erreur) {
      // The error carries two messages, the general one about the conversion and the precise one
      // about the person, and both must be there.
      EXPECT_NE(Messages(erreur).find("Erreur conversion sérialisation"), std::string::npos);
      EXPECT_NE(Messages(erreur).find("Individu inexistant"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace calvane
