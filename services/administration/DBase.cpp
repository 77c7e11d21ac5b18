/*
 * Parses a dBase table from a stream and walks its records, handing live ones to an action. The
 * constructor takes the 32-byte header, sizes the one record buffer from it and turns the
 * descriptors into typed field objects. ParcourirArticles then overwrites that buffer record after
 * record, and LireValeur cuts a field out of it and decodes it, so values must be fetched while
 * the action runs. ParcourirFichier wraps the sequence for a file on disk.
 */
#include "services/administration/DBase.h"

#include <fstream>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/texte/Encodages.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

constexpr TChaineRessource kImpossibleDOuvrirLeFichier{
    "DBase_RS_ImpossibleDOuvrirLeFichier_S", 77101,
    "Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une autre "
    "application."};
constexpr TChaineRessource kErreurConversionDonnees{
    "DBase_RS_ErreurConversionDonnees", 77102, "Des données du fichier %s sont non conformes."};
// Here %0 is the field and %1 the file; kNomFichierNomDuChamp takes them the other way round.
constexpr TChaineRessource kChampManquant{"DBase_RS_ChampManquant_SS", 77103,
                                          "Le champ \"%0:s\" n'existe pas dans le fichier %1:s."};
constexpr TChaineRessource kErreurConversionEnDate{"DBase_RS_ErreurConversionEnDate", 77104,
                                                   "Conversion en date impossible."};
constexpr TChaineRessource kErreurConversionEnBouleen{"DBase_RS_ErreurConversionEnBouleen", 77105,
                                                      "Conversion en bouléen impossible."};
constexpr TChaineRessource kErreurConversionEnChaine{"DBase_RS_ErreurConversionEnChaine", 77106,
                                                     "Conversion en chaîne impossible."};
constexpr TChaineRessource kErreurConversionEnNombre{"DBase_RS_ErreurConversionEnNombre", 77107,
                                                     "Conversion en nombre impossible."};
constexpr TChaineRessource kNomFichierNomDuChamp{"DBase_RS_NomFichierNomDuChamp_SS", 77108,
                                                 "Fichier : %0:s; Champ = \"%1:s\""};

class TChampDBaseDate : public TInfoChampDBase {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return TypeGenreChampDBase::Date; }
};
class TChampDBaseBool : public TInfoChampDBase {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return TypeGenreChampDBase::Bool; }
};
class TChampDBaseMemo : public TInfoChampDBase {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return TypeGenreChampDBase::Memo; }
};
class TChampDBaseChaine : public TInfoChampDBase {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return TypeGenreChampDBase::Chaine; }
};
class TChampDBaseNum : public TInfoChampDBase {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase Genre() const override { return TypeGenreChampDBase::Num; }
};

// Chooses the class from the type letter in byte 11 of the descriptor. An unlisted letter gives
// null, and the constructor of TFichierDBase_ then leaves the field out of FChamps.
std::unique_ptr<TInfoChampDBase> ChampDeLettre(TFichierDBase_& AFichier, uint32_t ADecalage,
                                               const std::array<uint8_t, 32>& ADescripteur) {
  switch (ADescripteur[11]) {
    case 'D':
      return std::make_unique<TChampDBaseDate>(AFichier, ADecalage, ADescripteur);
    case 'L':
      return std::make_unique<TChampDBaseBool>(AFichier, ADecalage, ADescripteur);
    case 'M':
      return std::make_unique<TChampDBaseMemo>(AFichier, ADecalage, ADescripteur);
    case 'C':
      return std::make_unique<TChampDBaseChaine>(AFichier, ADecalage, ADescripteur);
    case 'N':
      return std::make_unique<TChampDBaseNum>(AFichier, ADecalage, ADescripteur);
    default:
      return nullptr;
  }
}

// Builds a little-endian integer from its highest byte down: bytes 0x41 0x01 give 0x01, then 0x01
// << 8 | 0x41 = 321. ATaille must not exceed 4, or the high bytes are shifted out.
uint32_t LireEntier(const std::array<uint8_t, 32>& AOctets, size_t ADebut, size_t ATaille) {
  uint32_t valeur = 0;
  for (size_t i = ATaille; i-- > 0;) valeur = valeur << 8 | AOctets[ADebut + i];
  return valeur;
}

bool Lire(std::istream& AFlux, uint8_t* AOctets, size_t ATaille) {
  AFlux.read(reinterpret_cast<char*>(AOctets), static_cast<std::streamsize>(ATaille));
  return static_cast<size_t>(AFlux.gcount()) == ATaille;
}

// Goes by the kind asked for, not the one found. Memo has no text of its own and takes the
// character one.
const TChaineRessource& ErreurDuGenre(TypeGenreChampDBase AGenre) {
  switch (AGenre) {
    case TypeGenreChampDBase::Date:
      return kErreurConversionEnDate;
    case TypeGenreChampDBase::Bool:
      return kErreurConversionEnBouleen;
    case TypeGenreChampDBase::Num:
      return kErreurConversionEnNombre;
    default:
      return kErreurConversionEnChaine;
  }
}

}  // namespace

void EnregistrerChainesDBase() {
  static constexpr TChaineRessource kChaines[] = {
      kImpossibleDOuvrirLeFichier, kErreurConversionDonnees,   kChampManquant,
      kErreurConversionEnDate,     kErreurConversionEnBouleen, kErreurConversionEnChaine,
      kErreurConversionEnNombre,   kNomFichierNomDuChamp};
  DeclarerChainesRessources(kChaines);
}

TInfoChampDBase::TInfoChampDBase(TFichierDBase_& AFichier, uint32_t ADecalage,
                                 const std::array<uint8_t, 32>& ADescripteur)
    : FFichier(AFichier), FDecalage(ADecalage), FDescripteur(ADescripteur) {
  std::string nom;
  // A name has at most 10 bytes and ends sooner at a zero byte.
  for (size_t i = 0; i < 10 && ADescripteur[i] != 0; ++i) nom += static_cast<char>(ADescripteur[i]);
  FNom = DecoderTexte(nom, TypeEncodage::Windows1252);
}

TFichierDBase_::TFichierDBase_(std::istream& AFlux, std::string ANomFichier)
    : FFlux(AFlux), FNomFichier(std::move(ANomFichier)) {
  if (!Lire(FFlux, FEntete.data(), FEntete.size()))
    throw EDBError("En-tête incomplet: " + FNomFichier);
  FArticle.resize(LongueurArticle());
  // Byte 0 of a record is its deletion mark, so fields start at 1. With a record length of 19, a
  // field of 10 sits at 1 and one of 8 at 11; the offset is then 19 and the loop ends.
  uint32_t decalage = 1;
  while (decalage < LongueurArticle()) {
    std::array<uint8_t, 32> descripteur{};
    if (!Lire(FFlux, descripteur.data(), descripteur.size()))
      throw EDBError("Descripteurs incomplets: " + FNomFichier);
    const uint32_t longueur = descripteur[16];
    // A field of no length would have the descriptors read for ever; one reaching past its
    // record would be read outside it.
    if (longueur == 0 || decalage + longueur > LongueurArticle())
      throw EDBError("Descripteur hors de l'article: " + FNomFichier);
    if (std::unique_ptr<TInfoChampDBase> champ = ChampDeLettre(*this, decalage, descripteur))
      FChamps.push_back(std::move(champ));
    // The offset also moves past a field of unknown type, so that the following ones keep their
    // true positions.
    decalage += longueur;
  }
  uint8_t fin[2];
  Lire(FFlux, fin, sizeof fin);
  // The read above may reach the end of the stream, and seekg does nothing while the fail bit is
  // set.
  FFlux.clear();
  FFlux.seekg(LongueurEntete());
}

TFichierDBase_::~TFichierDBase_() = default;

uint32_t TFichierDBase_::NombreArticles() const {
  return LireEntier(FEntete, 4, 4);
}
uint16_t TFichierDBase_::LongueurEntete() const {
  return static_cast<uint16_t>(LireEntier(FEntete, 8, 2));
}
uint16_t TFichierDBase_::LongueurArticle() const {
  return static_cast<uint16_t>(LireEntier(FEntete, 10, 2));
}

void TFichierDBase_::ParcourirArticles(IActionLectureArticleDBase& AAction) {
  FFlux.clear();
  FFlux.seekg(LongueurEntete());
  // With a zero record length, a read of no bytes would succeed and FArticle[0] would lie outside
  // the buffer.
  if (FArticle.empty()) return;
  for (uint32_t i = 0; i < NombreArticles(); ++i) {
    // The header's count is only an upper limit: a stream that ends early stops the walk without
    // an error, and a partial record is not handed over.
    if (!Lire(FFlux, FArticle.data(), FArticle.size())) return;
    // A live record starts with a space (0x20), below the '*' (0x2A) of a deleted one. The action
    // does not run for a mark of '*' or above.
    if (FArticle[0] < '*' && AAction.Executer(*this)) return;
  }
}

TInfoChampDBase* TFichierDBase_::ChercherChamp(const std::string& ANom, bool AObligatoire) {
  TInfoChampDBase* champ = nullptr;
  // The key is the name as asked for. A null entry means an earlier search found nothing, so an
  // obligatory request fails again without a new search.
  if (auto trouve = FChampsParNom.find(ANom); trouve != FChampsParNom.end()) {
    champ = trouve->second;
  } else {
    // Passes the name through the code page the field names were decoded from, so that both sides
    // are compared in the same form.
    const std::string nom =
        DecoderTexte(EncoderTexte(ANom, TypeEncodage::Windows1252), TypeEncodage::Windows1252);
    for (const std::unique_ptr<TInfoChampDBase>& candidat : FChamps)
      if (candidat->Nom() == nom) {
        // The first descriptor wins when two fields share a name.
        champ = candidat.get();
        break;
      }
    FChampsParNom.emplace(ANom, champ);
  }
  if (!champ && AObligatoire)
    throw EDBError(Formater(ChaineRessource(kChampManquant), {ANom, FNomFichier}));
  return champ;
}

TInfoChampDBase* TFichierDBase_::ChampDuGenre(const std::string& ANom, TypeGenreChampDBase AGenre) {
  TInfoChampDBase* champ = ChercherChamp(ANom, false);
  if (champ && champ->Genre() != AGenre)
    throw EDBError(ChaineRessource(ErreurDuGenre(AGenre)) + "\r\n" +
                   Formater(ChaineRessource(kNomFichierNomDuChamp), {FNomFichier, ANom}));
  return champ;
}

std::string TFichierDBase_::LireValeur(const TInfoChampDBase& AChamp, bool AOem) const {
  // AChamp must belong to this file: the constructor checked its offset and width against this
  // record length, which keeps the read inside FArticle.
  const std::string octets(reinterpret_cast<const char*>(FArticle.data()) + AChamp.Decalage(),
                           AChamp.Longueur());
  std::string texte = DecoderTexte(octets, AOem ? TypeEncodage::OEM850 : TypeEncodage::Windows1252);
  // Zero bytes and control characters count as blanks too. The unsigned cast keeps bytes from 0x80
  // up from comparing as negative and being cut.
  size_t fin = texte.size();
  while (fin > 0 && static_cast<unsigned char>(texte[fin - 1]) <= ' ') --fin;
  size_t debut = 0;
  // The value " 12 " becomes "12" in a character field but " 12" in a numeric one.
  if (AChamp.Genre() == TypeGenreChampDBase::Chaine)
    while (debut < fin && static_cast<unsigned char>(texte[debut]) <= ' ') ++debut;
  return texte.substr(debut, fin - debut);
}

void ParcourirFichier(const std::string& ANomFichier, IActionLectureArticleDBase& AAction) {
  std::ifstream flux(ANomFichier, std::ios::binary);
  // Declared after the stream, so destroyed before it: the object holds a reference to the stream.
  std::unique_ptr<TFichierDBase_> fichier;
  if (flux) {
    try {
      fichier = std::make_unique<TFichierDBase_>(flux, ANomFichier);
    } catch (const EDBError&) {
    }
  }
  // A file that did not open and one whose structure was refused both end here, with the same
  // journal text.
  if (!fichier) {
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Interne", "Anomalie", 1,
                       Formater(ChaineRessource(kImpossibleDOuvrirLeFichier), {ANomFichier}),
                       "DBase");
    return;
  }
  try {
    fichier->ParcourirArticles(AAction);
  } catch (const EDBError& e) {
    MessageErreur(e.what(), "");
  } catch (const EConvertError&) {
    MessageErreur(Formater(ChaineRessource(kErreurConversionDonnees), {ANomFichier}), "");
    throw;
  }
}

void LireChaine(TFichierDBase_& AFichier, const std::string& ANomChamp, std::string& AValeur,
                bool AOem) {
  // A missing field empties AValeur, so the value of the previous record does not linger. A field
  // of another kind raises EDBError, which ends a walk run by ParcourirFichier.
  const TInfoChampDBase* champ = AFichier.ChampDuGenre(ANomChamp, TypeGenreChampDBase::Chaine);
  AValeur = champ ? AFichier.LireValeur(*champ, AOem) : std::string();
}

}  // namespace calvane
