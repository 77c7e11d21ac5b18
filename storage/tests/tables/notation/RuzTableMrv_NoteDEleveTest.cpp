#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_Devoir.h"
#include "storage/tables/notation/RuzTableMrv_NoteDEleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageNotesDEleves(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("DEVOIR"), InstanciateurTableMrv("NOTEDELEVE"),
                       InstanciateurTableMrv("NOTEEXAMEN"), InstanciateurTableMrv("MASQUENOTE")});
}

// A pupil of Ident 41, an assessment of Ident 61 (of a service of Ident 51),
// a meta-subject of Ident 71, all at number 1.
void RemplirNotesDEleves(TBaseEtImage& AImage) {
  auto& comptes = AImage.Base->Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("eleve");
  const uint32_t numeroCompte = comptes.Creer(compte);
  auto& regimes = AImage.Base->Table<TXiRegimeSortie>();
  regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  auto& eleves = AImage.Base->Table<TXiEleve>();
  eleves.SetDernierIdent(40);
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.NumeroAuthentifiant = numeroCompte;
  eleve.NumeroAuthentifiantENT = numeroCompte;
  ASSERT_EQ(eleves.Creer(eleve), 1u);
  // The assessment's service, whose own references are not under test.
  auto& services = AImage.Base->Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.Ident = 51;
  ASSERT_EQ(services.TCustomXi::Creer(&service), 1u);
  auto& devoirs = AImage.Base->Table<TXiDevoir>();
  devoirs.SetDernierIdent(60);
  TypeDevoir devoir = devoirs.NouvelArticle();
  devoir.NumeroService = 1;
  ASSERT_EQ(devoirs.Creer(devoir), 1u);
  auto& metas = AImage.Base->Table<TXiMetaMatiere>();
  metas.SetDernierIdent(70);
  TypeMetaMatiere meta = metas.NouvelArticle();
  meta.Libelle = "Francais";
  ASSERT_EQ(metas.Creer(meta), 1u);
}

struct TCasPresenceNotes {
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  bool Existe;
};

class PresenceTablesNotes : public testing::TestWithParam<TCasPresenceNotes> {};

TEST_P(PresenceTablesNotes, SelonProduitEtVersion) {
  const TCasPresenceNotes& cas = GetParam();
  TBaseEtImage image = ImageNotesDEleves(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PresenceTablesNotes,
    testing::Values(TCasPresenceNotes{"NOTEDELEVE", PQS_MORVEX, {19, 9, 0, 0}, false},
                    TCasPresenceNotes{"NOTEDELEVE", PQS_MORVEX, {20, 0, 0, 0}, true},
                    TCasPresenceNotes{"NOTEDELEVE", PQS_ZAV, {19, 9, 0, 0}, false},
                    TCasPresenceNotes{"NOTEDELEVE", PQS_ZAV, {20, 0, 0, 0}, true},
                    TCasPresenceNotes{"NOTEDELEVE", PQS_CALVANE, {5, 0, 0, 0}, true},
                    TCasPresenceNotes{"NOTEEXAMEN", PQS_CALVANE, {20, 5, 0, 0}, false},
                    TCasPresenceNotes{"NOTEEXAMEN", PQS_MORVEX, {21, 0, 0, 0}, true},
                    TCasPresenceNotes{"MASQUENOTE", PQS_CALVANE, {20, 5, 0, 0}, false},
                    TCasPresenceNotes{"MASQUENOTE", PQS_ZAV, {21, 9, 0, 0}, false},
                    TCasPresenceNotes{"MASQUENOTE", PQS_ZAV, {22, 0, 0, 0}, true}));

const Octets kArTiNotes{'A', 'r', 'T', 'i'};

std::string TexteNotes(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// A grade, its mask and an exam grade written as stored, then read back.
TEST(NotesDElevesStockees, LignesOctetParOctet) {
  TBaseEtImage source = ImageNotesDEleves({24, 0, 0, 0}, PQS_CALVANE);
  RemplirNotesDEleves(source);
  auto& notes = source.Base->Table<TXiNoteDEleve>();
  notes.SetDernierIdent(0x80);
  ASSERT_EQ(notes.Creer(TypeNoteDEleve{0, 0x0312, 1, 1}), 1u);
  auto& masques = source.Base->Table<TXiMasqueNote>();
  masques.SetDernierIdent(0x90);
  ASSERT_EQ(masques.Creer(TypeMasqueNote{0, 1, 0x0204}), 1u);
  auto& examens = source.Base->Table<TXiNoteExamen>();
  examens.SetDernierIdent(0xA0);
  ASSERT_EQ(examens.Creer(TypeNoteExamen{0, 1, 1, 0, 0x0506}), 1u);

  const struct {
    const char* Table;
    Octets Bloc;
  } attendus[] = {
      {"NOTEDELEVE", Entier(0x81) + Entier(1) + kArTiNotes + Entier(0x81) + Octets{0x12, 0x03} +
                         Entier(41) + Entier(61)},
      {"MASQUENOTE",
       Entier(0x91) + Entier(1) + kArTiNotes + Entier(0x91) + Entier(0x81) + Octets{0x04, 0x02}},
      {"NOTEEXAMEN", Entier(0xA1) + Entier(1) + kArTiNotes + Entier(0xA1) + Entier(41) +
                         Entier(71) + Entier(0) + Octets{0x06, 0x05}},
  };
  TBaseEtImage cible = ImageNotesDEleves({24, 0, 0, 0}, PQS_CALVANE);
  RemplirNotesDEleves(cible);
  for (const auto& attendu : attendus) {
    const std::string bloc = source.EcrireBloc(attendu.Table);
    EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu.Bloc) << attendu.Table;
    const TRef<IErreur> erreur = cible.LireBloc(attendu.Table, bloc);
    EXPECT_FALSE(erreur) << Messages(erreur);
  }
  const TypeNoteDEleve note = cible.Base->Table<TXiNoteDEleve>().Donnees(1);
  EXPECT_EQ(note.Ident, 0x81u);
  EXPECT_EQ(note.Note, 0x0312);
  EXPECT_EQ(note.NumeroEleve, 1u);
  EXPECT_EQ(note.NumeroDevoir, 1u);
  const TypeMasqueNote masque = cible.Base->Table<TXiMasqueNote>().Donnees(1);
  EXPECT_EQ(masque.NumeroNoteDEleve, 1u);
  EXPECT_EQ(masque.Masque, 0x0204);
  const TypeNoteExamen examen = cible.Base->Table<TXiNoteExamen>().Donnees(1);
  EXPECT_EQ(examen.NumeroEleve, 1u);
  EXPECT_EQ(examen.NumeroMetaMatiere, 1u);
  EXPECT_EQ(examen.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(examen.Note, 0x0506);
}

// A grade whose pupil or assessment is missing keeps 0 there and is reported;
// the row stays.
TEST(NotesDElevesStockees, ReferencesObligatoires) {
  TBaseEtImage cible = ImageNotesDEleves({24, 0, 0, 0}, PQS_CALVANE);
  RemplirNotesDEleves(cible);
  const TRef<IErreur> erreur = cible.LireBloc(
      "NOTEDELEVE", TexteNotes(Entier(0x82) + Entier(2) + kArTiNotes + Entier(0x81) +
                               Octets{10, 0} + Entier(999) + Entier(61) + kArTiNotes +
                               Entier(0x82) + Octets{11, 0} + Entier(41) + Entier(0)));
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEleve - IDENT = 999"), std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Article inexistant TXiDevoir - IDENT = 0"), std::string::npos)
      << messages;
  auto& notes = cible.Base->Table<TXiNoteDEleve>();
  ASSERT_EQ(notes.NombreArticles(), 2u);
  EXPECT_EQ(notes.Donnees(1).NumeroEleve, 0u);
  EXPECT_EQ(notes.Donnees(1).NumeroDevoir, 1u);
  EXPECT_EQ(notes.Donnees(2).NumeroEleve, 1u);
  EXPECT_EQ(notes.Donnees(2).NumeroDevoir, 0u);
}

// The grading period of an exam grade is optional: 0 is silent, an Ident the
// base cannot resolve is reported; pupil and meta-subject are mandatory.
TEST(NotesDElevesStockees, ReferencesNoteExamen) {
  TBaseEtImage cible = ImageNotesDEleves({24, 0, 0, 0}, PQS_CALVANE);
  RemplirNotesDEleves(cible);
  auto* table = dynamic_cast<TRuzNoteExamen*>(cible.Ruz->GetRuzDonneeParNom("NOTEEXAMEN"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint32_t Eleve, MetaMatiere, Periode;
    uint32_t NumeroEleve, NumeroMetaMatiere;
    const char* Message;  // empty: no error
  } cas[] = {
      {41, 71, 0, 1, 1, ""},
      {42, 71, 0, 0, 1, "Article inexistant TXiEleve - IDENT = 42"},
      {41, 0, 0, 1, 0, "Article inexistant TXiMetaMatiere - IDENT = 0"},
      {41, 71, 5, 1, 1, "IDENT = 5"},
  };
  for (const auto& un : cas) {
    TypeRuzNoteExamen ruz{9, un.Eleve, un.MetaMatiere, un.Periode, 12};
    TypeNoteExamen article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroEleve, un.NumeroEleve) << un.Message;
    EXPECT_EQ(article.NumeroMetaMatiere, un.NumeroMetaMatiere) << un.Message;
    EXPECT_EQ(article.NumeroPeriodeNotation, 0u) << un.Message;
    EXPECT_EQ(article.Note, 12);
    if (*un.Message == 0)
      EXPECT_FALSE(erreur) << Messages(erreur);
    else
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
  }
}

// A mask whose grade is missing is reported and kept with 0.
TEST(NotesDElevesStockees, MasqueSansNote) {
  TBaseEtImage cible = ImageNotesDEleves({24, 0, 0, 0}, PQS_CALVANE);
  RemplirNotesDEleves(cible);
  const TRef<IErreur> erreur =
      cible.LireBloc("MASQUENOTE", TexteNotes(Entier(0x91) + Entier(1) + kArTiNotes + Entier(0x91) +
                                              Entier(0x55) + Octets{1, 0}));
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiNoteDEleve - IDENT = 85"),
            std::string::npos)
      << Messages(erreur);
  auto& masques = cible.Base->Table<TXiMasqueNote>();
  ASSERT_EQ(masques.NombreArticles(), 1u);
  EXPECT_EQ(masques.Donnees(1).NumeroNoteDEleve, 0u);
  EXPECT_EQ(masques.Donnees(1).Masque, 1);
}

}  // namespace
}  // namespace calvane
