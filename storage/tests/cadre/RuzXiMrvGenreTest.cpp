/*
 * Checks how a TRuzXiMrv turns the ident of a row, as files hold it, into the number of that row
 * in its table, and back. The target table is either passed in or found from a resource kind
 * through the association the fixture sets up. The tests call these conversions directly on a
 * small MATIERE table, whose name appears in the conversion errors. Without a default, a failure
 * gives 0 and a message, searched for its telling part.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

struct TypeRuzMatiereGenreEssai {
  uint32_t Ident = 0;
};
// Boost.Describe knows the fields listed here and no others, so one added to the struct must be
// added here too before code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(TypeRuzMatiereGenreEssai, (), (Ident))

class TRuzMatiereGenreEssai : public TRuzXiMrvType<TXiMatiere, TypeRuzMatiereGenreEssai> {
  CALVANE_CLASSE(TRuzMatiereGenreEssai, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMatiereGenreEssai& ARuz, TypeMatiere& AArticle, uint8_t,
                      TRef<IErreur>&) override {
    AArticle.Ident = ARuz.Ident;
  }
  void ArticleVersRuz(const TypeMatiere& AArticle, TypeRuzMatiereGenreEssai& ARuz, uint8_t,
                      uint32_t, TRef<IErreur>&) override {
    ARuz.Ident = AArticle.Ident;
  }
};

TRuzXi* InstancierMatiereGenreEssai(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzMatiereGenreEssai, TXiMatiere>({}, "MATIERE");
}

// A room of Ident 201 at number 1, associated with the room kind; the
// teachers' kind has no table.
struct RuzXiMrvGenre : testing::Test {
  // With the last ident at 200 the room gets Ident 201 while its number is 1, so mixing the two up
  // shows. The site is created first because the room stores its number. Table is null if the cast
  // fails, hence the assertion that opens each test.
  RuzXiMrvGenre() {
    auto& salles = Image.Base->Table<TXiSalle>();
    salles.SetDernierIdent(200);
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = "S1";
    auto& sites = Image.Base->Table<TXiSite>();
    TypeSite site = sites.NouvelArticle();
    site.OrigineCreation = OCS_Pre_Principal;
    salle.NumeroSite = sites.Creer(site);
    Numero = salles.Creer(salle);
    Image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Salle, &salles);
    Table = dynamic_cast<TRuzXiMrv*>(Image.Ruz->GetRuzDonneeParNom("MATIERE"));
  }
  TBaseEtImage Image{
      TypeVersion{24, 0, 0, 0}, PQS_CALVANE, {{"MATIERE", &InstancierMatiereGenreEssai}}};
  TRuzXiMrv* Table = nullptr;
  uint32_t Numero = 0;
};

TEST_F(RuzXiMrvGenre, MapsAnIdentInTheTableOfItsKindAndNeverPastTheKinds) {
  ASSERT_NE(Table, nullptr);
  ASSERT_EQ(Numero, 1u);
  // Genre is a signed 64-bit value, so 250 and -1 arrive as they are. Those two and Salle + 1 are
  // refused as kinds, with the conversion error, whereas Professeur passes that check and fails
  // for want of a table. Ident 0 is an error here, unlike an optional reference in
  // IdentVersNumero.
  struct {
    int64_t Genre;
    uint32_t Ident;
    uint32_t Attendu;
    const char* Erreur;
  } cas[] = {
      {Salle, 201, 1, ""},
      {Salle, 999, 0, "Article inexistant TXiSalle - IDENT = 999"},
      {Salle, 0, 0, "IDENT = 0"},
      {Professeur, 5, 0, "Table inexistante - IDENT = 5"},
      {Salle + 1, 201, 0,
       "Erreur conversion déserialisation MATIERE (TRuzMatiereGenreEssai) | Ressource ?"},
      {250, 201, 0,
       "Erreur conversion déserialisation MATIERE (TRuzMatiereGenreEssai) | Ressource ?"},
      {-1, 201, 0,
       "Erreur conversion déserialisation MATIERE (TRuzMatiereGenreEssai) | Ressource ?"},
  };
  for (const auto& c : cas) {
    TRef<IErreur> erreur;
    EXPECT_EQ(Table->IdentVersNumeroSelonGenre(&InfoType<TypeGenreRessource>(), c.Genre, Salle,
                                               c.Ident, "Ressource ?", erreur),
              c.Attendu)
        << c.Genre << " " << c.Ident;
    const std::string messages = Messages(erreur);
    if (std::string(c.Erreur).empty())
      EXPECT_EQ(messages, "") << c.Genre;
    else
      EXPECT_NE(messages.find(c.Erreur), std::string::npos) << messages;
  }
}

// An optional reference left empty reads as 0 with no error, with or without its table; a
// required one, or an ident that no row carries, is reported unless a default stands in.
TEST_F(RuzXiMrvGenre, MapsAnIdentAndReportsOnlyWhatAnOptionalZeroIsNot) {
  ASSERT_NE(Table, nullptr);
  auto* salles = &Image.Base->Table<TXiSalle>();
  // Defaut says whether the last argument, 7, may stand in for a failure. The sole room has number
  // 1, so a 7 can come from nowhere else: ident 999 gives 7 without error when Defaut is true, and
  // 0 with an error when it is false.
  struct {
    TXiClientServeur_* Cible;
    uint32_t Ident;
    bool Obligatoire;
    bool Defaut;
    uint32_t Attendu;
    const char* Erreur;
  } cas[] = {
      {salles, 201, false, false, 1, ""},
      {salles, 201, true, false, 1, ""},
      {salles, 0, false, false, 0, ""},
      {nullptr, 0, false, false, 0, ""},
      {salles, 0, true, false, 0, "Article inexistant TXiSalle - IDENT = 0"},
      {nullptr, 0, true, false, 0, "Table inexistante - IDENT = 0"},
      {salles, 999, false, false, 0, "Article inexistant TXiSalle - IDENT = 999"},
      {salles, 0, true, true, 7, ""},
      {salles, 999, false, true, 7, ""},
  };
  for (const auto& c : cas) {
    TRef<IErreur> erreur;
    EXPECT_EQ(Table->IdentVersNumero(c.Cible, c.Ident, c.Obligatoire, erreur, c.Defaut, 7),
              c.Attendu)
        << c.Ident << " " << c.Obligatoire;
    const std::string messages = Messages(erreur);
    if (std::string(c.Erreur).empty())
      EXPECT_EQ(messages, "") << c.Ident << " " << c.Obligatoire;
    else
      EXPECT_NE(messages.find(c.Erreur), std::string::npos) << messages;
  }
}

TEST_F(RuzXiMrvGenre, WritesTheKindByItsLowSevenBits) {
  ASSERT_NE(Table, nullptr);
  // 0x80 | Salle loses its top bit and finds the room, giving 201. 0xFF becomes 127 and is refused
  // like Salle + 1. Number 7 passes the kind check but has no row, so the result is 0.
  struct {
    uint8_t Genre;
    uint32_t Numero;
    uint32_t Attendu;
    const char* Erreur;
  } cas[] = {
      {Salle, 1, 201, ""},
      {0x80 | Salle, 1, 201, ""},
      {Salle, 7, 0, "Numero = 7"},
      {0xFF, 1, 0, "Erreur conversion sérialisation MATIERE | Ressource ?"},
      {Salle + 1, 1, 0, "Erreur conversion sérialisation MATIERE | Ressource ?"},
  };
  for (const auto& c : cas) {
    TRef<IErreur> erreur;
    // The kind is streamed as int because a uint8_t would print as a character.
    EXPECT_EQ(Table->NumeroVersIdentSelonGenre(&InfoType<TypeGenreRessource>(), c.Genre, Salle,
                                               c.Numero, "Ressource ?", erreur),
              c.Attendu)
        << int(c.Genre);
    const std::string messages = Messages(erreur);
    if (std::string(c.Erreur).empty())
      EXPECT_EQ(messages, "") << int(c.Genre);
    else
      EXPECT_NE(messages.find(c.Erreur), std::string::npos) << messages;
  }
}

}  // namespace
}  // namespace calvane
