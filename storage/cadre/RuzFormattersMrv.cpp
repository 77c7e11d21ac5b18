/*
 * Decides which formatter handles a stored base file, by matching its first 16-bit word, the head
 * of the file, or both. A recognised file gets either a formatter built from a constant format
 * description, or one that reports just a product and a version. The list class loads these class
 * records in a fixed order and keeps the one that recognised the last file. EnteteAncienneValide
 * puts the stream back where it found it, so another class can be asked after a refusal.
 */
#include "storage/cadre/RuzFormattersMrv.h"

#include <array>
#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "platform/texte/Casse.h"
#include "storage/cadre/RuzDatabaseFormatter.h"

namespace calvane {

namespace {

// Where a class that only identifies a file finds the four parts of its
// version: a first offset, then one part every APas bytes of width APas.
struct TLectureVersionAncienne {
  // With an offset of 276 and a width of 4, the parts lie at 276, 280, 284 and 288, so the file
  // needs at least 292 bytes. LireVersion reads each part into four bytes, so no width may exceed
  // 4.
  int64_t Offset;
  int32_t Largeur;
};

// A file of an older generation: identified, never loaded.
class TRuzFormatterIdentification : public TRuzFormatter {
 public:
  TRuzFormatterIdentification(TBinaryFormatter& AFormateur, uint8_t AProduit,
                              TLectureVersionAncienne ALecture)
      : TRuzFormatter(AFormateur), FProduit(AProduit), FLecture(ALecture) {}

  // Returns 1 with the version, or -1 with AVersion empty when there is no stream or the four
  // parts cannot all be read. AProduit is set in either case.
  int32_t LireVersion(TypeVersion& AVersion, uint8_t& AProduit) override {
    AProduit = FProduit;
    AVersion = TypeVersion();
    TStream* flux = GetFlux();
    if (!flux) return -1;
    const int64_t position = flux->Position();
    TypeVersion version;
    bool lu = flux->Size() >= FLecture.Offset + 4 * FLecture.Largeur;
    if (lu) {
      flux->SetPosition(FLecture.Offset);
      for (int32_t i = 0; i < 4 && lu; ++i) {
        // Cleared for each part, because a part of width 2 fills just two of the four bytes. The
        // low byte is then kept: a stored 0x0102 gives 2.
        uint32_t valeur = 0;
        lu = flux->Read(&valeur, FLecture.Largeur) == FLecture.Largeur;
        version.Numeros.push_back(static_cast<uint8_t>(valeur & 0xFF));
      }
    }
    flux->SetPosition(position);
    if (!lu) return -1;
    AVersion = version;
    return 1;
  }

 private:
  uint8_t FProduit;
  TLectureVersionAncienne FLecture;
};

template <uint8_t Produit, int64_t Offset, int32_t Largeur>
std::unique_ptr<TRuzFormatter> CreerIdentification(TBinaryFormatter& AFormateur) {
  return std::make_unique<TRuzFormatterIdentification>(AFormateur, Produit,
                                                       TLectureVersionAncienne{Offset, Largeur});
}

template <uint16_t Signature>
bool AccepteSignature(uint16_t ASignature, const std::string&, IFormatter&) {
  return ASignature == Signature;
}

template <uint8_t Produit>
uint8_t ProduitClasse() {
  return Produit;
}

constexpr TDescriptionFormatImage KFormatMrv22{0x1653, PQS_MORVEX, TypeEncodage::UTF8, true,
                                               &TraduireNomRuzDonneeMrv};
constexpr TDescriptionFormatImage KFormatZAV14{0x0D0B, PQS_ZAV, TypeEncodage::Windows1252, false};
constexpr TDescriptionFormatImage KFormatZAV15{0x0D0C, PQS_ZAV, TypeEncodage::Windows1252, true};
constexpr TDescriptionFormatImage KFormatZAV16{0x1045, PQS_ZAV, TypeEncodage::UTF8, true};
constexpr TDescriptionFormatImage KFormatCVLMonoFichier{0x0B50, PQS_CALVANE, TypeEncodage::UTF8,
                                                        true};

template <const TDescriptionFormatImage& Description>
std::unique_ptr<TRuzFormatter> CreerImage(TBinaryFormatter& AFormateur) {
  return std::make_unique<TRuzDatabaseFormatter>(AFormateur, Description);
}

// Takes the signature, the product and the creation from one description, so the word that
// recognises a file cannot disagree with the format used to read it.
template <const TDescriptionFormatImage& Description>
TClasseRuzFormatter ClasseImage(const char* ANom) {
  return {ANom, &AccepteSignature<Description.Signature>, &ProduitClasse<Description.Produit>,
          &CreerImage<Description>, Description.TraduireNom};
}

const TClasseRuzFormatter KClasseMrv22 = ClasseImage<KFormatMrv22>("TRuzFormatterMrv22");
const TClasseRuzFormatter KClasseZAV10{"TWinFormatterZAV10", &AccepteSignature<0xBDED>,
                                       &ProduitClasse<PQS_ZAV>,
                                       &CreerIdentification<PQS_ZAV, 276, 4>};
const TClasseRuzFormatter KClasseZAVAvant10{"TWinFormatterZAVAvant10", &AccepteSignature<0xFFFF>,
                                            &ProduitClasse<PQS_ZAV>,
                                            &CreerIdentification<PQS_ZAV, 2, 2>};
const TClasseRuzFormatter KClasseZAV14 = ClasseImage<KFormatZAV14>("TWinFormatterZAV14");
const TClasseRuzFormatter KClasseZAV15 = ClasseImage<KFormatZAV15>("TWinFormatterZAV15");
const TClasseRuzFormatter KClasseZAV16 = ClasseImage<KFormatZAV16>("TWinFormatterZAV16");
const TClasseRuzFormatter KClasseCvl{"TCvlFormatterFichierCvl", &AccepteSignature<0xFF00>,
                                     &ProduitClasse<PQS_CALVANE>,
                                     &CreerIdentification<PQS_CALVANE, 260, 4>};
const TClasseRuzFormatter KClasseCvlAgrege{"TCvlFormatterFichierCvlAgrege",
                                           &AccepteSignature<0xFFF0>, &ProduitClasse<PQS_CALVANE>,
                                           &CreerIdentification<PQS_CALVANE, 260, 4>};
// No signature is compared here: the first word already belongs to the version, so the whole head
// is tested instead. The version is then read from the same words, four of width 2 from offset 0:
// the head 9, 0, 3, 12, 0 gives 9.0.3.12.
const TClasseRuzFormatter KClasseCvlAncien{
    "TCvlFormatterFichierCvlAncien",
    [](uint16_t, const std::string&, IFormatter& AFormateur) {
      return EnteteAncienneValide(AFormateur, 0);
    },
    &ProduitClasse<PQS_CALVANE>, &CreerIdentification<PQS_CALVANE, 0, 2>};
// Here the same head starts at byte 4, and the test and the version reading must use the same
// offset. The signature is compared first, so a file with another first word costs no read.
const TClasseRuzFormatter KClasseCalVaneAncienMonoFichier{
    "TCvlFormatterCalVaneAncienMonoFichier",
    [](uint16_t ASignature, const std::string&, IFormatter& AFormateur) {
      return ASignature == 0xFFFF && EnteteAncienneValide(AFormateur, 4);
    },
    &ProduitClasse<PQS_CALVANE>, &CreerIdentification<PQS_CALVANE, 4, 2>};
const TClasseRuzFormatter KClasseCVLMonoFichier =
    ClasseImage<KFormatCVLMonoFichier>("TCvlFormatterCVLMonoFichier");

// KClasseMrv22 must stay first, since EnregistrerClasses makes the front entry the default. The
// size is written out: one larger than the number of entries would leave null pointers at the end.
const std::array<const TClasseRuzFormatter*, 11> KClassesRuzFormatterMrv = {
    &KClasseMrv22,         &KClasseZAV10,
    &KClasseZAVAvant10,    &KClasseZAV14,
    &KClasseZAV15,         &KClasseZAV16,
    &KClasseCvl,           &KClasseCvlAgrege,
    &KClasseCvlAncien,     &KClasseCalVaneAncienMonoFichier,
    &KClasseCVLMonoFichier};

}  // namespace

std::span<const TClasseRuzFormatter* const> ClassesRuzFormatterMrv() {
  return KClassesRuzFormatterMrv;
}

// Case is ignored in the comparison, but a name without a translation comes back as it was given.
// With version 22, RelationObservationProfesseur becomes RELATIONOBSERVATIONINDIVIDU; with version
// 23 it is unchanged.
std::string TraduireNomRuzDonneeMrv(const std::string& ANom, const TypeVersion& AVersion) {
  if (!(AVersion < TypeVersion{23})) return ANom;
  const std::string nom = EnMajuscules(ANom);
  if (nom == "RELATIONOBSERVATIONPROFESSEUR") return "RELATIONOBSERVATIONINDIVIDU";
  if (nom == "OBSERVATIONPROFESSEURELEVE") return "OBSERVATIONINDIVIDUELEVE";
  return ANom;
}

bool EnteteAncienneValide(IFormatter& AFormateur, int64_t AOffset) {
  TStream* flux = AFormateur.GetFlux();
  if (!flux) return false;
  const int64_t position = flux->Position();
  uint16_t mots[5] = {};
  bool lu = false;
  // A failed move or read counts as a head that does not match, so the exception does not reach
  // the code that asks the classes.
  try {
    flux->SetPosition(AOffset);
    lu = flux->Read(mots, 10) == 10;
  } catch (const std::exception&) {
    lu = false;
  }
  flux->SetPosition(position);
  return lu && mots[0] <= 10 && mots[1] == 0 && mots[2] <= 99 && mots[3] <= 99 && mots[4] == 0;
}

int32_t TListeRuzFormatterClassMrv::LireVersionFormateur(TBinaryFormatter& AFormateur,
                                                         const std::string& AExtension,
                                                         uint8_t& AProduit, TypeVersion& AVersion,
                                                         const TClasseRuzFormatter*& AClasse) {
  const int32_t code = TListeRuzFormatterClass::LireVersionFormateur(AFormateur, AExtension,
                                                                     AProduit, AVersion, AClasse);
  // Recorded whatever the code, so a file that fails replaces the class kept from an earlier one
  // with what the base call left in AClasse.
  FDerniereClasseLue = AClasse;
  return code;
}

void TListeRuzFormatterClassMrv::EnregistrerClasses() {
  FClasses.assign(KClassesRuzFormatterMrv.begin(), KClassesRuzFormatterMrv.end());
  FClasseParDefaut = FClasses.front();
}

}  // namespace calvane
