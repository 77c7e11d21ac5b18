#pragma once

// The national competence reference shipped beside the program as
// "competences.xml", as read: every element "Palier" is a level, every
// element "PilierDeCompetence" a pillar, wherever they stand. A pillar's
// child elements are its level relations, theirs the pillar elements, theirs
// the competences; every "SousItem" below a competence is one of its
// sub-items. Only attributes are read; the names of the nested elements are
// not compared.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// A file that should be there is not; the message is its name.
CALVANE_EXCEPTION(EFileNotFoundException, Exception);

struct TypePalierFichierCompetences {
  std::string IDPalier;
  std::string Libelle;
  int32_t Ordre = 0;
  std::string EquivalenceCadreEuropeen;
  std::string IdLPC;
};

struct TypeSousItemFichierCompetences {
  std::string Libelle;
  bool AvecCode = false;
  std::string Code;
  // Kept as written: a sub-item's order must be a number, which the import
  // checks when it reaches it.
  std::string Ordre;
  bool Optionnel = false;
  std::string ID;
};

struct TypeCompetenceFichierCompetences {
  std::string ID;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string LibelleEtendu;
  std::string IdLPC;
  std::vector<TypeSousItemFichierCompetences> SousItems;
};

struct TypeElementFichierCompetences {
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  std::vector<TypeCompetenceFichierCompetences> Competences;
};

struct TypeRelationFichierCompetences {
  std::string IDPalier;
  bool LectureSeule = false;
  std::string ReferenceBO;
  std::string IdLPC;
  std::string CodeNOTANET;
  std::vector<TypeElementFichierCompetences> Elements;
};

struct TypePilierFichierCompetences {
  std::string Code;
  std::string Libelle;
  std::string LibelleCourt;
  int32_t Ordre = 0;
  std::vector<TypeRelationFichierCompetences> Relations;
};

struct TypeFichierCompetences {
  std::vector<TypePalierFichierCompetences> Paliers;
  std::vector<TypePilierFichierCompetences> Piliers;
};

inline constexpr std::string_view kNomFichierCompetences = "competences.xml";
inline constexpr size_t kTailleMaxFichierCompetences = size_t{16} << 20;
inline constexpr int kProfondeurMaxFichierCompetences = 64;
inline constexpr size_t kNombreMaxElementsCompetences = 200000;

// Raises an Exception for a text that is not XML or exceeds the bounds above.
TypeFichierCompetences LireFichierCompetences(std::string_view AContenu);
// The same from a file; raises EFileNotFoundException when it does not exist.
TypeFichierCompetences LireFichierCompetencesDepuis(const std::string& AFichier);

// An order written in the file: empty text or text that is no number reads 0.
int32_t OrdreFichierCompetences(std::string_view ATexte);
// A sub-item's order: raises EConvertError when the text is no number.
int32_t OrdreSousItemFichierCompetences(const std::string& ATexte);

}  // namespace calvane
