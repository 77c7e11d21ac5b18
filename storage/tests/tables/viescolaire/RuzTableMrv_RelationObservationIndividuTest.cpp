/*
 * Checks four stored school-life tables: persons linked to observations, postponed punishments,
 * links between sanctions, and symptoms linked to infirmary visits, the last for its first version
 * only. Loading tests create the referenced rows, pass a one-row block to LireBloc and compare the
 * resulting row numbers and error texts. For persons, a kind byte decides which table the ident
 * belongs to, and this is tested both when reading and when converting back to the stored form. A
 * failed reference is reported but does not remove the row, so tests check the error and the
 * loaded row separately.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationObservationIndividu.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "storage/tables/viescolaire/RuzTableMrv_ReportPunition.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiLiensVieScolaire{'A', 'r', 'T', 'i'};

// The version test relies on these four names being registered together, since it asks for each of
// them on the same kind of image.
TBaseEtImage ImageLiensVieScolaire(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONOBSERVATIONINDIVIDU"),
                       InstanciateurTableMrv("REPORTPUNITION"),
                       InstanciateurTableMrv("RELATIONSANCTIONSANCTIONSPRECEDENTES"),
                       InstanciateurTableMrv("RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE")});
}

// Converts to the signed type Entier expects without changing the 32 bits that are stored.
Octets CardinalLienVieScolaire(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// Works for a table whose rows have an Ident and which derives from TCustomXi. It returns the row
// number instead of asserting it, because ASSERT macros can only be used in functions returning
// void.
template <class X>
uint32_t LigneReferenceVieScolaire(X& ATable, uint32_t AIdent) {
  // Fields other than Ident stay as NouvelArticle set them; these tests need the rows only as
  // targets of a lookup.
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// Observation 0x11, staff member 0x21 and teacher 0x31, each at number 1.
void RemplirReferencesObservation(TBaseEtImage& AImage) {
  ASSERT_EQ(LigneReferenceVieScolaire(AImage.Base->Table<TXiObservation>(), 0x11), 1u);
  ASSERT_EQ(LigneReferenceVieScolaire(AImage.Base->Table<TXiPersonnel>(), 0x21), 1u);
  ASSERT_EQ(LigneReferenceVieScolaire(AImage.Base->Table<TXiProfesseur>(), 0x31), 1u);
}

// The observation is fixed at 0x11, which RemplirReferencesObservation creates, so an error can
// come only from the kind or the person.
Octets BlocObservationIndividu(uint8_t AGenre, uint32_t AIdentIndividu) {
  return CardinalLienVieScolaire(0x71) + Entier(1) + kArTiLiensVieScolaire +
         CardinalLienVieScolaire(0x71) + CardinalLienVieScolaire(0x11) + Octets{AGenre} +
         CardinalLienVieScolaire(AIdentIndividu);
}

// Only staff members and teachers are looked up; the administration has no
// row and every other kind is reported.
TEST(LiensVieScolaireStockes, IndividuSelonSonGenre) {
  // Two failures are told apart. A teacher looked up with 0x21 gives "Article inexistant", because
  // the kind is accepted but no teacher has that ident. A former teacher with 0x31 gives "Individu
  // inexistant" although a teacher with that ident exists, because the kind itself is refused. The
  // administration ignores the stored 0x21 and gets 0 without an error.
  const struct {
    const char* Nom;
    uint8_t Genre;
    uint32_t IdentIndividu;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{"administratif", GIA_Administratif, 0x21, 0, ""},
             {"inspecteur", GIA_Inspecteur, 0x21, 0, "Individu inexistant"},
             {"personnel", GIA_Personnel, 0x21, 1, ""},
             {"professeur", GIA_Professeur, 0x31, 1, ""},
             {"professeur absent", GIA_Professeur, 0x21, 0, "Article inexistant"},
             {"professeur historique", GIA_ProfesseurHistorique, 0x31, 0, "Individu inexistant"},
             {"personnel historique", GIA_PersonnelHistorique, 0x21, 0, "Individu inexistant"},
             {"hors genre", 9, 0x21, 0, "Individu inexistant"}};
  for (const auto& un : cas) {
    // A new image for each case keeps the table at one row, which the count below depends on.
    TBaseEtImage image = ImageLiensVieScolaire({24, 0, 0, 0});
    RemplirReferencesObservation(image);
    const TRef<IErreur> erreur =
        image.LireBloc("RELATIONOBSERVATIONINDIVIDU",
                       std::string(Vue(BlocObservationIndividu(un.Genre, un.IdentIndividu))));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << un.Nom << ": " << messages;
    else
      EXPECT_FALSE(erreur) << un.Nom << ": " << messages;
    auto& liens = image.Base->Table<TXiRelationObservationIndividu>();
    ASSERT_EQ(liens.NombreArticles(), 1u) << un.Nom;
    EXPECT_EQ(liens.Donnees(1).NumeroIndividu, un.Numero) << un.Nom;
    // The observation must be resolved even when the person was refused.
    EXPECT_EQ(liens.Donnees(1).NumeroObservation, 1u) << un.Nom;
  }
}

// The opposite direction, calling the conversion directly instead of writing a block, so that the
// stored fields and the error can be examined for kinds that are refused.
TEST(LiensVieScolaireStockes, IndividuReecritSelonSonGenre) {
  TBaseEtImage image = ImageLiensVieScolaire({24, 0, 0, 0});
  RemplirReferencesObservation(image);
  auto* table = dynamic_cast<TRuzRelationObservationIndividu*>(
      image.Ruz->GetRuzDonneeParNom("RELATIONOBSERVATIONINDIVIDU"));
  ASSERT_NE(table, nullptr);
  const struct {
    TypeGenreIndividuAuteur Genre;
    uint32_t Ident;
    bool Erreur;
  } cas[] = {{GIA_Administratif, 0, false},
             {GIA_Personnel, 0x21, false},
             {GIA_Professeur, 0x31, false},
             {GIA_Inspecteur, 0, true}};
  for (const auto& un : cas) {
    TypeRelationObservationIndividu article;
    article.Ident = 0x71;
    article.NumeroObservation = 1;
    article.GenreIndividu = un.Genre;
    // Number 1 is set for each kind. Staff and teacher turn it into 0x21 and 0x31, while the
    // administration still stores 0 without an error and the inspector stores 0 with one.
    article.NumeroIndividu = 1;
    TypeRuzRelationObservationIndividu ruz;
    // Declared inside the loop so that an error from one case cannot be seen by the next.
    TRef<IErreur> erreur;
    table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_EQ(ruz.IdentIndividu, un.Ident) << int(un.Genre);
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << int(un.Genre) << Messages(erreur);
    // The observation ident is filled in even when the person causes an error.
    EXPECT_EQ(ruz.IdentObservation, 0x11u);
  }
}

TEST(LiensVieScolaireStockes, PremieresVersions) {
  const struct {
    const char* Table;
    uint8_t Produit;
    TypeVersion Version;
    bool Existe;
  } cas[] = {{"RELATIONOBSERVATIONINDIVIDU", PQS_ZAV, {21, 9, 0, 0}, false},
             {"RELATIONOBSERVATIONINDIVIDU", 4, {22, 0, 0, 0}, true},
             {"REPORTPUNITION", PQS_CALVANE, {11, 9, 0, 0}, false},
             {"REPORTPUNITION", PQS_CALVANE, {12, 0, 0, 0}, true},
             {"REPORTPUNITION", PQS_ZAV, {19, 9, 0, 0}, false},
             {"REPORTPUNITION", 4, {1}, true},
             {"RELATIONSANCTIONSANCTIONSPRECEDENTES", PQS_CALVANE, {21, 9, 0, 0}, false},
             {"RELATIONSANCTIONSANCTIONSPRECEDENTES", PQS_MORVEX, {22, 0, 0, 0}, true},
             {"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", PQS_ZAV, {21, 9, 0, 0}, false},
             {"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", PQS_ZAV, {22, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensVieScolaire(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(un.Table) != nullptr, un.Existe)
        << un.Table << " " << int(un.Produit);
  }
}

// Postponements: the supervisors and the place are optional; the date, the
// place plus one and the state are kept as stored.
TEST(LiensVieScolaireStockes, ReportSansSurveillantRelu) {
  TBaseEtImage image = ImageLiensVieScolaire({24, 0, 0, 0});
  ASSERT_EQ(LigneReferenceVieScolaire(image.Base->Table<TXiProfesseur>(), 0x31), 1u);
  Octets date(8);
  // A quarter is exact in binary, so the date can be compared for strict equality after loading.
  const double valeur = 45100.25;
  std::memcpy(date.data(), &valeur, 8);
  // The row holds its ident, the date, the place, two references left at 0, the teacher 0x31 and
  // the state byte. Neither 0 may raise an error.
  const Octets bloc = CardinalLienVieScolaire(0x71) + Entier(1) + kArTiLiensVieScolaire +
                      CardinalLienVieScolaire(0x71) + date + CardinalLienVieScolaire(4) +
                      CardinalLienVieScolaire(0) + CardinalLienVieScolaire(0) +
                      CardinalLienVieScolaire(0x31) + Octets{TE_Non};
  const TRef<IErreur> erreur = image.LireBloc("REPORTPUNITION", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const TypeReportPunition& lu = image.Base->Table<TXiReportPunition>().Donnees(1);
  EXPECT_EQ(lu.DateReport, 45100.25);
  // The stored 4 must come back as 4: the reader does not take off the added one, so code using
  // this field has to allow for it.
  EXPECT_EQ(lu.PlaceReport, 4u);
  EXPECT_EQ(lu.NumeroProfesseurSurveillant, 1u);
  // An absent supervisor is number 0, while the teacher beside it was resolved to 1.
  EXPECT_EQ(lu.NumeroPersonnelSurveillant, 0u);
  EXPECT_EQ(lu.Etat, TE_Non);
  // The zeros must be written back as zeros and the teacher as 0x31 for the bytes to match.
  const std::string ecrit = image.EcrireBloc("REPORTPUNITION");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Both sanctions of a link are required.
TEST(LiensVieScolaireStockes, SanctionPrecedenteObligatoire) {
  TBaseEtImage image = ImageLiensVieScolaire({24, 0, 0, 0});
  ASSERT_EQ(LigneReferenceVieScolaire(image.Base->Table<TXiSanction>(), 0x31), 1u);
  // The first sanction exists and the previous one is 0. Unlike the optional references of a
  // postponement, this 0 has to be reported.
  const Octets bloc = CardinalLienVieScolaire(0x71) + Entier(1) + kArTiLiensVieScolaire +
                      CardinalLienVieScolaire(0x71) + CardinalLienVieScolaire(0x31) +
                      CardinalLienVieScolaire(0);
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONSANCTIONSANCTIONSPRECEDENTES", std::string(Vue(bloc)));
  EXPECT_TRUE(erreur);
  auto& liens = image.Base->Table<TXiRelationSanctionSanctionsPrecedentes>();
  ASSERT_EQ(liens.NombreArticles(), 1u);
  // The valid side of the link is kept and the other stays 0, so the error does not discard the
  // row.
  EXPECT_EQ(liens.Donnees(1).NumeroSanction, 1u);
  EXPECT_EQ(liens.Donnees(1).NumeroSanctionPrecedente, 0u);
}

}  // namespace
}  // namespace calvane
