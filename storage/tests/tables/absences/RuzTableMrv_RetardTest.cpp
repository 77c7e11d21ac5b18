/*
 * Checks how stored blocks of latenesses become rows of the base and go back to bytes, for several
 * products and base versions. Helpers build a row byte by byte in one of three layouts; a test
 * puts a header and a marker before it and hands the block to LireBloc. References are stored as
 * identifiers and held in memory as row numbers, so the tables referred to must be filled before
 * the block is read. The tests then compare the numbers, the errors reported and, for the current
 * format, the bytes that EcrireBloc gives back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/RuzTableMrv_Retard.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker put before each row of a block. The block itself starts with an identifier and a row
// count, so a block of one row is 0x71, 1, marker, row.
const Octets kArTiRetard{'A', 'r', 'T', 'i'};

// RETARD is the one table registered for storage here; the tables it refers to are reached through
// Base, where the tests fill them directly.
TBaseEtImage ImageRetards(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RETARD")});
}

// Copies the double as it lies in memory, without rounding, so the date read back can be compared
// exactly with 45000.5.
Octets DateRetard(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// The cast keeps the 32 bits as they are, so an identifier is laid out as Entier lays out the
// signed number of the same bits.
Octets CardinalRetard(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// Pupil 0x21, the reason not yet known 0x31 (number 1), a user's reason 0x32
// (number 2), teacher 0x61.
void RemplirReferencesRetard(TBaseEtImage& AImage) {
  // Numbers follow the order of creation in each table, and the values expected by the tests rest
  // on them. A failed ASSERT leaves this helper at once, which is why it must return void.
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 0x21;
  eleve.Nom = "Martin";
  // The qualified call selects the Creer of TCustomXi, which takes the address of the row. Ident
  // is set by hand beforehand so that the stored bytes can name the row.
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto& motifs = AImage.Base->Table<TXiMotifRetard>();
  // This is the row that older formats fall back on. It is created first, so a fallback shows up
  // as number 1 and can be told from "Bus", number 2.
  TypeMotifRetard motif = motifs.NouvelArticle();
  motif.Ident = 0x31;
  motif.Libelle = "Motif non encore connu";
  motif.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  ASSERT_EQ(motifs.TCustomXi::Creer(&motif), 1u);
  motif = motifs.NouvelArticle();
  motif.Ident = 0x32;
  motif.Libelle = "Bus";
  ASSERT_EQ(motifs.TCustomXi::Creer(&motif), 2u);
  auto& profs = AImage.Base->Table<TXiProfesseur>();
  TypeProfesseur prof = profs.NouvelArticle();
  prof.Ident = 0x61;
  prof.Nom = "P";
  ASSERT_EQ(profs.TCustomXi::Creer(&prof), 1u);
}

// The current record: place 9, settled, no letters, due 45000.5, no SMS,
// 12 minutes, teacher 0x61.
Octets LigneRetard(uint32_t AMotif, uint32_t AMotifParent) {
  // After the reason come the settled flag, the letter and its flag, the company letter and its
  // flag, the date, the SMS and its flag, the minutes, the teacher, the justification, the
  // punishment and the parent reason. Only the two reasons vary between calls.
  return CardinalRetard(0x71) + CardinalRetard(9) + CardinalRetard(0x21) + CardinalRetard(AMotif) +
         Octets{1} + CardinalRetard(0) + Octets{0} + CardinalRetard(0) + Octets{0} +
         DateRetard(45000.5) + CardinalRetard(0) + Octets{0} + CardinalRetard(12) +
         CardinalRetard(0x61) + Chaine("Réveil") + CardinalRetard(0) + CardinalRetard(AMotifParent);
}

// Bases 22: no parent reason.
Octets LigneRetardAvant23(uint32_t AMotif) {
  // The bytes match the current row up to the punishment and stop there; a reader expecting a
  // parent reason would take whatever follows the row for it.
  return CardinalRetard(0x71) + CardinalRetard(9) + CardinalRetard(0x21) + CardinalRetard(AMotif) +
         Octets{1} + CardinalRetard(0) + Octets{0} + CardinalRetard(0) + Octets{0} +
         DateRetard(45000.5) + CardinalRetard(0) + Octets{0} + CardinalRetard(12) +
         CardinalRetard(0x61) + Chaine("Réveil") + CardinalRetard(0);
}

// Bases before 22: the date comes before the letter flag, the company letter
// last, no justification nor punishment.
Octets LigneRetardAvant22(uint32_t AMotif) {
  // The final 1 is the flag of the company letter, read back later as EnvoyerLettreEntreprise,
  // while the 0 just after the date gives EnvoyerLettre. Reading this row in the newer order would
  // shift the fields from the date on.
  return CardinalRetard(0x71) + CardinalRetard(9) + CardinalRetard(0x21) + CardinalRetard(AMotif) +
         Octets{1} + CardinalRetard(0) + DateRetard(45000.5) + Octets{0} + CardinalRetard(0) +
         Octets{0} + CardinalRetard(12) + CardinalRetard(0x61) + CardinalRetard(0) + Octets{1};
}

// The class name of the reader tells which format was chosen. The limits are at 22, 23 and 24:
// 21.9 takes the layout before 22, 22.0 the one before 23, 23.2 the one before 24. In version 19,
// PQS_CALVANE already stores latenesses while the two other products do not.
TEST(RetardsStockes, LecteurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Lecteur;  // empty: no stored table
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, ""},
             {PQS_ZAV, {19, 9, 0, 0}, ""},
             {PQS_CALVANE, {19, 0, 0, 0}, "TRuzRetardMrvAvant22_0_0"},
             {PQS_MORVEX, {21, 9, 0, 0}, "TRuzRetardMrvAvant22_0_0"},
             {PQS_CALVANE, {22, 0, 0, 0}, "TRuzRetardMrvAvant23_0_0"},
             {PQS_ZAV, {23, 2, 0, 0}, "TRuzRetardMrvAvant24"},
             {PQS_CALVANE, {24, 0, 0, 0}, "TRuzRetard"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRetards(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RETARD");
    // A null table becomes an empty string, equal to the empty Lecteur of the cases without a
    // table, so one comparison covers both outcomes.
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Lecteur)
        << int(un.Produit) << " " << un.Lecteur;
  }
}

// What becomes of the reasons, per format: a missing reason is reported in
// every format, and replaced by the reason not yet known in older ones.
TEST(RetardsStockes, MotifsSelonLeFormat) {
  // Motif and MotifParent are row numbers, so 0x32 is expected as 2. For the unknown 0x99, version
  // 24 leaves 0 and version 23.2 gives 1, both with an error. Version 22.5 stores no parent and
  // gets 1 there although its own reason is 2. In the row from before 22, a reason of 0 becomes 1
  // without an error.
  const struct {
    const char* Nom;
    TypeVersion Version;
    Octets Ligne;
    uint32_t Motif;
    uint32_t MotifParent;
    const char* Erreur;  // empty: none
    const char* Justification;
  } cas[] = {
      {"courant absent",
       {24, 0, 0, 0},
       LigneRetard(0x99, 0x32),
       0,
       2,
       "Article inexistant",
       "Réveil"},
      {"courant sans motif", {24, 0, 0, 0}, LigneRetard(0, 0x32), 0, 2, "IDENT = 0", "Réveil"},
      {"avant 24 absent",
       {23, 2, 0, 0},
       LigneRetard(0x99, 0),
       1,
       1,
       "Article inexistant",
       "Réveil"},
      {"avant 24 connu", {23, 2, 0, 0}, LigneRetard(0x32, 0x32), 2, 2, "", "Réveil"},
      {"avant 23", {22, 5, 0, 0}, LigneRetardAvant23(0x32), 2, 1, "", "Réveil"},
      {"avant 22", {21, 0, 0, 0}, LigneRetardAvant22(0), 1, 1, "", ""},
  };
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRetards(un.Version);
    // A fresh base for each case keeps the reasons at numbers 1 and 2. It is filled before the
    // read because identifiers are resolved against the rows present.
    RemplirReferencesRetard(image);
    const Octets bloc = CardinalRetard(0x71) + Entier(1) + kArTiRetard + un.Ligne;
    const TRef<IErreur> erreur = image.LireBloc("RETARD", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    // An empty Erreur demands that no error be reported; otherwise a fragment is searched for, and
    // the rest of the message is free.
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << un.Nom << ": " << messages;
    else
      EXPECT_FALSE(erreur) << un.Nom << ": " << messages;
    auto& retards = image.Base->Table<TXiRetard>();
    // The row is kept even when an error is reported: a bad reason must not lose the lateness, and
    // the other fields are checked in the failing cases too.
    ASSERT_EQ(retards.NombreArticles(), 1u) << un.Nom;
    const TypeRetard& lu = retards.Donnees(retards.NumeroDIdent(0x71));
    EXPECT_EQ(lu.NumeroMotif, un.Motif) << un.Nom;
    EXPECT_EQ(lu.NumeroMotifParent, un.MotifParent) << un.Nom;
    EXPECT_EQ(lu.Justification, un.Justification) << un.Nom;
    EXPECT_EQ(lu.NumeroEleve, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroProfesseur, 1u) << un.Nom;
    EXPECT_EQ(lu.Place, 9u) << un.Nom;
    EXPECT_EQ(lu.Duree, 12u) << un.Nom;
    EXPECT_EQ(lu.DateEcheance, 45000.5) << un.Nom;
    EXPECT_TRUE(lu.Regle) << un.Nom;
    // Zero comes from the stored 0 in the newer layouts and from the lack of the field before 22.
    EXPECT_EQ(lu.NumeroPunition, 0u) << un.Nom;
  }
}

TEST(RetardsStockes, AncienneLigneReecriteAuFormatCourant) {
  TBaseEtImage image = ImageRetards({21, 0, 0, 0});
  RemplirReferencesRetard(image);
  // Reason 0x32 is known, so it is read as number 2; the parent, which this layout lacks, becomes
  // number 1.
  const Octets bloc = CardinalRetard(0x71) + Entier(1) + kArTiRetard + LigneRetardAvant22(0x32);
  const TRef<IErreur> erreur = image.LireBloc("RETARD", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const TypeRetard& lu = image.Base->Table<TXiRetard>().Donnees(1);
  EXPECT_TRUE(lu.EnvoyerLettreEntreprise);
  EXPECT_FALSE(lu.EnvoyerLettre);
  // The current reader of a newer base writes the row back in full.
  TBaseEtImage courante = ImageRetards({24, 0, 0, 0});
  // The row converted below holds numbers of the other base. They keep their meaning because both
  // bases are filled alike: reason 2 gives 0x32, parent 1 gives 0x31 and teacher 1 gives 0x61.
  // Filling them in different orders would break the test.
  RemplirReferencesRetard(courante);
  auto* table = dynamic_cast<TRuzRetard*>(courante.Ruz->GetRuzDonneeParNom("RETARD"));
  ASSERT_NE(table, nullptr);
  TypeRuzRetard ruz;
  TRef<IErreur> ecriture;
  table->ConvertirVersRuz(lu, ruz, TRuzXiMrv::kModeLecture, 0, ecriture);
  EXPECT_FALSE(ecriture) << Messages(ecriture);
  EXPECT_EQ(ruz.IdentMotif, 0x32u);
  // The old row had no parent reason; the default given while reading it is now written as a real
  // identifier.
  EXPECT_EQ(ruz.IdentMotifParent, 0x31u);
  EXPECT_EQ(ruz.IdentProfesseur, 0x61u);
}

TEST(RetardsStockes, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageRetards({24, 0, 0, 0});
  RemplirReferencesRetard(image);
  // Both reasons are known here, since one that was replaced or emptied would change the bytes
  // written. The header and the marker must come back unchanged as well.
  const Octets bloc = CardinalRetard(0x71) + Entier(1) + kArTiRetard + LigneRetard(0x32, 0x31);
  const TRef<IErreur> erreur = image.LireBloc("RETARD", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("RETARD");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// Each reference of a lateness finds its row in its own table, whichever format is read, for
// every row of a block: letters 0x41 and 0x42, SMS 0x51, punishments 0x81 and 0x82, each table's
// identifiers unknown to the others, so that a reference looked up in another table is reported
// and left empty.
TEST(RetardsStockes, ChaqueReferenceTrouveeDansSaTable) {
  // The current record naming a letter, a company letter, an SMS and a punishment, at the place
  // of its identifier (a pupil's latenesses are at places of their own).
  const auto ligne = [](uint32_t AIdent, uint32_t ALettre, uint32_t ALettreEntreprise,
                        uint32_t ASMS, uint32_t APunition, bool AParent) {
    Octets octets = CardinalRetard(AIdent) + CardinalRetard(AIdent) + CardinalRetard(0x21) +
                    CardinalRetard(0x32) + Octets{1} + CardinalRetard(ALettre) + Octets{1} +
                    CardinalRetard(ALettreEntreprise) + Octets{0} + DateRetard(45000.5) +
                    CardinalRetard(ASMS) + Octets{1} + CardinalRetard(12) + CardinalRetard(0x61) +
                    Chaine("Bus") + CardinalRetard(APunition);
    // Rows of version 22 stop at the punishment. The two later formats need the parent, set here
    // to the same 0x32 as the reason.
    return AParent ? octets + CardinalRetard(0x32) : octets;
  };
  const struct {
    TypeVersion Version;
    bool Parent;
  } formats[] = {{{24, 0, 0, 0}, true}, {{23, 2, 0, 0}, true}, {{22, 5, 0, 0}, false}};
  for (const auto& format : formats) {
    TBaseEtImage image = ImageRetards(format.Version);
    RemplirReferencesRetard(image);
    auto& lettres = image.Base->Table<TXiLettreType>();
    auto& sms = image.Base->Table<TXiSMSType>();
    auto& punitions = image.Base->Table<TXiPunition>();
    auto& fichiers = image.Base->Table<TXiFichierExterne>();
    for (uint32_t ident : {0x41u, 0x42u}) {
      // A letter has its model's file.
      auto lettre = lettres.NouvelArticle();
      lettre.Ident = ident;
      // std::to_string writes decimal, so letter 0x41 is "Lettre 65" with the file RET65.COU and
      // 0x42 has 66 in both; neither name is used twice.
      lettre.Libelle = "Lettre " + std::to_string(ident);
      lettre.NumeroFichierExterne =
          fichiers.Creer(TypeFichierExterne{0, 2, "RET" + std::to_string(ident) + ".COU", 0, ""});
      ASSERT_NE(lettres.TCustomXi::Creer(&lettre), 0u);
    }
    auto modele = sms.NouvelArticle();
    modele.Ident = 0x51;
    modele.Libelle = "SMS retard";
    ASSERT_NE(sms.TCustomXi::Creer(&modele), 0u);
    for (uint32_t ident : {0x81u, 0x82u}) {
      auto punition = punitions.NouvelArticle();
      punition.Ident = ident;
      // A number other than zero is enough here, because the expected numbers are asked of the
      // tables through NumeroDIdent further down.
      ASSERT_NE(punitions.TCustomXi::Creer(&punition), 0u);
    }
    // The header holds 0x72, the higher of the two identifiers, then the count 2, and the marker
    // precedes both rows. The two letters trade places from one row to the other, so a reader that
    // confused the letter with the company letter would give wrong numbers.
    const Octets bloc = CardinalRetard(0x72) + Entier(2) + kArTiRetard +
                        ligne(0x71, 0x41, 0x42, 0x51, 0x81, format.Parent) + kArTiRetard +
                        ligne(0x72, 0x42, 0x41, 0, 0x82, format.Parent);
    const TRef<IErreur> erreur = image.LireBloc("RETARD", std::string(Vue(bloc)));
    const int version = format.Version.Numeros[0];
    ASSERT_FALSE(erreur) << version << ": " << Messages(erreur);
    auto& retards = image.Base->Table<TXiRetard>();
    ASSERT_EQ(retards.NombreArticles(), 2u) << version;
    const TypeRetard& premier = retards.Donnees(retards.NumeroDIdent(0x71));
    const TypeRetard& second = retards.Donnees(retards.NumeroDIdent(0x72));
    EXPECT_EQ(premier.NumeroLettreType, lettres.NumeroDIdent(0x41)) << version;
    EXPECT_EQ(premier.NumeroLettreTypeEntreprise, lettres.NumeroDIdent(0x42)) << version;
    EXPECT_EQ(premier.NumeroSMSType, sms.NumeroDIdent(0x51)) << version;
    EXPECT_EQ(premier.NumeroPunition, punitions.NumeroDIdent(0x81)) << version;
    EXPECT_EQ(second.NumeroLettreType, lettres.NumeroDIdent(0x42)) << version;
    EXPECT_EQ(second.NumeroLettreTypeEntreprise, lettres.NumeroDIdent(0x41)) << version;
    // An SMS identifier of 0 means none and raises no error, unlike a reason of 0 in the current
    // format.
    EXPECT_EQ(second.NumeroSMSType, 0u) << version;
    EXPECT_EQ(second.NumeroPunition, punitions.NumeroDIdent(0x82)) << version;
    for (const TypeRetard* lu : {&premier, &second}) {
      EXPECT_EQ(lu->NumeroEleve, 1u) << version;
      EXPECT_EQ(lu->NumeroMotif, 2u) << version;
      // Version 22.5 falls back on number 1 for the parent it does not store, though the row's own
      // reason is number 2.
      EXPECT_EQ(lu->NumeroMotifParent, format.Parent ? 2u : 1u) << version;
      EXPECT_EQ(lu->NumeroProfesseur, 1u) << version;
    }
  }
}

}  // namespace
}  // namespace calvane
