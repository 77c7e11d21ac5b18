/*
 * Tests two tables stored only below version 24, ABSENCEFORMATGEP and SEQUENCEABSENCE, whose rows
 * are handed to a converter. Hand-built blocks are read into an image that already holds the pupil
 * and motives they refer to. The reader turns Idents into row numbers and passes each row to the
 * converter found by name in the image's dictionary. The tests swap that converter for a recording
 * one, remove it, or keep the one the image made itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/absences/ConvertisseurAbsenceFormatGEPAvant24.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceFormatGEP.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Both tables are declared together because they feed the same converter.
TBaseEtImage ImageAbsencesFormatGEP(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {{TInstanciateurAbsenceFormatGEP::kNomTable, &TInstanciateurAbsenceFormatGEP::Instancier},
       {TInstanciateurSequenceAbsence::kNomTable, &TInstanciateurSequenceAbsence::Instancier}});
}

// What the converter was handed.
class TConvertisseurFormatGEPEssai : public TObjetInterfacable,
                                     public virtual IConvertisseurAbsenceFormatGEPAvant24 {
  CALVANE_CLASSE(TConvertisseurFormatGEPEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurAbsenceFormatGEPAvant24)

 public:
  // The row arrives by reference and push_back copies it, so it can still be checked once the read
  // is over.
  void AjouterAbsence(const TypeAbsenceFormatGEPAvant24& AAbsence) override {
    Absences.push_back(AAbsence);
  }
  void AjouterSequence(const TypeSequenceAbsenceAvant24& ASequence) override {
    Sequences.push_back(ASequence);
  }
  std::vector<TypeAbsenceFormatGEPAvant24> Absences;
  std::vector<TypeSequenceAbsenceAvant24> Sequences;
};

// A pupil of Ident 201 (number 1); the absence motive and the lateness motive
// of Ident 301 are numbers 1 and 2 of their tables.
void RemplirReferencesFormatGEP(TBaseEtImage& AImage) {
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 201;
  eleves.TCustomXi::Creer(&eleve);
  auto& motifs = AImage.Base->Table<TXiMotifAbsenceEleve>();
  TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
  motif.Ident = 301;
  motif.Libelle = "Sport";
  motifs.TCustomXi::Creer(&motif);
  auto& retards = AImage.Base->Table<TXiMotifRetard>();
  TypeMotifRetard retard = retards.NouvelArticle();
  // This extra lateness motive pushes Ident 301 to row 2, while the absence motive of the same
  // Ident is row 1. The number received therefore tells which table the motive was looked up in.
  retard.Ident = 300;
  retard.Libelle = "Bus";
  retards.TCustomXi::Creer(&retard);
  retard.Ident = 301;
  retard.Libelle = "Train";
  retards.TCustomXi::Creer(&retard);
}

const Octets kArTiFormatGEP{'A', 'r', 'T', 'i'};
// 1.5 as a Single and 2.0 as a Double, least significant byte first.
const Octets kUnEtDemiSingleFormatGEP{0, 0, 0xC0, 0x3F};
const Octets kDeuxDoubleFormatGEP{0, 0, 0, 0, 0, 0, 0, 0x40};

// Two rows with the same motive Ident 301 that differ in their own Ident and in their kind, 0 for
// an absence and 1 for a lateness. The header is the last Ident, 2, then the row count, 2.
Octets BlocAbsencesFormatGEP() {
  const auto ligne = [](int32_t AIdent, uint8_t AGenre) {
    return kArTiFormatGEP + Entier(AIdent) + Entier(201) + Entier(301) + kDeuxDoubleFormatGEP +
           kDeuxDoubleFormatGEP + Octets{AGenre} + kUnEtDemiSingleFormatGEP + Entier(3);
  };
  return Entier(2) + Entier(2) + ligne(1, 0) + ligne(2, 1);
}

// One row of Ident 7; the header repeats 7 as the last Ident, then gives a count of 1.
Octets BlocSequencesAbsence() {
  return Entier(7) + Entier(1) + kArTiFormatGEP + Entier(7) + Octets{6} + Chaine("M1") +
         kDeuxDoubleFormatGEP + kDeuxDoubleFormatGEP + Chaine("08h00") + Chaine("09h00") +
         Octets{2};
}

TEST(AbsencesFormatGEPStockees, SeulementSousLaVersion24) {
  // The cases sit on both sides of each limit: Calvane has the tables at 23.9 and loses them at
  // 24.0, while Morvex gains them between 19.0 and 20.0.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Existe;
  } cas[] = {{PQS_CALVANE, {23, 9, 0, 0}, true},
             {PQS_CALVANE, {24, 0, 0, 0}, false},
             {PQS_MORVEX, {19, 0, 0, 0}, false},
             {PQS_MORVEX, {20, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAbsencesFormatGEP(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("ABSENCEFORMATGEP") != nullptr, un.Existe);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("SEQUENCEABSENCE") != nullptr, un.Existe);
  }
}

// Each row reaches the converter with row numbers; the motive of a lateness
// is a lateness motive.
TEST(AbsencesFormatGEPStockees, LignesRemisesAuConvertisseur) {
  TBaseEtImage image = ImageAbsencesFormatGEP({23, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesFormatGEP(image);
  auto possede = CreerPossede<TConvertisseurFormatGEPEssai>();
  // Taken before possede is moved into the dictionary, since the recorded rows are read through it
  // afterwards.
  TConvertisseurFormatGEPEssai* convertisseur = possede.get();
  // The image registers its own converter under this name, so that one is removed before the
  // recording one takes its place.
  image.Ruz->Convertisseurs()->Supprimer(kNomConvertisseurAbsenceFormatGEP);
  image.Ruz->Convertisseurs()->AjouterConvertisseur(kNomConvertisseurAbsenceFormatGEP,
                                                    std::move(possede));
  TRef<IErreur> erreur =
      image.LireBloc("ABSENCEFORMATGEP", std::string(Vue(BlocAbsencesFormatGEP())));
  EXPECT_FALSE(erreur) << Messages(erreur);
  erreur = image.LireBloc("SEQUENCEABSENCE", std::string(Vue(BlocSequencesAbsence())));
  EXPECT_FALSE(erreur) << Messages(erreur);

  ASSERT_EQ(convertisseur->Absences.size(), 2u);
  const TypeAbsenceFormatGEPAvant24& absence = convertisseur->Absences[0];
  EXPECT_EQ(absence.Ident, 1u);
  // The block holds Ident 201; the converter receives row number 1.
  EXPECT_EQ(absence.NumeroEleve, 1u);
  EXPECT_EQ(absence.NumeroMotif, 1u);
  EXPECT_EQ(absence.Genre, T_Absence);
  EXPECT_DOUBLE_EQ(absence.DateHeureDebut, 2.0);
  EXPECT_FLOAT_EQ(absence.DjAjustees, 1.5f);
  EXPECT_EQ(absence.NbRetards, 3u);
  EXPECT_EQ(convertisseur->Absences[1].Genre, T_Retard);
  // The stored Ident is 301, as for the first row, but a lateness looks it up among the lateness
  // motives, where it is row 2.
  EXPECT_EQ(convertisseur->Absences[1].NumeroMotif, 2u);

  ASSERT_EQ(convertisseur->Sequences.size(), 1u);
  const TypeSequenceAbsenceAvant24& sequence = convertisseur->Sequences[0];
  EXPECT_EQ(sequence.Ident, 7u);
  EXPECT_EQ(sequence.CodeSequence, "M1");
  EXPECT_EQ(sequence.ChaineHeureDebut, "08h00");
  EXPECT_EQ(sequence.ChaineHeureFin, "09h00");
  EXPECT_EQ(sequence.GenreSequence, SeqSoir);
}

// Without the converter the rows are read and dropped, silently.
TEST(AbsencesFormatGEPStockees, SansConvertisseurLesLignesSontIgnorees) {
  TBaseEtImage image = ImageAbsencesFormatGEP({23, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesFormatGEP(image);
  // The references are still filled in, so the missing converter is the only difference from a
  // normal read.
  image.Ruz->Convertisseurs()->Supprimer(kNomConvertisseurAbsenceFormatGEP);
  TRef<IErreur> erreur =
      image.LireBloc("ABSENCEFORMATGEP", std::string(Vue(BlocAbsencesFormatGEP())));
  EXPECT_FALSE(erreur) << Messages(erreur);
  erreur = image.LireBloc("SEQUENCEABSENCE", std::string(Vue(BlocSequencesAbsence())));
  EXPECT_FALSE(erreur) << Messages(erreur);
  // Besides the returned errors, the image must not have recorded an exception.
  EXPECT_FALSE(image.Exception);
}

// A read below 24 makes the converter itself; both tables hand it their rows.
TEST(AbsencesFormatGEPStockees, LeConvertisseurDeLaBaseRecoitLesLignes) {
  TBaseEtImage image = ImageAbsencesFormatGEP({23, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesFormatGEP(image);
  // The cast also checks that the registered converter is the real class, whose stored rows are
  // read below.
  auto* convertisseur = dynamic_cast<TConvertisseurAbsenceFormatGEPAvant24*>(
      image.Ruz->Convertisseurs()->Get(kNomConvertisseurAbsenceFormatGEP));
  ASSERT_NE(convertisseur, nullptr);
  EXPECT_FALSE(image.LireBloc("ABSENCEFORMATGEP", std::string(Vue(BlocAbsencesFormatGEP()))));
  EXPECT_FALSE(image.LireBloc("SEQUENCEABSENCE", std::string(Vue(BlocSequencesAbsence()))));
  // The converter is not executed here; the test stops at the rows it has collected, two absences
  // and one sequence.
  ASSERT_EQ(convertisseur->Absences().size(), 2u);
  EXPECT_EQ(convertisseur->Absences()[1].Genre, T_Retard);
  ASSERT_EQ(convertisseur->Sequences().size(), 1u);
  EXPECT_EQ(convertisseur->Sequences()[0].CodeSequence, "M1");
}

}  // namespace
}  // namespace calvane
