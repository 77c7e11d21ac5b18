/*
 * Checks the stored form of resource absences, whose row names its resource by a kind and an
 * Ident. The kind picks the table in which the Ident is looked up, so the base must have a table
 * associated with that kind before a row can be resolved. Some tests pass whole blocks through an
 * image, others call the row conversions directly to see the exact error. Across them, a resource
 * that cannot be resolved leaves number 0 and an error.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageAbsencesRessource(const TypeVersion& AVersion, uint8_t AProduit) {
  // Only this table has a stored form in the image; motives, rooms and sites are created in the
  // base by the helper below.
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("ABSENCERESSOURCE")});
}

// A motive of Ident 101 and a room of Ident 201, both number 1; the rooms
// answer the room kind.
void RemplirAbsencesRessource(TBaseEtImage& AImage) {
  auto& motifs = AImage.Base->Table<TXiMotifAbsenceRessource>();
  // Setting the last Ident to 100 makes the motive's Ident 101, and 200 does the same for the room
  // with 201. Idents thus differ from the numbers, so a row that stored a number in place of an
  // Ident would be noticed.
  motifs.SetDernierIdent(100);
  TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
  motif.Libelle = "Sortie";
  // ASSERT_EQ needs a function returning void, so the number is checked here and the tests simply
  // use 1.
  ASSERT_EQ(motifs.Creer(motif), 1u);
  auto& salles = AImage.Base->Table<TXiSalle>();
  salles.SetDernierIdent(200);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "S1";
  // The room refers to its site by number, so the site has to be created first.
  auto& sites = AImage.Base->Table<TXiSite>();
  TypeSite site = sites.NouvelArticle();
  site.OrigineCreation = OCS_Pre_Principal;
  salle.NumeroSite = sites.Creer(site);
  ASSERT_EQ(salles.Creer(salle), 1u);
  // Without this association the kind Salle would lead to no table and the room could not be
  // found. No other kind is associated, which the missing-table case below depends on.
  AImage.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Salle, &salles);
}

struct TCasLecteurAbsenceRessource {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  // A flag is enough, because the same class serves the versions in which the table exists.
  bool Existe;
};

class LecteursAbsencesRessource : public testing::TestWithParam<TCasLecteurAbsenceRessource> {};

TEST_P(LecteursAbsencesRessource, SelonProduitEtVersion) {
  const TCasLecteurAbsenceRessource& cas = GetParam();
  TBaseEtImage image = ImageAbsencesRessource(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("ABSENCERESSOURCE");
  EXPECT_EQ(table != nullptr, cas.Existe);
  if (table) {
    // The string_view makes the comparison one of text, whatever pointer the name comes from.
    EXPECT_EQ(table->Classe().Nom, std::string_view("TRuzAbsenceRessource"));
  }
}

// For Morvex the table starts at 20, so 19.9 has none and 20.0 has it; Zav 5 and Calvane 10
// already have it.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursAbsencesRessource,
    testing::Values(TCasLecteurAbsenceRessource{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, false},
                    TCasLecteurAbsenceRessource{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true},
                    TCasLecteurAbsenceRessource{"Zav5", PQS_ZAV, {5, 0, 0, 0}, true},
                    TCasLecteurAbsenceRessource{"Calvane10", PQS_CALVANE, {10, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<TCasLecteurAbsenceRessource>& AInfo) {
      return AInfo.param.Nom;
    });

const Octets kArTiAbsenceRessource{'A', 'r', 'T', 'i'};

// Ident, first and last places, motive Ident, kind, resource Ident, memo.
Octets LigneAbsenceRessource(uint32_t AIdent, uint8_t AGenre, uint32_t ARessource) {
  // The kind byte precedes the resource Ident. Places are stored as they are, while the motive and
  // the resource are stored by Ident.
  return Entier(static_cast<int32_t>(AIdent)) + Entier(10) + Entier(14) + Entier(101) +
         Octets{AGenre} + Entier(static_cast<int32_t>(ARessource)) + Chaine("m");
}

// LireBloc takes its block as a string, while the expected bytes are built as Octets.
std::string TexteAbsenceRessource(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

TEST(AbsencesRessourceStockees, LigneEcriteEtRelue) {
  TBaseEtImage source = ImageAbsencesRessource({24, 0, 0, 0}, PQS_CALVANE);
  RemplirAbsencesRessource(source);
  auto& absences = source.Base->Table<TXiAbsenceRessource>();
  // The row created next gets Ident 0x31.
  absences.SetDernierIdent(0x30);
  TypeAbsenceRessource absence = absences.NouvelArticle();
  absence.PlaceDebut = 10;
  absence.PlaceFin = 14;
  absence.NumeroMotif = 1;
  absence.GenreRessource = Salle;
  absence.NumeroRessource = 1;
  absence.MemoAbsence = "m";
  ASSERT_EQ(absences.Creer(absence), 1u);
  const std::string bloc = source.EcrireBloc("ABSENCERESSOURCE");
  // Motive number 1 must come out as 101 and room number 1 as 201; the kind Salle is stored as 4.
  const Octets attendu =
      Entier(0x31) + Entier(1) + kArTiAbsenceRessource + LigneAbsenceRessource(0x31, 4, 201);
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);

  // The second base has its own motive and room, since the block carries only their Idents and the
  // reader must find the numbers again.
  TBaseEtImage cible = ImageAbsencesRessource({24, 0, 0, 0}, PQS_CALVANE);
  RemplirAbsencesRessource(cible);
  const TRef<IErreur> erreur = cible.LireBloc("ABSENCERESSOURCE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiAbsenceRessource>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  const TypeAbsenceRessource& lue = lues.Donnees(1);
  EXPECT_EQ(lue.Ident, 0x31u);
  EXPECT_EQ(lue.PlaceDebut, 10u);
  EXPECT_EQ(lue.PlaceFin, 14u);
  EXPECT_EQ(lue.NumeroMotif, 1u);
  EXPECT_EQ(lue.GenreRessource, Salle);
  EXPECT_EQ(lue.NumeroRessource, 1u);
  EXPECT_EQ(lue.MemoAbsence, "m");
}

// A kind outside the resource kinds names no table: the row is converted with
// resource 0 and one error; the next row is read as usual.
TEST(AbsencesRessourceStockees, GenreInconnuDonneRessourceNulle) {
  TBaseEtImage cible = ImageAbsencesRessource({24, 0, 0, 0}, PQS_CALVANE);
  RemplirAbsencesRessource(cible);
  // The conversions are called on the concrete class, so one row can be tested without the block
  // around it.
  auto* table =
      dynamic_cast<TRuzAbsenceRessource*>(cible.Ruz->GetRuzDonneeParNom("ABSENCERESSOURCE"));
  ASSERT_NE(table, nullptr);
  TypeRuzAbsenceRessource ruz;
  ruz.Ident = 5;
  ruz.IdentMotif = 101;
  // The cast forces a value that matches no resource kind, as a stored byte could.
  ruz.GenreRessource = static_cast<TypeGenreRessource>(7);
  ruz.IdentRessource = 201;
  TypeAbsenceRessource article;
  // Starting from 9 proves that the conversion itself sets the number to 0 and does not just leave
  // it untouched.
  article.NumeroRessource = 9;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(article.NumeroRessource, 0u);
  EXPECT_EQ(article.NumeroMotif, 1u);
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion déserialisation ABSENCERESSOURCE (TRuzAbsenceRessource) | "
            "Ressource inexistante");

  // Written back: Ident 0 and the writing message.
  TypeRuzAbsenceRessource ecrit;
  // The same error variable is passed again; the exact match below shows that the writing message
  // replaces the reading one.
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(ecrit.IdentRessource, 0u);
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion sérialisation ABSENCERESSOURCE | "
            "Ressource inexistante");

  // The header announces last Ident 0x40 and two rows. The bad row comes first, so the second is
  // read correctly only if the first was consumed to its full length.
  const TRef<IErreur> lecture = cible.LireBloc(
      "ABSENCERESSOURCE",
      TexteAbsenceRessource(Entier(0x40) + Entier(2) + kArTiAbsenceRessource +
                            LigneAbsenceRessource(0x3F, 7, 201) + kArTiAbsenceRessource +
                            LigneAbsenceRessource(0x40, 4, 201)));
  // Only a part of the message is looked for, because the block read may surround it with more
  // text.
  EXPECT_NE(Messages(lecture).find("Ressource inexistante"), std::string::npos)
      << Messages(lecture);
  auto& lues = cible.Base->Table<TXiAbsenceRessource>();
  ASSERT_EQ(lues.NombreArticles(), 2u);
  EXPECT_EQ(lues.Donnees(1).NumeroRessource, 0u);
  EXPECT_EQ(lues.Donnees(2).NumeroRessource, 1u);
  EXPECT_EQ(lues.Donnees(2).Ident, 0x40u);
}

// A kind whose table the base does not hold, or an unknown room, is an
// ordinary missing reference.
TEST(AbsencesRessourceStockees, RessourceObligatoire) {
  TBaseEtImage cible = ImageAbsencesRessource({24, 0, 0, 0}, PQS_CALVANE);
  RemplirAbsencesRessource(cible);
  auto* table =
      dynamic_cast<TRuzAbsenceRessource*>(cible.Ruz->GetRuzDonneeParNom("ABSENCERESSOURCE"));
  ASSERT_NE(table, nullptr);
  // Ident 999 belongs to no room, and Ident 0 is not accepted as "no resource" either. For Groupe
  // the table itself is missing, so 201 is reported without a table name even though a room has
  // that Ident.
  const struct {
    TypeGenreRessource Genre;
    uint32_t Ident;
    const char* Message;
  } cas[] = {{Salle, 999, "Article inexistant TXiSalle - IDENT = 999"},
             {Salle, 0, "Article inexistant TXiSalle - IDENT = 0"},
             {Groupe, 201, "Table inexistante - IDENT = 201"}};
  for (const auto& un : cas) {
    TypeRuzAbsenceRessource ruz;
    // The motive is a valid one, so the resource is the reference under test.
    ruz.IdentMotif = 101;
    ruz.GenreRessource = un.Genre;
    ruz.IdentRessource = un.Ident;
    TypeAbsenceRessource article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroRessource, 0u) << un.Message;
    EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
  }
}

}  // namespace
}  // namespace calvane
