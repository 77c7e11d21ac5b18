/*
 * Tests how pupil absences are stored: which reader class and converter a product and version
 * select, how one row is laid out byte by byte, and which references must exist. A test builds an
 * image for a version, fills the pupil and motives that rows refer to, then writes, reads or
 * converts. References come before reading because a row stores Idents and the reader turns them
 * into row numbers. The last group runs the converter for bases below 24, which sorts stored
 * half-day counts into raw, calculated or customised using a replaceable calculation object.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceEleve.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageAbsencesEleve(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("ABSENCEELEVE")});
}

// A pupil of Ident 201, a user motive of Ident 301 and the motive not yet
// known of Ident 302.
struct TReferencesAbsenceEleve {
  // These are the numbers returned by Creer, the form an absence holds in memory; the stored bytes
  // hold the Idents 201, 301 and 302 instead.
  uint32_t Eleve = 0;
  uint32_t Motif = 0;
  uint32_t NonEncoreConnu = 0;
};

// Must run before absences are read or converted, since an Ident that finds no row gives an
// "Article inexistant" error. Two images filled by this function get the same numbers, which lets
// a test compare rows read in one image with references taken from another.
TReferencesAbsenceEleve RemplirReferencesAbsenceEleve(TBaseEtImage& AImage) {
  TReferencesAbsenceEleve references;
  auto& eleves = AImage.Base->Table<TXiEleve>();
  eleves.SetDernierIdent(200);
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 201;
  eleve.Nom = "Durand";
  // Without account nor regime: only its Ident matters here.
  references.Eleve = eleves.TCustomXi::Creer(&eleve);
  auto& motifs = AImage.Base->Table<TXiMotifAbsenceEleve>();
  motifs.SetDernierIdent(300);
  TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
  motif.Ident = 301;
  motif.Libelle = "Sport";
  // The qualified call runs the TCustomXi version of Creer directly, without virtual dispatch to
  // an override in the motive table.
  references.Motif = motifs.TCustomXi::Creer(&motif);
  motif = motifs.NouvelArticle();
  motif.Ident = 302;
  motif.Libelle = "Inconnu";
  // This origin, not the label, marks the motive as the not yet known one. LigneDeBase21 expects a
  // row stored with motive Ident 0 to end up on it.
  motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
  references.NonEncoreConnu = motifs.TCustomXi::Creer(&motif);
  return references;
}

// Gives the class name of the reader chosen for the image, or an empty string when the table does
// not exist for that product and version, so both outcomes compare with one expected string.
std::string ClasseLectriceAbsenceEleve(TBaseEtImage& AImage) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom("ABSENCEELEVE");
  return table ? std::string(table->Classe().Nom) : std::string();
}

struct TCasLecteurAbsenceEleve {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Lecteur;  // empty: no stored table
  // Whether a converter must be registered under kNomConvertisseurAbsenceEleve for this image.
  bool Convertisseur;
};

class LecteursAbsencesEleve : public testing::TestWithParam<TCasLecteurAbsenceEleve> {};

// Building the image is enough to choose the reader and register the converter; no row is read
// here.
TEST_P(LecteursAbsencesEleve, SelonProduitEtVersion) {
  const TCasLecteurAbsenceEleve& cas = GetParam();
  TBaseEtImage image = ImageAbsencesEleve(cas.Version, cas.Produit);
  EXPECT_EQ(ClasseLectriceAbsenceEleve(image), cas.Lecteur);
  // The dictionary pointer is tested first, so an image without one counts as having no converter.
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(kNomConvertisseurAbsenceEleve),
            cas.Convertisseur);
}

// The limits depend on the product as well as the version. At 21.5 Calvane still takes the reader
// for before 22 while Morvex already takes the one for before 23, and at 19 only Calvane has the
// table among the cases here. The converter goes with the older readers and is absent at 24.0,
// where the current reader takes over.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursAbsencesEleve,
    testing::Values(
        TCasLecteurAbsenceEleve{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, "", false},
        TCasLecteurAbsenceEleve{"Zav19", PQS_ZAV, {19, 9, 0, 0}, "", false},
        TCasLecteurAbsenceEleve{
            "Calvane19", PQS_CALVANE, {19, 0, 0, 0}, "TRuzAbsenceEleveMrvAvant22_0_0", true},
        TCasLecteurAbsenceEleve{
            "Calvane21", PQS_CALVANE, {21, 5, 0, 0}, "TRuzAbsenceEleveMrvAvant22_0_0", true},
        TCasLecteurAbsenceEleve{
            "Morvex21", PQS_MORVEX, {21, 5, 0, 0}, "TRuzAbsenceEleveMrvAvant23_0_0", true},
        TCasLecteurAbsenceEleve{
            "Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzAbsenceEleveMrvAvant23_0_0", true},
        TCasLecteurAbsenceEleve{"Zav23", PQS_ZAV, {23, 9, 0, 0}, "TRuzAbsenceEleveAvant24", true},
        TCasLecteurAbsenceEleve{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzAbsenceEleve", false}),
    [](const testing::TestParamInfo<TCasLecteurAbsenceEleve>& AInfo) { return AInfo.param.Nom; });

// Marker that comes before the row in the blocks built below, after the last Ident and the row
// count.
const Octets kArTiAbsenceEleve{'A', 'r', 'T', 'i'};
// 2.0 as a Double, least significant byte first.
const Octets kDeuxAbsenceEleve{0, 0, 0, 0, 0, 0, 0, 0x40};
// The parentheses matter: they make eight zero bytes, a Double of 0.0, where braces would make the
// two bytes 8 and 0.
const Octets kZeroDoubleAbsenceEleve(8, 0);

// Writes one absence at version 24, compares the whole block with hand-built bytes, then reads the
// same block into a second image. Comparing the bytes as well as the round trip catches a field
// that moved in both the writer and the reader.
TEST(AbsencesEleveStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageAbsencesEleve({24, 0, 0, 0}, PQS_CALVANE);
  const TReferencesAbsenceEleve references = RemplirReferencesAbsenceEleve(source);
  auto& absences = source.Base->Table<TXiAbsenceEleve>();
  // The next Ident given is then 0x40 + 1 = 0x41, a value that is easy to tell from the row number
  // 1 in the bytes.
  absences.SetDernierIdent(0x40);
  TypeAbsenceEleve absence = absences.NouvelArticle();
  absence.PlaceDebut = 10;
  absence.PlaceFin = 13;
  absence.NumeroEleve = references.Eleve;
  absence.NumeroMotif = references.Motif;
  absence.DemiJourneesBulletin = 150;
  absence.ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJCalculee;
  absence.HorsEtablissement = false;
  absence.Reglee = true;
  absence.DateEcheance = 2.0;
  absence.EnvoyerSMS = true;
  absence.StatutSignalement = SignalementAcademie;
  absence.Justification = "mot";
  absence.NumeroMotifParent = references.NonEncoreConnu;
  ASSERT_EQ(absences.Creer(absence), 1u);
  const std::string bloc = source.EcrireBloc("ABSENCEELEVE");
  // Fields follow each other in stored order, so moving one breaks the comparison. The references
  // appear as Idents: 201 for the pupil, 301 for the motive and 302 at the very end for the parent
  // motive. The half-days stay an integer, 150 meaning one and a half.
  const Octets ligne = Entier(0x41) + Entier(10) + Entier(13) + Entier(201) + Entier(301) +
                       Entier(150) + Octets{1, 0, 0, 0, 1, 0} + Entier(0) + Entier(0) +
                       kDeuxAbsenceEleve + Octets{0, 0} + Entier(0) + Octets{1} + Entier(0) +
                       Octets{2} + kZeroDoubleAbsenceEleve + kZeroDoubleAbsenceEleve +
                       Chaine("mot") + Entier(302);
  // The header is the last Ident given, 0x41, then the number of rows, 1.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(0x41) + Entier(1) + kArTiAbsenceEleve + ligne);

  TBaseEtImage cible = ImageAbsencesEleve({24, 0, 0, 0}, PQS_CALVANE);
  // The second image needs its own pupil and motives, or the Idents 201, 301 and 302 would find
  // nothing when the block is read.
  RemplirReferencesAbsenceEleve(cible);
  const TRef<IErreur> erreur = cible.LireBloc("ABSENCEELEVE", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiAbsenceEleve>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  const TypeAbsenceEleve& lue = lues.Donnees(1);
  EXPECT_EQ(lue.Ident, 0x41u);
  EXPECT_EQ(lue.NumeroEleve, references.Eleve);
  EXPECT_EQ(lue.NumeroMotif, references.Motif);
  EXPECT_EQ(lue.ModeCalculDJBulletin, TypeModeCalculDJBulletin::DJCalculee);
  EXPECT_EQ(lue.DemiJourneesBulletin, 150);
  EXPECT_EQ(lue.StatutSignalement, SignalementAcademie);
  EXPECT_EQ(lue.Justification, "mot");
  EXPECT_EQ(lue.NumeroMotifParent, references.NonEncoreConnu);
  EXPECT_DOUBLE_EQ(lue.DateEcheance, 2.0);
}

// A row of a Calvane base 21: no signalling, no parent motive; the settled
// flag also says the school life saw it, a missing motive is not yet known.
TEST(AbsencesEleveStockees, LigneDeBase21) {
  TBaseEtImage cible = ImageAbsencesEleve({21, 0, 0, 0}, PQS_CALVANE);
  const TReferencesAbsenceEleve references = RemplirReferencesAbsenceEleve(cible);
  // The fifth integer is the motive Ident, 0 here for no motive. The row is shorter than the
  // current one, and the fields it lacks must get the defaults checked below.
  const Octets ligne = Entier(0x50) + Entier(4) + Entier(5) + Entier(201) + Entier(0) +
                       Entier(200) + Octets{1, 0, 1, 1} + Entier(0) + kDeuxAbsenceEleve +
                       Octets{1} + Entier(0) + Octets{0} + Entier(0) + Entier(0) + Octets{0};
  const Octets bloc = Entier(0x50) + Entier(1) + kArTiAbsenceEleve + ligne;
  const TRef<IErreur> erreur = cible.LireBloc("ABSENCEELEVE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lues = cible.Base->Table<TXiAbsenceEleve>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  const TypeAbsenceEleve& lue = lues.Donnees(1);
  EXPECT_EQ(lue.Ident, 0x50u);
  EXPECT_EQ(lue.PlaceDebut, 4u);
  EXPECT_EQ(lue.PlaceFin, 5u);
  EXPECT_EQ(lue.DemiJourneesBulletin, 200);
  EXPECT_TRUE(lue.CauseSante);
  EXPECT_FALSE(lue.MotifRecevable);
  EXPECT_TRUE(lue.HorsEtablissement);
  EXPECT_TRUE(lue.Reglee);
  EXPECT_TRUE(lue.VuVieScolaire);
  EXPECT_TRUE(lue.EnvoyerLettre);
  EXPECT_EQ(lue.NumeroMotif, references.NonEncoreConnu);
  // The old row carries no parent motive, so the parent falls back to the same not yet known
  // motive as the motive itself.
  EXPECT_EQ(lue.NumeroMotifParent, references.NonEncoreConnu);
  // The old row has no calculation mode, so reading leaves it raw whatever the count; choosing the
  // real mode is left to the converter tested further down.
  EXPECT_EQ(lue.ModeCalculDJBulletin, TypeModeCalculDJBulletin::DJBrute);
  EXPECT_EQ(lue.StatutSignalement, AucunSignalement);
  EXPECT_TRUE(lue.Justification.empty());
}

// The current format requires the pupil and both motives; an older one the
// pupil only.
TEST(AbsencesEleveStockees, ReferencesObligatoires) {
  // Each case has at most one bad reference, so the message found can only come from that one.
  // Ident 999 is never created; Ident 0 stands for no motive, which 23.0 accepts.
  const struct {
    TypeVersion Version;
    uint32_t IdentMotif;
    uint32_t IdentEleve;
    const char* Message;  // empty: none
  } cas[] = {{{24, 0, 0, 0}, 999, 201, "Article inexistant TXiMotifAbsenceEleve - IDENT = 999"},
             {{24, 0, 0, 0}, 301, 999, "Article inexistant TXiEleve - IDENT = 999"},
             {{23, 0, 0, 0}, 0, 201, ""},
             {{23, 0, 0, 0}, 301, 999, "Article inexistant TXiEleve - IDENT = 999"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAbsencesEleve(un.Version, PQS_CALVANE);
    RemplirReferencesAbsenceEleve(image);
    TRef<IErreur> erreur;
    TypeAbsenceEleve article;
    // The image's version decides which cast succeeds: 24.0 gives the current reader, 23.0 falls
    // to the older branch. The two have different row types, so the row is filled separately in
    // each branch.
    if (auto* courante =
            dynamic_cast<TRuzAbsenceEleve*>(image.Ruz->GetRuzDonneeParNom("ABSENCEELEVE"))) {
      TypeRuzAbsenceEleve ruz;
      ruz.IdentEleve = un.IdentEleve;
      ruz.IdentMotif = un.IdentMotif;
      // A valid parent motive keeps it from raising an error of its own and hiding the one under
      // test.
      ruz.IdentMotifParent = 302;
      courante->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    } else {
      auto* ancienne =
          dynamic_cast<TRuzAbsenceEleveAvant24*>(image.Ruz->GetRuzDonneeParNom("ABSENCEELEVE"));
      ASSERT_NE(ancienne, nullptr);
      TypeRuzAbsenceEleveAvant24 ruz;
      ruz.IdentEleve = un.IdentEleve;
      ruz.IdentMotif = un.IdentMotif;
      ancienne->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    }
    if (*un.Message == 0)
      EXPECT_FALSE(erreur) << Messages(erreur);
    else
      EXPECT_NE(Messages(erreur).find(un.Message), std::string::npos) << Messages(erreur);
  }
}

// Raw half-days × 100 and calculated half-days of each absence; an absence
// missing from the map cannot be counted.
class TCalculDemiJourneesEssai : public TCalculDemiJourneesBulletin {
  CALVANE_CLASSE(TCalculDemiJourneesEssai, TCalculDemiJourneesBulletin)

 public:
  // Brutes comes first, so {200, 150} means 200 raw and 150 calculated.
  struct TValeurs {
    int32_t Brutes;
    int32_t Calculees;
  };
  // Keyed by the absence number that Creer returns, not by its Ident.
  std::map<uint32_t, TValeurs> Valeurs;

  int32_t DemiJourneesBulletin(uint32_t AAbsence, bool ABrutes) override {
    const auto trouve = Valeurs.find(AAbsence);
    // The exception lets a test check that one failing absence does not stop the converter.
    if (trouve == Valeurs.end()) throw std::runtime_error("absence illisible");
    return ABrutes ? trouve->second.Brutes : trouve->second.Calculees;
  }
};

// ReglageBrut is the base's setting and Stockee the count before conversion; Mode and Valeur are
// what the converter must leave in the absence.
struct TCasConversionDemiJournees {
  const char* Nom;
  bool ReglageBrut;
  int32_t Stockee;
  TypeModeCalculDJBulletin Mode;
  int32_t Valeur;
};

class ConversionDemiJourneesBulletin : public testing::TestWithParam<TCasConversionDemiJournees> {};

// One absence counted 200 raw (two half-days) and 150 calculated.
TEST_P(ConversionDemiJourneesBulletin, ModeSelonLaValeurStockee) {
  const TCasConversionDemiJournees& cas = GetParam();
  TBaseEtImage image = ImageAbsencesEleve({23, 0, 0, 0}, PQS_CALVANE);
  const TReferencesAbsenceEleve references = RemplirReferencesAbsenceEleve(image);
  // This setting decides whether a recognised count becomes raw or calculated, so it is set before
  // the converter runs.
  ParametresDeBase<TParametresAbsenceEleve>(*image.Base)
      .SetDemiJourneeBruteBulletin(cas.ReglageBrut);
  auto possede = CreerPossede<TCalculDemiJourneesEssai>();
  // Kept before release() empties the owner, because the values are filled in after the object has
  // been attached.
  TCalculDemiJourneesEssai* calcul = possede.get();
  // Attached under the class of TCalculDemiJourneesBulletin rather than its own, so a lookup by
  // that base class finds the test's object.
  image.Base->AttacherObjet(TCalculDemiJourneesBulletin::ClasseStatique(), possede.release(), true);
  auto& absences = image.Base->Table<TXiAbsenceEleve>();
  // The calculation mode is not set, so both absences start as raw.
  const auto creer = [&](int32_t AStockee, uint32_t APlace) {
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = references.Eleve;
    // A pupil has one absence per starting place.
    absence.PlaceDebut = APlace;
    absence.PlaceFin = APlace;
    absence.NumeroMotif = references.Motif;
    absence.NumeroMotifParent = references.NonEncoreConnu;
    absence.DemiJourneesBulletin = AStockee;
    return absences.Creer(absence);
  };
  // Created first and left out of Valeurs, so its count throws; the second absence then shows that
  // the converter carries on.
  const uint32_t illisible = creer(cas.Stockee, 1);
  const uint32_t absence = creer(cas.Stockee, 2);
  calcul->Valeurs[absence] = {200, 150};

  auto* convertisseur = dynamic_cast<TConvertisseurAbsenceEleveAvant24*>(
      image.Ruz->Convertisseurs()->Get(kNomConvertisseurAbsenceEleve));
  ASSERT_NE(convertisseur, nullptr);
  TRef<IErreur> erreur;
  convertisseur->Executer(erreur);
  // The exception thrown for the first absence must not come back as an error of the whole
  // conversion.
  EXPECT_FALSE(erreur);
  EXPECT_EQ(absences.Donnees(absence).ModeCalculDJBulletin, cas.Mode);
  EXPECT_EQ(absences.Donnees(absence).DemiJourneesBulletin, cas.Valeur);
  // The absence that could not be counted is left as read; the next one is done.
  EXPECT_EQ(absences.Donnees(illisible).ModeCalculDJBulletin, TypeModeCalculDJBulletin::DJBrute);
  // Only the counted absence is logged, and it is logged even when nothing changes, as in
  // BruteEgale, where a raw 200 stays a raw 200.
  EXPECT_EQ(convertisseur->Journal(),
            std::vector<std::string>{"Modifier " + std::to_string(absence)});
}

// A stored count equal to either computed value is taken as automatic: it gets the mode of the
// setting and the value of that mode, so 200 under the calculated setting becomes 150. A count
// equal to neither, such as 7, or 0 under the raw setting, was chosen by hand and is kept as
// customised.
INSTANTIATE_TEST_SUITE_P(
    Cas, ConversionDemiJourneesBulletin,
    testing::Values(TCasConversionDemiJournees{"CalculeeEgale", false, 150,
                                               TypeModeCalculDJBulletin::DJCalculee, 150},
                    TCasConversionDemiJournees{"CalculeeMaisBruteStockee", false, 200,
                                               TypeModeCalculDJBulletin::DJCalculee, 150},
                    TCasConversionDemiJournees{"CalculeeNiLUnNiLAutre", false, 7,
                                               TypeModeCalculDJBulletin::Personnalise, 7},
                    TCasConversionDemiJournees{"BruteEgale", true, 200,
                                               TypeModeCalculDJBulletin::DJBrute, 200},
                    TCasConversionDemiJournees{"BruteMaisCalculeeStockee", true, 150,
                                               TypeModeCalculDJBulletin::DJBrute, 200},
                    TCasConversionDemiJournees{"BruteNiLUnNiLAutre", true, 0,
                                               TypeModeCalculDJBulletin::Personnalise, 0}),
    [](const testing::TestParamInfo<TCasConversionDemiJournees>& AInfo) {
      return AInfo.param.Nom;
    });

}  // namespace
}  // namespace calvane
