#pragma once

// Reads dBase III table files (".dbf"): the header and field descriptors, then
// each live record handed to an action, whose fields are read by name, decoded
// from code page 850 or from the ANSI code page. Read from outside bytes: the
// descriptors are bounded by the record length, the record buffer by the
// header's 16-bit record length, and a field reaching past its record makes
// the file unreadable.

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

CALVANE_EXCEPTION(EDBError, Exception);

class TFichierDBase_;

// 0 date, 1 logical, 2 memo, 3 character, 4 numeric.
enum class TypeGenreChampDBase : uint8_t { Date, Bool, Memo, Chaine, Num };

// A field, owned by its file: its place in the record and its descriptor, kept whole.
class TInfoChampDBase {
 public:
  TInfoChampDBase(TFichierDBase_& AFichier, uint32_t ADecalage,
                  const std::array<uint8_t, 32>& ADescripteur);
  virtual ~TInfoChampDBase() = default;
  TInfoChampDBase(const TInfoChampDBase&) = delete;
  TInfoChampDBase& operator=(const TInfoChampDBase&) = delete;
  virtual TypeGenreChampDBase Genre() const = 0;
  TFichierDBase_& Fichier() const { return FFichier; }

  const std::string& Nom() const { return FNom; }
  uint32_t Decalage() const { return FDecalage; }
  uint32_t Longueur() const { return FDescripteur[16]; }
  uint8_t NombreDecimales() const { return FDescripteur[17]; }

 private:
  TFichierDBase_& FFichier;
  uint32_t FDecalage;
  std::array<uint8_t, 32> FDescripteur;
  std::string FNom;
};

// The record action: true stops the walk.
struct IActionLectureArticleDBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A0F3B52-9C4E-4D17-8E25-3B7C1D9A4F60}");
  virtual bool Executer(TFichierDBase_& AFichier) = 0;
};

class TActionLectureArticleDBaseCallBack : public TObjetInterfacable,
                                           public virtual IActionLectureArticleDBase {
  CALVANE_INTERFACES(TObjetInterfacable, IActionLectureArticleDBase)

 public:
  using TypeFonction = std::function<bool(TFichierDBase_&)>;
  explicit TActionLectureArticleDBaseCallBack(TypeFonction AFonction)
      : FFonction(std::move(AFonction)) {}
  bool Executer(TFichierDBase_& AFichier) override { return FFonction(AFichier); }

 private:
  TypeFonction FFonction;
};

// A table file read from a stream the caller keeps open.
class TFichierDBase_ {
 public:
  // Reads the structure; EDBError when the stream does not hold one.
  TFichierDBase_(std::istream& AFlux, std::string ANomFichier);
  ~TFichierDBase_();
  TFichierDBase_(const TFichierDBase_&) = delete;
  TFichierDBase_& operator=(const TFichierDBase_&) = delete;

  // Hands each live record to the action until it answers true or the records end.
  void ParcourirArticles(IActionLectureArticleDBase& AAction);

  // The field of that name (case counts); null when the file has none, EDBError when
  // AObligatoire.
  TInfoChampDBase* ChercherChamp(const std::string& ANom, bool AObligatoire);
  // The field of that name and kind; null when none, EDBError when its kind differs.
  TInfoChampDBase* ChampDuGenre(const std::string& ANom, TypeGenreChampDBase AGenre);
  // The field's bytes in the current record, decoded, trailing blanks cut (and the leading
  // ones of a character field).
  std::string LireValeur(const TInfoChampDBase& AChamp, bool AOem) const;

  const std::string& NomFichier() const { return FNomFichier; }
  uint32_t NombreArticles() const;
  uint16_t LongueurEntete() const;
  uint16_t LongueurArticle() const;
  const std::vector<std::unique_ptr<TInfoChampDBase>>& Champs() const { return FChamps; }

 private:
  std::istream& FFlux;
  std::string FNomFichier;
  std::array<uint8_t, 32> FEntete{};
  std::vector<uint8_t> FArticle;
  std::vector<std::unique_ptr<TInfoChampDBase>> FChamps;
  // Every name asked for, found or not, so that each is searched once per file.
  std::map<std::string, TInfoChampDBase*> FChampsParNom;
};

// Opens the file and walks its records, then closes it. A file that cannot be opened or read
// writes a journal line and is not walked. A field error during the walk is shown and ends
// the walk; a conversion error is shown and raised again.
void ParcourirFichier(const std::string& ANomFichier, IActionLectureArticleDBase& AAction);

// The value of a character field of the current record; empty when the file has no such field.
void LireChaine(TFichierDBase_& AFichier, const std::string& ANomChamp, std::string& AValeur,
                bool AOem);

// Declares the reader's messages to the program's module, so that a language module's
// dictionary translates them; called at start-up.
void EnregistrerChainesDBase();

}  // namespace calvane
