/*
 * Describes the columns of the application's lists: which list and list file kind a column belongs
 * to, its name, labels, attribute bits, rank and widths. TypeInfosColonne is the record for one
 * column, and TXiInfosColonne is the table that holds those records for the whole process. Callers
 * reach the table through Instance(), then look up a column by list and name with Chercher or go
 * through one of its indexes. The enumerations supply the values stored in the records, and
 * Boost.Describe makes them and the record's fields visible to generic code.
 */
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/xi/XiGenerique.h"
#include "shared/ecran/TaillesColonne.h"

namespace calvane {

// The service list's columns; the position is the column number.
enum TypeColonneService : int32_t {
  // The values are implicit, from 0 here to 17 for ColServiceNombreEvaluations, so inserting a
  // column in the middle renumbers those after it. Keep a real column out of position 0, because
  // NumeroColonneService also returns it for an unknown name.
  ColServiceBidon,
  ColServiceActif,
  ColServiceActifCours,
  ColServiceMatiere,
  ColServiceSousMatiere,
  ColServiceEleve,
  ColServiceGroupe,
  ColServiceProfesseur,
  ColServiceFacultatif,
  ColServiceCoefficientMatiere,
  ColServiceNombreDevoirs,
  ColServiceVolumeHoraire,
  ColServiceNombreECTS,
  ColServiceSeuilECTS,
  ColServiceCoefficientGeneral,
  ColServicePeriodesNotationActives,
  ColServiceJeuCoefficient,
  ColServiceNombreEvaluations
};
// The description repeats the enumerators by hand. One that is added above but left out here still
// compiles, yet stays invisible to code that walks the description.
BOOST_DESCRIBE_ENUM(TypeColonneService, ColServiceBidon, ColServiceActif, ColServiceActifCours,
                    ColServiceMatiere, ColServiceSousMatiere, ColServiceEleve, ColServiceGroupe,
                    ColServiceProfesseur, ColServiceFacultatif, ColServiceCoefficientMatiere,
                    ColServiceNombreDevoirs, ColServiceVolumeHoraire, ColServiceNombreECTS,
                    ColServiceSeuilECTS, ColServiceCoefficientGeneral,
                    ColServicePeriodesNotationActives, ColServiceJeuCoefficient,
                    ColServiceNombreEvaluations)

// The position of the name among the service columns, compared exactly; 0 (ColServiceBidon)
// for another name.
int32_t NumeroColonneService(std::string_view ANomColonne);

enum TypeGenreFichierZav : uint8_t { FichierCFG, FichierIMP };
BOOST_DESCRIBE_ENUM(TypeGenreFichierZav, FichierCFG, FichierIMP)

enum TypeEnumereListe : uint8_t {
  // Display and print values often stand side by side, but one can't be computed from the other.
  // ListeAffichageEleve is 8 and ListeImpressionEleve 9, while ListeAffichageServiceSelection (16)
  // is followed by ListeAffichageContactEntreprise (17).
  ListeAffichageMatiere,
  ListeImpressionMatiere,
  ListeAffichageProf,
  ListeImpressionProf,
  ListeAffichageGroupe,
  ListeImpressionGroupe,
  ListeAffichageClasse,
  ListeImpressionClasse,
  ListeAffichageEleve,
  ListeImpressionEleve,
  ListeImpressionElevesParCours,
  ListeImportationEleve,
  ListeImpressionGEleve,
  ListeImpressionCEleve,
  ListeAffichageResponsable,
  ListeImpressionResponsable,
  ListeAffichageServiceSelection,
  ListeAffichageContactEntreprise,
  ListeImpressionContactEntreprise,
  ListeAffichageMaitreDeStage,
  ListeImpressionMaitreDeStage,
  ListeAffichageAbsenceEleve,
  ListeImpressionAbsenceEleve,
  ListeAffichagePersonnel,
  ListeImpressionPersonnel,
  ListeAffichageInspecteur,
  ListeImpressionInspecteur,
  ListeImpressionPunitions,
  ListeImpressionSanctions,
  ListeImpressionPunitionsProgramme,
  ListeImpressionExclusionsProgramme,
  ListeAffichageEntreprise,
  ListeImpressionEntreprise,
  ListeAffichageStagiaire,
  ListeImpressionStagiaire,
  ListeAffichageDevoir,
  ListeImpressionDevoir,
  ListeImpressionAncienStage,
};
BOOST_DESCRIBE_ENUM(TypeEnumereListe, ListeAffichageMatiere, ListeImpressionMatiere,
                    ListeAffichageProf, ListeImpressionProf, ListeAffichageGroupe,
                    ListeImpressionGroupe, ListeAffichageClasse, ListeImpressionClasse,
                    ListeAffichageEleve, ListeImpressionEleve, ListeImpressionElevesParCours,
                    ListeImportationEleve, ListeImpressionGEleve, ListeImpressionCEleve,
                    ListeAffichageResponsable, ListeImpressionResponsable,
                    ListeAffichageServiceSelection, ListeAffichageContactEntreprise,
                    ListeImpressionContactEntreprise, ListeAffichageMaitreDeStage,
                    ListeImpressionMaitreDeStage, ListeAffichageAbsenceEleve,
                    ListeImpressionAbsenceEleve, ListeAffichagePersonnel, ListeImpressionPersonnel,
                    ListeAffichageInspecteur, ListeImpressionInspecteur, ListeImpressionPunitions,
                    ListeImpressionSanctions, ListeImpressionPunitionsProgramme,
                    ListeImpressionExclusionsProgramme, ListeAffichageEntreprise,
                    ListeImpressionEntreprise, ListeAffichageStagiaire, ListeImpressionStagiaire,
                    ListeAffichageDevoir, ListeImpressionDevoir, ListeImpressionAncienStage)

// Bits of the attributes of a column.
enum TypeAttributColonne : uint8_t {
  // Each attribute has its own bit, so they combine with a bitwise or: allowed and visible gives
  // 0x03. Such a sum is no enumerator, which is why it is held in the integer alias
  // TypeAttributsColonne.
  ColAutorise = 0x01,
  ColVisible = 0x02,
  ColEditable = 0x04,
  ColSupprimable = 0x08
};
using TypeAttributsColonne = uint8_t;

using TypeTableauTailleColonne = int32_t[kNombreTaillesColonne];

struct TypeInfosColonne {
  TypeInfosColonne() = default;
  uint32_t Ident = 0;
  TypeGenreFichierZav GenreFichier = FichierCFG;
  TypeEnumereListe Liste = ListeAffichageMatiere;
  std::string NomColonne;
  TypeAttributsColonne Attributs = 0;
  std::string LibelleCourt;
  std::string LibelleLong;
  uint32_t Rang = 0;
  // The braces set every width to 0; without them a raw array in a new record would hold
  // indeterminate values.
  TypeTableauTailleColonne Taille{};
};
// The empty parentheses mean that no base class is described. A new field must be added to this
// list too, or code relying on the description will miss it.
BOOST_DESCRIBE_STRUCT(TypeInfosColonne, (),
                      (Ident, GenreFichier, Liste, NomColonne, Attributs, LibelleCourt, LibelleLong,
                       Rang, Taille))

// For every list and list file kind, each named column with its attributes, rank and widths.
// One table for the process, built the first time it is asked for and never changed after.
class TXiInfosColonne : public TXiClientServeur<TypeInfosColonne> {
  CALVANE_CLASSE(TXiInfosColonne, TXiClientServeur<TypeInfosColonne>)

 public:
  TXiInfosColonne();
  // The reference is not const, yet callers share the same table and must treat its records as
  // read-only.
  static TXiInfosColonne& Instance();

  // 0 when the list has no column of that name.
  uint32_t Chercher(TypeEnumereListe AListe, const std::string& ANomColonne);
  // The accessors dereference their pointer without a test, so the indexes must be set before the
  // first call. Although the methods are const, the index they hand out can be modified.
  TIndex& IndexListeNom() const { return *FIndexListeNom; }
  TIndex& IndexListeRang() const { return *FIndexListeRang; }
  TIndex& IndexGenreFichier() const { return *FIndexGenreFichier; }

 private:
  void Construire();

  // These pointers have no default value here, so construction has to set all three.
  TIndex* FIndexListeNom;
  TIndex* FIndexListeRang;
  TIndex* FIndexGenreFichier;
};

}  // namespace calvane
