#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

// A file that must exist is missing or out of reach.
CALVANE_EXCEPTION(EFichierInaccessible, Exception);

class TFile {
 public:
  // A link to a folder is removed as a folder.
  static bool Delete(const std::string& APath);
  // A file, not a folder, links followed.
  static bool Exists(const std::string& APath);
  // Same size and same bytes; a file that cannot be read raises EFichierInaccessible.
  static bool SameFile(const std::string& APath1, const std::string& APath2);
  // 0 when not found.
  static int64_t GetSize(const std::string& APath);
  // Local date-times; 0 when the file is not found. The creation time is the
  // birth time where the file system keeps one, else the last status change.
  static TDateTime CreationTime(const std::string& APath);
  static TDateTime LastWriteTime(const std::string& APath);
  // The absolute folder of APath and the file's name as the folder spells it
  // (the first entry equal to it without regard to case); empty when not
  // found or when APath names no file.
  static std::string ExactFileCase(const std::string& APath);
  // Unchanged with a folder part; otherwise the name in the current folder.
  static std::string ExpandName(const std::string& APath);
  // A new empty file named APrefixe and six unique characters in APathRep
  // (the temporary folder when empty). With AExtension, that file is deleted
  // and its name answered with the extension replaced (no file made under
  // it). Empty on failure.
  static std::string NomFichierTemporaire(const std::string& APathRep, const std::string& APrefixe,
                                          const std::string& AExtension = {});
  // "512o.", "1,50 Ko", "10,0 Mo": 0, 1 or 2 decimals as the value is at
  // least 100, at least 10, or below.
  static std::string TailleEnChaine(
      int64_t ATaille, const TParametresFormat& AParametres = KParametresFormatFrancais);
  // Separators, ":", "*", "?", double quote, "<", ">", "|" and the characters of
  // AExtraIllegal replaced by AReplaceTo.
  static std::string ReplaceIllegalChars(const std::string& APath, const std::string& AReplaceTo,
                                         const std::string& AExtraIllegal = {});
  // Creates, closes and deletes a file named by a new GUID in the folder.
  static bool DroitReelDEcrireDansRepertoire(const std::string& APathRep);
  static bool EstCheminUNC(const std::string& APathRep) { return APathRep.starts_with("\\\\"); }
  // Raises EFichierInaccessible when the file does not exist.
  static void VerifierExistenceFichierEx(const std::string& ANomFichier, bool AEstServiceWindows);
};

class TStream;

struct TypeItemListeFichier {
  std::string NomFichierComplet;
  TStream* Stream = nullptr;
  bool Proprietaire = false;  // the list frees the stream
};

// Files with their streams; the streams it owns are freed with it.
class TListeFichiers {
 public:
  TListeFichiers() = default;
  ~TListeFichiers();
  TListeFichiers(const TListeFichiers&) = delete;
  TListeFichiers& operator=(const TListeFichiers&) = delete;

  void Add(const TypeItemListeFichier& AItem) { FItems.push_back(AItem); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TypeItemListeFichier& operator[](int32_t AIndice) const {
    return FItems.at(static_cast<size_t>(AIndice));
  }

 private:
  std::vector<TypeItemListeFichier> FItems;
};

}  // namespace calvane
