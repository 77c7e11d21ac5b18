/*
 * Checks how PUNITION rows are read from and written to byte blocks for several products and
 * versions. Tests that load rows first fill the referenced tables, the timetable grid and the
 * school year, then pass a hand-built block to LireBloc and inspect row 1 of the in-memory table.
 * Calvane rows from before version 22 take two stages: the reader fills the row and hands its
 * ident to a converter, and Executer later settles date, place and HorsCours. The row builders
 * must keep the stored byte order exactly, since nothing in a block names its fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_Punition.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Goes into each block after the two leading integers and before the row itself.
const Octets kArTiPunition{'A', 'r', 'T', 'i'};

// Only PUNITION gets a stored table here; the pupils, natures and file objects it refers to are
// created directly in the in-memory base.
TBaseEtImage ImagePunitions(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("PUNITION")});
}

// Copies the eight raw bytes of the double, so the fraction that carries the time of day survives
// unrounded: 45000.5 is noon of day 45000.
Octets DatePunition(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// Entier takes a signed value; the cast keeps the same 32 bits, so idents can be written as
// unsigned constants.
Octets CardinalPunition(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// Pupil 0x21, nature 0x41 and file object 0x42, each at number 1; a year from
// 1 Sep 2025 to 3 Jul 2026.
void RemplirReferencesPunition(TBaseEtImage& AImage) {
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 0x21;
  eleve.Nom = "Martin";
  // The qualified name runs the Creer of TCustomXi itself, whatever the table class may define.
  // The number it returns is asserted because the tests expect references to resolve to 1.
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto& natures = AImage.Base->Table<TXiNaturePunition>();
  TypeNaturePunition nature = natures.NouvelArticle();
  nature.Ident = 0x41;
  nature.Libelle = "Retenue";
  ASSERT_EQ(natures.TCustomXi::Creer(&nature), 1u);
  auto& objets = AImage.Base->Table<TXiObjetDossier>();
  TypeObjetDossier objet = objets.NouvelArticle();
  objet.Ident = 0x42;
  objet.Libelle = "Insolence";
  ASSERT_EQ(objets.TCustomXi::Creer(&objet), 1u);
  // Ten sequences of one place make ten places a day, on five open days out of seven. The
  // converter test needs this grid to turn dates into places and back.
  TypeGrilleParDefaut grille;
  grille.SequencesParJour = 10;
  grille.PlacesParSequence = 1;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  ParametresDeBase<TParametresGrille>(*AImage.Base).InitialiserDepuis(grille);
  ParametresDeBase<TParametresAnnee>(*AImage.Base)
      .InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
}

// Layout before version 22. The place sits near the end, after the two single bytes, and there is
// no byte for HorsCours or for publication, so the row is two bytes shorter than the one
// LignePunition builds.
Octets LignePunitionAvant22(double ADate, uint32_t APlace, uint32_t AObjet) {
  return CardinalPunition(0x71) + CardinalPunition(0x21) + CardinalPunition(0x41) +
         DatePunition(ADate) + CardinalPunition(0) + CardinalPunition(0) +
         CardinalPunition(AObjet) + Chaine("Cour") + Chaine("Bruit") + CardinalPunition(0) +
         CardinalPunition(0) + Octets{1} + Octets{0} + CardinalPunition(APlace) +
         CardinalPunition(0) + CardinalPunition(60) + Octets{1};
}

// Layout from version 22 on: the place (33) and the HorsCours byte directly follow the date, and
// the publication byte stands where the old layout had the place.
Octets LignePunition(bool AHorsCours, bool APublication) {
  return CardinalPunition(0x71) + CardinalPunition(0x21) + CardinalPunition(0x41) +
         DatePunition(45000.5) + CardinalPunition(33) +
         Octets{AHorsCours ? uint8_t{1} : uint8_t{0}} + CardinalPunition(0) + CardinalPunition(0) +
         CardinalPunition(0x42) + Chaine("Cour") + Chaine("Bruit") + CardinalPunition(0) +
         CardinalPunition(0) + Octets{1} + Octets{0} +
         Octets{APublication ? uint8_t{1} : uint8_t{0}} + CardinalPunition(0) +
         CardinalPunition(60) + Octets{1};
}

// Before version 22 only Calvane among the three named products has a stored table, and it alone
// brings the converter. Product 4 gets the current reader even at 21.0.0.0.
TEST(PunitionsStockees, LecteurEtConvertisseurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Lecteur;  // empty: no stored table
    bool Convertisseur;
  } cas[] = {{PQS_MORVEX, {21, 0, 0, 0}, "", false},
             {PQS_ZAV, {21, 9, 0, 0}, "", false},
             {PQS_CALVANE, {21, 0, 0, 0}, "TRuzPunitionAvant22_0_0", true},
             {PQS_CALVANE, {22}, "TRuzPunition", false},
             {PQS_ZAV, {22, 0, 0, 0}, "TRuzPunition", false},
             {4, {21, 0, 0, 0}, "TRuzPunition", false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePunitions(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("PUNITION");
    // A missing table gives a null pointer, turned into an empty name so that it compares equal to
    // the empty entry in the cases.
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Lecteur)
        << int(un.Produit);
    // The dictionary itself may be null, which counts as having no converter.
    TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
    EXPECT_EQ(
        convertisseurs && convertisseurs->ContainsKey(TConvertisseurPunitionCvlAvant22_0_0::kNom),
        un.Convertisseur)
        << int(un.Produit);
  }
}

TEST(PunitionsStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImagePunitions({24, 0, 0, 0});
  RemplirReferencesPunition(image);
  // The two flags are given opposite values so that exchanging them would show in the checks
  // below.
  const Octets bloc =
      CardinalPunition(0x71) + Entier(1) + kArTiPunition + LignePunition(true, false);
  const TRef<IErreur> erreur = image.LireBloc("PUNITION", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const TypePunition& lu = image.Base->Table<TXiPunition>().Donnees(1);
  EXPECT_TRUE(lu.HorsCours);
  EXPECT_FALSE(lu.PublicationWeb);
  EXPECT_EQ(lu.PlaceDemandee, 33u);
  // The stored ident 0x42 has become row number 1; writing has to turn it back into 0x42 for the
  // final comparison to hold.
  EXPECT_EQ(lu.NumeroObjetDossier, 1u);
  const std::string ecrit = image.EcrireBloc("PUNITION");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Old rows are published on the web exactly when tied to a file object, and
// every one is handed to the converter.
TEST(PunitionsStockees, AncienneLignePublieeSelonObjetDossier) {
  // Ident 0 means no file object and must load without an error, giving an unpublished row; 0x42
  // gives a published one.
  for (uint32_t objet : {0x42u, 0u}) {
    TBaseEtImage image = ImagePunitions({21, 0, 0, 0});
    RemplirReferencesPunition(image);
    const Octets bloc = CardinalPunition(0x71) + Entier(1) + kArTiPunition +
                        LignePunitionAvant22(45000.5, 0, objet);
    const TRef<IErreur> erreur = image.LireBloc("PUNITION", std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << Messages(erreur);
    const TypePunition& lu = image.Base->Table<TXiPunition>().Donnees(1);
    EXPECT_EQ(lu.PublicationWeb, objet != 0);
    EXPECT_FALSE(lu.HorsCours);
    EXPECT_EQ(lu.DureePunition, 60u);
    EXPECT_TRUE(lu.RetenueMultiple);
    EXPECT_EQ(lu.Circonstance, "Cour");
    EXPECT_EQ(lu.CommentaireDemande, "Bruit");
    auto* convertisseur = dynamic_cast<TConvertisseurPunitionCvlAvant22_0_0*>(
        image.Ruz->Convertisseurs()->Get(TConvertisseurPunitionCvlAvant22_0_0::kNom));
    ASSERT_NE(convertisseur, nullptr);
    // The converter keeps stored idents, not row numbers: 0x71 here, although the row is number 1.
    EXPECT_EQ(convertisseur->Idents(), std::set<uint32_t>{0x71});
  }
}

// Runs the second stage on old rows holding a date, a place or neither. A date or place beyond the
// school year must end as HorsCours with place 0.
TEST(PunitionsStockees, ConvertisseurDatesEtPlaces) {
  // 5 March 2026 is a Thursday inside the year, and 0.4 of a day is 9:36. The August date falls
  // after the closing day, 3 July.
  const TDateTime mars = EncoderDate(2026, 3, 5) + 0.4;
  const TDateTime apres = EncoderDate(2026, 8, 20) + 0.4;
  const struct {
    const char* Nom;
    double Date;
    uint32_t Place;
    bool HorsCours;
  } cas[] = {{"date en mars", mars, 0, false},
             {"date apres l'annee", apres, 0, true},
             {"place sans date", 0, 25, false},
             {"place apres l'annee", 0, 999999, true},
             {"ni date ni place", 0, 0, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePunitions({21, 0, 0, 0});
    RemplirReferencesPunition(image);
    const Octets bloc = CardinalPunition(0x71) + Entier(1) + kArTiPunition +
                        LignePunitionAvant22(un.Date, un.Place, 0);
    const TRef<IErreur> erreur = image.LireBloc("PUNITION", std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << un.Nom << Messages(erreur);
    TRef<IErreur> conversion;
    // Has to come after LireBloc, which is what hands the converter its idents.
    dynamic_cast<TConvertisseurPunitionCvlAvant22_0_0*>(
        image.Ruz->Convertisseurs()->Get(TConvertisseurPunitionCvlAvant22_0_0::kNom))
        ->Executer(conversion);
    EXPECT_FALSE(conversion) << un.Nom << Messages(conversion);
    TBaseXi& base = *image.Base;
    // Built on the same base as the converter, so expected values follow the same grid, holidays
    // and year.
    TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                           ParametresDeBase<TParametresGrille>(base),
                           ParametresDeBase<TParametresAnnee>(base));
    const TypePunition& lu = image.Base->Table<TXiPunition>().Donnees(1);
    EXPECT_EQ(lu.HorsCours, un.HorsCours) << un.Nom;
    if (un.Date > 0 && !un.HorsCours) {
      EXPECT_EQ(lu.PlaceDemandee, places.PlaceDeDateHeure(un.Date)) << un.Nom;
      // Without this check the comparison above would also pass if both sides were 0.
      EXPECT_NE(lu.PlaceDemandee, 0u) << un.Nom;
    } else if (un.Place != 0) {
      // Place 25 is kept and supplies the date. Place 999999 is replaced by 0, and the expected
      // date is then the one computed for place 0, which must still be a real date.
      const uint32_t place = un.HorsCours ? 0 : un.Place;
      EXPECT_EQ(lu.PlaceDemandee, place) << un.Nom;
      EXPECT_EQ(lu.DateDemande, places.DateHeureDePlace(place, false)) << un.Nom;
      EXPECT_GT(lu.DateDemande, 0.0) << un.Nom;
    } else {
      // Reached by the August date, which is kept unchanged with no place, and by the row with
      // neither, where both stay 0.
      EXPECT_EQ(lu.PlaceDemandee, 0u) << un.Nom;
      EXPECT_EQ(lu.DateDemande, un.Date) << un.Nom;
    }
  }
}

}  // namespace
}  // namespace calvane
