#pragma once

// The official curricula of "Programmes.xml", delivered beside the program: a root PROGRAMMES
// with NIVEAU elements (Libelle), each with MATIERE elements (Libelle, TitreProgramme, optional
// Filiere), each with a tree of elements of any name (Libelle) down to the contents, a
// content's text in a child "Descriptif". Levels and subjects are found by comparing their
// labels, so any label finds only itself. Holds no link to the file once read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

struct TypeNoeudProgramme {
  std::string Libelle;
  bool AvecDescriptif = false;
  std::string Descriptif;
  std::vector<TypeNoeudProgramme> Fils;
};

struct TypeMatiereProgramme {
  std::string Libelle;
  std::string TitreProgramme;
  std::string Filiere;
  std::vector<TypeNoeudProgramme> Elements;
};

struct TypeNiveauProgramme {
  std::string Libelle;
  std::vector<TypeMatiereProgramme> Matieres;
};

class TProgrammesOfficiels {
 public:
  // Bounds of the file: its size, its nesting and its count of elements.
  static constexpr size_t KTailleMax = size_t{16} << 20;
  static constexpr int KProfondeurMax = 16;
  static constexpr size_t KNombreElementsMax = 200000;

  // Empty when the text does not read or exceeds a bound.
  static TProgrammesOfficiels Lire(std::string_view AContenu);
  static TProgrammesOfficiels LireFichier(const std::string& ANomFichier);
  // "Programmes.xml" in the program's own folder.
  static std::string FichierParDefaut();

  const std::vector<TypeNiveauProgramme>& Niveaux() const { return FNiveaux; }
  // Null when the file has no such level or subject.
  const TypeNiveauProgramme* Niveau(std::string_view ALibelle) const;
  const TypeMatiereProgramme* Matiere(std::string_view ANiveau, std::string_view AMatiere) const;

  // A content's text: its lines joined by "<br/>", whatever their line breaks.
  static std::string TexteDescriptif(std::string_view ADescriptif);

 private:
  std::vector<TypeNiveauProgramme> FNiveaux;
};

}  // namespace calvane
