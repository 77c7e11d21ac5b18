/*
 * Checks how course cancellations are stored under ANNULATIONCOURS: which reader a product and
 * version get, how a stored cause is translated on reading, and which bytes come out on writing.
 * The reading and writing tests build a new image per case, fill the course and the absence that
 * rows refer to, then compare against blocks assembled by hand. Rows hold Idents (course 7,
 * absence 0x91) while articles in memory hold table numbers (1 for both), so the references must
 * be in place before a block is converted. Both directions share one row helper, so a change to it
 * moves both expectations.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_AnnulationCours.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker expected before the row; in a block it follows the last Ident and the row count.
const Octets kArTiAnnulationCours{'A', 'r', 'T', 'i'};
// Weeks 1 and 9: bits 1 and 9 of the seven bytes, then FEmpty.
const Octets kDomaineAnnulationCours{0x02, 0x02, 0, 0, 0, 0, 0, 0};

TBaseEtImage ImageAnnulationsCours(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("ANNULATIONCOURS")});
}

// The course 7 at number 1 and the resource absence 0x91 at number 1.
void RemplirReferencesAnnulationCours(TBaseEtImage& AImage) {
  AImage.Base->RemplirReferencesCours();
  auto& cours = *AImage.Base->Cours;
  // The next course takes Ident 7, the value the stored rows carry, while its table number is 1.
  cours.SetDernierIdent(6);
  ASSERT_EQ(cours.Creer(cours.NouvelArticle()), 1u);
  auto& absences = AImage.Base->Table<TXiAbsenceRessource>();
  TypeAbsenceRessource absence = absences.NouvelArticle();
  absence.Ident = 0x91;
  // The qualified call goes straight to the base class creation, so the absence keeps the chosen
  // Ident 0x91 that the rows look up.
  ASSERT_EQ(absences.TCustomXi::Creer(&absence), 1u);
}

Octets LigneAnnulationCours(uint8_t ACause, uint32_t AIdentCause) {
  return Entier(0x51) + Entier(7) + Octets{ACause} + Entier(static_cast<int32_t>(AIdentCause)) +
         kDomaineAnnulationCours;
}

struct TCasLecteurAnnulationCours {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursAnnulationsCours : public testing::TestWithParam<TCasLecteurAnnulationCours> {};

TEST_P(LecteursAnnulationsCours, SelonProduitEtVersion) {
  const TCasLecteurAnnulationCours& cas = GetParam();
  TBaseEtImage image = ImageAnnulationsCours(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("ANNULATIONCOURS");
  ASSERT_EQ(table != nullptr, cas.Classe != nullptr);
  // The assertion above ties a present table to a non-null Classe, which matters because a
  // string_view must not be built from a null pointer.
  if (table) {
    EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursAnnulationsCours,
    testing::Values(
        TCasLecteurAnnulationCours{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, nullptr},
        TCasLecteurAnnulationCours{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzAnnulationCours"},
        TCasLecteurAnnulationCours{"Calvane8_0_0", PQS_CALVANE, {8, 0, 0, 9}, nullptr},
        TCasLecteurAnnulationCours{
            "Calvane8_0_1", PQS_CALVANE, {8, 0, 1, 0}, "TRuzAnnulationCours"},
        TCasLecteurAnnulationCours{"Zav1", PQS_ZAV, {1, 0, 0, 0}, "TRuzAnnulationCours"},
        TCasLecteurAnnulationCours{"Calvane22", PQS_CALVANE, {22, 9, 9, 9}, "TRuzAnnulationCours"},
        TCasLecteurAnnulationCours{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzAnnulationCours23"},
        TCasLecteurAnnulationCours{
            "Calvane23_9", PQS_CALVANE, {23, 9, 9, 9}, "TRuzAnnulationCours23"},
        TCasLecteurAnnulationCours{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzAnnulationCours"}),
    [](const testing::TestParamInfo<TCasLecteurAnnulationCours>& AInfo) {
      return AInfo.param.Nom;
    });

// Only an absence names its cause; the ignored overlap of 23.x is an overlap.
TEST(AnnulationsCoursStockees, CauseSelonLaVersion) {
  // The 23.x reader maps both 10 and 9 to cacCalvaneSuperposition. For an absence, cause Ident 0
  // silently gives number 0, while the unknown 0x99 gives number 0 and an error naming 153. Other
  // causes ignore the Ident: 0x99 with stored cause 3 raises nothing.
  const struct {
    TypeVersion Version;
    uint8_t Stockee;
    uint32_t IdentCause;
    TypeCauseAnnulationCours Lue;
    uint32_t NumeroCause;
    const char* Erreur;  // empty: none
  } cas[] = {{{23, 0, 0, 0}, 10, 0, cacCalvaneSuperposition, 0, ""},
             {{23, 0, 0, 0}, 9, 0, cacCalvaneSuperposition, 0, ""},
             {{23, 0, 0, 0}, 8, 0, cacHistorique, 0, ""},
             {{23, 0, 0, 0}, 0, 0x91, cacAbsence, 1, ""},
             {{22, 0, 0, 0}, 0, 0x91, cacAbsence, 1, ""},
             {{24, 0, 0, 0}, 0, 0x91, cacAbsence, 1, ""},
             {{24, 0, 0, 0}, 0, 0, cacAbsence, 0, ""},
             {{24, 0, 0, 0}, 0, 0x99, cacAbsence, 0, "IDENT = 153"},
             {{24, 0, 0, 0}, 1, 0x91, cacManuelle, 0, ""},
             {{22, 0, 0, 0}, 3, 0x99, cacTemporaire, 0, ""}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAnnulationsCours(un.Version);
    RemplirReferencesAnnulationCours(image);
    const Octets bloc = Entier(0x51) + Entier(1) + kArTiAnnulationCours +
                        LigneAnnulationCours(un.Stockee, un.IdentCause);
    const TRef<IErreur> erreur = image.LireBloc("ANNULATIONCOURS", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << messages;
    else
      EXPECT_FALSE(erreur) << int(un.Stockee) << messages;
    auto& annulations = *image.Base->Annulations;
    ASSERT_EQ(annulations.NombreArticles(), 1u);
    // The row is found again by its stored Ident, even in the case that reports an error: a
    // missing cause does not drop the cancellation.
    const TypeAnnulationCours& lue = annulations.Donnees(annulations.NumeroDIdent(0x51));
    EXPECT_EQ(lue.GenreCauseAnnulation, un.Lue) << int(un.Stockee);
    EXPECT_EQ(lue.NumeroCauseAnnulation, un.NumeroCause) << int(un.Stockee);
    EXPECT_EQ(lue.NumeroCours, 1u);
    EXPECT_TRUE(lue.DomaineAnnulation.Contient(9));
    EXPECT_FALSE(lue.DomaineAnnulation.Contient(2));
  }
}

// A manual cancellation
// stores no cause.
TEST(AnnulationsCoursStockees, EcritesDansLaFormeCourante) {
  const struct {
    TypeCauseAnnulationCours Cause;
    uint32_t NumeroCause;
    // For cacManuelle the article holds cause number 1, a real absence, yet 0 must be written: the
    // kind decides, not the number.
    uint32_t IdentCause;
  } cas[] = {{cacAbsence, 1, 0x91}, {cacManuelle, 1, 0}, {cacCalvaneSuperposition, 0, 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAnnulationsCours({24, 0, 0, 0});
    RemplirReferencesAnnulationCours(image);
    auto& annulations = *image.Base->Annulations;
    TypeAnnulationCours annulation = annulations.NouvelArticle();
    annulation.Ident = 0x51;
    annulation.NumeroCours = 1;
    annulation.GenreCauseAnnulation = un.Cause;
    annulation.NumeroCauseAnnulation = un.NumeroCause;
    annulation.DomaineAnnulation.AjouterSemaine(1);
    annulation.DomaineAnnulation.AjouterSemaine(9);
    ASSERT_EQ(annulations.TCustomXi::Creer(&annulation), 1u);
    // Creation through the base class is given its Ident by hand, so the last Ident is set
    // separately; it is the first integer of the expected block.
    annulations.SetDernierIdent(0x51);
    const std::string ecrit = image.EcrireBloc("ANNULATIONCOURS");
    const Octets attendu = Entier(0x51) + Entier(1) + kArTiAnnulationCours +
                           LigneAnnulationCours(un.Cause, un.IdentCause);
    EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), attendu) << int(un.Cause);
  }
}

}  // namespace
}  // namespace calvane
