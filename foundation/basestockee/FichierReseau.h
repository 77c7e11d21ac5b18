#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {

class TVerrouPartage;

// Access of the open file, and what other openers may do meanwhile.
enum class TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun,                     // read; others read, not write
  GOF_LectureSeule,              // read; others read and write
  GOF_LectureEcriture,           // read and write; others read, not write
  GOF_LectureEcritureExclusive,  // read and write; others nothing
  GOF_LectureSeuleExclusive      // read; others read, not write
};

// How long an open that conflicts with another opener is tried again. The
// attempts are bounded in number and in time so that a held file never keeps
// the caller waiting for ever; on the main thread the loop's events are
// handled during the pauses.
struct TReglagesRetentative {
  int32_t Tentatives = 10;
  std::chrono::milliseconds Pause{100};
  // No attempt starts later than this after the first.
  std::chrono::milliseconds DureeMax{2000};
};

// A base file held open, with its share mode, for as long as the object
// lives, and a binary formatter (UTF-8) on it. Adds nothing to the file's bytes.
class TFichierReseau {
 public:
  // Opens or creates the file. Without ACreer a missing file raises
  // EFCreateError "Impossible de créer le fichier %s"; with it, the missing
  // folders are created too. AEcraser replaces an existing file by an empty
  // one as Remplacer does, once nobody else holds it: the name holds the old
  // file until the new one, already open, takes it in one step, and a failure
  // raises EFCreateError leaving the old file as it was. An open refused by
  // another opener is tried again per AReglages when ARetenter, then raises
  // EFOpenError.
  TFichierReseau(const std::string& ANomFichier, bool ARetenter, bool AEcraser, bool ACreer,
                 TypeModeOuvertureFichier AMode, const TReglagesRetentative& AReglages = {});
  // Over a memory stream, or an owned copy of bytes held in memory.
  TFichierReseau(TMemoryStream& AFlux);
  explicit TFichierReseau(std::unique_ptr<TStream> AFlux);
  ~TFichierReseau();

  TBinaryFormatter& Formateur() { return *FFormateur; }
  // The number of opens tried by the constructor.
  int32_t GetTentatives() const { return FTentatives; }
  // The file's name; empty over a memory stream.
  const std::string& GetNomFichier() const { return FNomFichier; }
  // A file on disk whose handle still answers; false over a memory stream.
  bool EstAccessible() const;
  // Forces the file's written bytes to the disk; false when the system
  // refuses. Nothing to do over a memory stream.
  bool Synchroniser();

  // Puts AOctets in place of the whole content. A file on disk is never
  // emptied: the bytes go to a file beside it, forced to the disk, which then
  // takes the file's name in one step and is held in the same mode as before.
  // A failure leaves the old content. A memory stream is simply rewritten.
  void Remplacer(std::string_view AOctets);

 private:
  void Ouvrir(const std::string& ANomFichier, TypeModeOuvertureFichier AMode);

  std::unique_ptr<TVerrouPartage> FVerrou;
  std::unique_ptr<TBinaryFormatter> FFormateur;
  int32_t FTentatives = 0;
  std::string FNomFichier;  // empty over a memory stream
  TypeModeOuvertureFichier FMode = TypeModeOuvertureFichier::GOF_LectureEcriture;
};

// A name for a file written beside ANomFichier before it takes that name:
// hidden, unique, and with an extension that no reader of bases looks for.
std::string NomTemporaireVoisin(const std::string& ANomFichier);

// Puts AOctets at ANomFichier, in place of the file that stood there if any: written whole
// beside it, forced to the disk, then given the name in one step. A failure leaves what stood
// there, removes what was written beside it, and raises std::system_error.
void EcrireFichierEnEntier(const std::string& ANomFichier, std::string_view AOctets);

// Bits of the flag set of a base head: bit n lies in word n div 32 at
// position n mod 32, least significant first. Words are added as needed.
using BitSet = std::vector<uint32_t>;

struct TMethodesBitSet {
  static void IncludeBit(uint16_t ABit, BitSet& AEnsemble);
  static void ExcludeBit(uint16_t ABit, BitSet& AEnsemble);
  static bool BitIsIncluded(uint16_t ABit, const BitSet& AEnsemble);
};

// The version of a base file: -3 missing file, -2 unreadable, otherwise what
// ALecteur answers (-1 unknown format) on a formatter over the file opened
// read-only and shared. Never raises.
using TLecteurVersion = int32_t (*)(TBinaryFormatter& AFormateur, const std::string& AExtension,
                                    uint8_t& AProduit, std::vector<uint8_t>& AVersion);
int32_t LireVersionFichier(const std::string& ANomFichier, TLecteurVersion ALecteur,
                           uint8_t& AProduit, std::vector<uint8_t>& AVersion);

}  // namespace calvane
