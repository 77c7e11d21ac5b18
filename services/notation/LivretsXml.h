#pragma once

// The booklet structure of "Livrets.xml", delivered beside the program: every "filiere"
// element (at any depth, attribute nom: a course's short label), its children the kind blocks
// (attribute genre: one of the kinds' labels, compared exactly; other blocks are skipped), their
// children the teachings (attribute nom: a meta-subject's label), their children the items (the
// item's own text). Positions among siblings, from 1, give the ranks, so that a node that is
// skipped (an empty item, a comment) still takes its place. Holds no link to the file once read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TDocumentXml;

struct TypeItemLivret {
  int32_t Rang = 0;
  std::string Libelle;
};

struct TypeEnseignementLivret {
  int32_t Rang = 0;
  std::string NomMetaMatiere;
  std::vector<TypeItemLivret> Items;
};

struct TypeGenreLivret {
  TypeGenreEnseignement Genre = EnsCommun;
  std::vector<TypeEnseignementLivret> Enseignements;
};

struct TypeFiliereLivret {
  std::string Nom;
  std::vector<TypeGenreLivret> Genres;
};

class TLivretsXml {
 public:
  // Bounds of the file: its size, its nesting and its count of nodes.
  static constexpr size_t KTailleMax = size_t{8} << 20;
  static constexpr int KProfondeurMax = 32;
  static constexpr size_t KNombreNoeudsMax = 100000;

  // False (and nothing read) when the text does not read or exceeds a bound.
  bool Lire(std::string_view AContenu);
  bool LireFichier(const std::string& ANomFichier);
  // "Livrets.xml" in ADossier, or in the program's own folder when ADossier is empty.
  static std::string Fichier(const std::string& ADossier);

  const std::vector<TypeFiliereLivret>& Filieres() const { return FFilieres; }

 private:
  bool LireDocument(const TDocumentXml& ADocument);

  std::vector<TypeFiliereLivret> FFilieres;
};

}  // namespace calvane
