/*
 * Feeds hand-built bytes to the file formatter classes and checks which class claims them, which
 * version it reads and how it encodes the texts of rows. The recognition and version tests go
 * through a TListeRuzFormatterClassMrv, which must put the stream back where it was. The row tests
 * instead pick a class by name, build its formatter on a memory stream, lend it the context of a
 * base holding PAYS, then read or write one DATA block. BlocPays supplies the bytes for both
 * directions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// The class that recognises the first bytes of a file, "" for none.
std::string ClasseDesOctets(const Octets& AOctets) {
  TRef<TListeRuzFormatterClassMrv> liste = Creer<TListeRuzFormatterClassMrv>();
  TMemoryStream flux;
  // data() may be null for an empty vector, so the empty case skips the write and probes a stream
  // of length 0.
  if (!AOctets.empty()) flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  TBinaryFormatter formateur(flux);
  const TClasseRuzFormatter* classe = liste->ClassePourFormateur(formateur, "");
  EXPECT_EQ(flux.Position(), 0);
  return classe ? classe->Nom : "";
}

// Classe is "" where no class may claim the bytes. Produit then goes unchecked, since it is
// compared just for a listed class whose name equals Classe.
struct TCasPremierMot {
  const char* Nom;
  Octets Debut;
  const char* Classe;
  uint8_t Produit;
};

class PremierMotFichierBase : public ::testing::TestWithParam<TCasPremierMot> {};

TEST_P(PremierMotFichierBase, ChoosesTheFormatterClass) {
  const TCasPremierMot& cas = GetParam();
  EXPECT_EQ(ClasseDesOctets(cas.Debut), cas.Classe);
  for (const TClasseRuzFormatter* classe : ClassesRuzFormatterMrv())
    if (std::string(classe->Nom) == cas.Classe) {
      EXPECT_EQ(classe->GetProduit(), cas.Produit);
    }
}

// Ten bytes that pass the old-header test at offset 0.
const Octets KEnteteAncienne{5, 0, 0, 0, 20, 0, 99, 0, 0, 0};

// Signatures are little-endian words: 0xED, 0xBD is 0xBDED. An old header is five such words, here
// 5, 0, 20, 99 and 0; AncienneMauvaise turns the second into 1 and AncienneTropCourte stops at
// nine bytes, so neither is claimed. The lambda turns Nom into the suffix of the test name, so
// names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Signatures, PremierMotFichierBase,
    ::testing::Values(
        TCasPremierMot{"Courant", {0x53, 0x16, 1, 3}, "TRuzFormatterMrv22", PQS_MORVEX},
        TCasPremierMot{"ZAV10", {0xED, 0xBD}, "TWinFormatterZAV10", PQS_ZAV},
        // FF FF goes to the third class whatever follows, even an old head.
        TCasPremierMot{"FFFF",
                       {0xFF, 0xFF, 5, 0, 0, 0, 20, 0, 99, 0, 0, 0},
                       "TWinFormatterZAVAvant10",
                       PQS_ZAV},
        TCasPremierMot{"ZAV14", {0x0B, 0x0D}, "TWinFormatterZAV14", PQS_ZAV},
        TCasPremierMot{"ZAV15", {0x0C, 0x0D}, "TWinFormatterZAV15", PQS_ZAV},
        TCasPremierMot{"ZAV16", {0x45, 0x10}, "TWinFormatterZAV16", PQS_ZAV},
        TCasPremierMot{"Cvl", {0x00, 0xFF}, "TCvlFormatterFichierCvl", PQS_CALVANE},
        TCasPremierMot{"CvlAgrege", {0xF0, 0xFF}, "TCvlFormatterFichierCvlAgrege", PQS_CALVANE},
        TCasPremierMot{"CvlAncien", KEnteteAncienne, "TCvlFormatterFichierCvlAncien", PQS_CALVANE},
        TCasPremierMot{"MonoFichier", {0x50, 0x0B}, "TCvlFormatterCVLMonoFichier", PQS_CALVANE},
        TCasPremierMot{"Vide", {}, "", 0}, TCasPremierMot{"UnOctet", {0x53}, "", 0},
        TCasPremierMot{"Inconnu", {0x34, 0x12, 0, 0, 0, 0, 0, 0, 0, 0}, "", 0},
        // w1 must be 0 and w2 at most 99.
        TCasPremierMot{"AncienneMauvaise", {5, 0, 1, 0, 20, 0, 99, 0, 0, 0}, "", 0},
        TCasPremierMot{"AncienneTropCourte", {5, 0, 0, 0, 20, 0, 99, 0, 0}, "", 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Reads the version of a file through the class that recognises it.
int32_t VersionDesOctets(const Octets& AOctets, TypeVersion& AVersion, uint8_t& AProduit) {
  TRef<TListeRuzFormatterClassMrv> liste = Creer<TListeRuzFormatterClassMrv>();
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // The signature lies at offset 0, so starting at 3 shows that the version is found whatever the
  // position, and that the position is restored afterwards.
  flux.SetPosition(3);
  TBinaryFormatter formateur(flux);
  const TClasseRuzFormatter* classe = nullptr;
  const int32_t code = liste->LireVersionFormateur(formateur, "", AProduit, AVersion, classe);
  EXPECT_EQ(flux.Position(), 3);
  return code;
}

// Writes each value low byte first from AOffset on: 0xBDED in width 2 becomes ED BD. The array
// must already be long enough, since operator[] neither grows nor checks it, and ALargeur must not
// exceed 4, as a uint32_t cannot be shifted by 32 bits or more. Taking the array by value lets
// calls nest.
Octets AvecValeurs(Octets AOctets, size_t AOffset, const std::vector<uint32_t>& AValeurs,
                   size_t ALargeur) {
  for (size_t i = 0; i < AValeurs.size(); ++i)
    for (size_t octet = 0; octet < ALargeur; ++octet)
      AOctets[AOffset + i * ALargeur + octet] = static_cast<uint8_t>(AValeurs[i] >> (8 * octet));
  return AOctets;
}

// The first two cases hold four 32-bit numbers, at offset 260 or 276, and end right after them;
// the last two hold 16-bit words, after FFFF or from offset 0. Where the fourth number is too big
// for a byte, its low byte is kept: 300 is 256 + 44 and gives 44, 0x107 gives 7.
TEST(VersionFichierBase, ReadsTheVersionWhereEachOlderClassKeepsIt) {
  struct {
    const char* Nom;
    Octets Donnees;
    TypeVersion Version;
    uint8_t Produit;
  } cas[] = {
      {"CvlQuatriemeLowByte",
       AvecValeurs(AvecValeurs(Octets(276, 0), 0, {0xFF00}, 2), 260, {12, 0, 0, 300}, 4),
       TypeVersion{12, 0, 0, 44}, PQS_CALVANE},
      {"ZAV10", AvecValeurs(AvecValeurs(Octets(292, 0), 0, {0xBDED}, 2), 276, {9, 1, 2, 3}, 4),
       TypeVersion{9, 1, 2, 3}, PQS_ZAV},
      {"ZAVAvant10", AvecValeurs(Octets(10, 0), 0, {0xFFFF, 8, 2, 1, 0x107}, 2),
       TypeVersion{8, 2, 1, 7}, PQS_ZAV},
      {"CvlAncien", KEnteteAncienne, TypeVersion{5, 0, 20, 99}, PQS_CALVANE},
  };
  for (const auto& c : cas) {
    TypeVersion version;
    uint8_t produit = 0;
    EXPECT_EQ(VersionDesOctets(c.Donnees, version, produit), 1) << c.Nom;
    EXPECT_EQ(version, c.Version) << c.Nom;
    EXPECT_EQ(produit, c.Produit) << c.Nom;
  }
  // A Cvl file too short for its version.
  TypeVersion version{1};
  uint8_t produit = 0;
  // 270 bytes leave 10 of the 16 needed from offset 260, so the third number is cut in half.
  // version starts as {1}, so finding it empty shows that the failed read cleared it.
  EXPECT_EQ(VersionDesOctets(AvecValeurs(Octets(270, 0), 0, {0xFF00}, 2), version, produit), -1);
  EXPECT_TRUE(version.Numeros.empty());
}

TEST(TraduireNomRuzDonneeMrv, RenamesTheObservationTablesOfFilesBefore23) {
  struct {
    const char* Nom;
    TypeVersion Version;
    const char* Attendu;
  } cas[] = {
      {"OBSERVATIONPROFESSEURELEVE", {22, 9, 9, 9}, "OBSERVATIONINDIVIDUELEVE"},
      {"ObservationProfesseurEleve", {22, 0, 0, 0}, "OBSERVATIONINDIVIDUELEVE"},
      {"RELATIONOBSERVATIONPROFESSEUR", {21, 0, 0, 0}, "RELATIONOBSERVATIONINDIVIDU"},
      {"OBSERVATIONPROFESSEURELEVE", {23, 0, 0, 0}, "OBSERVATIONPROFESSEURELEVE"},
      {"OBSERVATIONPROFESSEURELEVE", {23}, "OBSERVATIONPROFESSEURELEVE"},
      {"ELEVE", {22, 0, 0, 0}, "ELEVE"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TraduireNomRuzDonneeMrv(c.Nom, c.Version), c.Attendu) << c.Nom;
}

const TClasseRuzFormatter& ClasseNommee(std::string_view ANom) {
  for (const TClasseRuzFormatter* classe : ClassesRuzFormatterMrv())
    if (classe->Nom == ANom) return *classe;
  throw std::logic_error("classe inconnue");
}

essai::TBaseEtImage ImagePays() {
  return essai::TBaseEtImage(TypeVersion{21, 0, 0, 0}, PQS_ZAV, {InstanciateurTableMrv("PAYS")});
}

// The DATA block of one country row, its texts given as the file holds them.
Octets BlocPays(std::string_view ANom, std::string_view ANationalite) {
  // The body is built first because its byte count precedes it in the block. That count depends on
  // the encoding: É and é take one byte each in the ANSI form and two in UTF-8, so the UTF-8 body
  // is longer.
  const Octets corps = Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(7) +
                       Chaine("218") + Chaine(ANom) + Chaine(ANationalite);
  return Chaine("DATA") + Chaine("PAYS") + Chaine("TRuzPays") +
         Entier(static_cast<int32_t>(corps.size())) + corps;
}

// Files of the older classes hold the strings of their rows in the ANSI code
// page; the current ones in UTF-8. Either way the row reads as the same text.
TEST(LignesSelonClasse, TextsOfTheRowsReadInTheEncodingOfTheFileClass) {
  struct {
    const char* Classe;
    Octets Bloc;
  } cas[] = {
      {"TWinFormatterZAV14", BlocPays("\xC9quateur", "\xE9quatorienne")},
      {"TWinFormatterZAV15", BlocPays("\xC9quateur", "\xE9quatorienne")},
      {"TWinFormatterZAV16", BlocPays("Équateur", "équatorienne")},
      {"TRuzFormatterMrv22", BlocPays("Équateur", "équatorienne")},
  };
  for (const auto& c : cas) {
    essai::TBaseEtImage image = ImagePays();
    TMemoryStream flux;
    flux.Write(c.Bloc.data(), static_cast<int64_t>(c.Bloc.size()));
    flux.SetPosition(0);
    TBinaryFormatter binaire(flux);
    std::unique_ptr<TRuzFormatter> formateur = ClasseNommee(c.Classe).Creer(binaire);
    formateur->SetContexte(TRef<IContexteSerialisation>(image.Ruz.get()));
    image.Ruz->ActiverEtat(TRuzBase::kEtatLectureDonnees);
    TCustomRuzDonnee* donnee = nullptr;
    TRef<IErreur> erreur;
    ASSERT_TRUE(formateur->IlResteDesDonnees()) << c.Classe;
    formateur->LireRuzDonnee(donnee, erreur);
    image.Ruz->DesactiverEtat(TRuzBase::kEtatLectureDonnees);
    formateur->SetContexte(nullptr);
    EXPECT_FALSE(erreur) << c.Classe << ": " << essai::Messages(erreur);
    auto& pays = image.Base->Table<TXiPays>();
    ASSERT_EQ(pays.NombreArticles(), 1u) << c.Classe;
    EXPECT_EQ(pays.Donnees(1).Nom, "Équateur") << c.Classe;
    EXPECT_EQ(pays.Donnees(1).Nationalite, "équatorienne") << c.Classe;
    EXPECT_EQ(flux.Position(), static_cast<int64_t>(c.Bloc.size())) << c.Classe;
  }
}

// A class of the ANSI code page writes the rows' texts in it too, so that what
// it writes reads back.
TEST(LignesSelonClasse, AnAnsiClassWritesTheRowsTextsInTheAnsiCodePage) {
  essai::TBaseEtImage image = ImagePays();
  auto& pays = image.Base->Table<TXiPays>();
  // The row is created with Ident 0 and the table assigns the real one; starting from 6 makes it
  // 7, the value BlocPays puts in the block.
  pays.SetDernierIdent(6);
  ASSERT_EQ(pays.Creer(TypePays{0, "218", "Équateur", "équatorienne"}), 1u);
  TMemoryStream flux;
  TBinaryFormatter binaire(flux);
  std::unique_ptr<TRuzFormatter> formateur = ClasseNommee("TWinFormatterZAV15").Creer(binaire);
  formateur->SetContexte(TRef<IContexteSerialisation>(image.Ruz.get()));
  TRef<IErreur> erreur;
  formateur->EcrireRuzDonnee(*image.Ruz->GetRuzDonneeParNom("PAYS"), erreur);
  formateur->SetContexte(nullptr);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  // Comparing raw bytes also checks the length field, which would be higher had the texts been
  // left in UTF-8.
  EXPECT_EQ(Contenu(flux), BlocPays("\xC9quateur", "\xE9quatorienne"));
}

}  // namespace
}  // namespace calvane
