#pragma once

// The tests of the lower-secondary diploma (brevet) for each predefined exam
// series: a constant grid from which the base's initial rows build the links
// between exams and meta-subjects.

#include <array>
#include <cstdint>
#include <string>

#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"

namespace calvane {

enum TypeEnumereMetaMatiereBrevet : uint8_t {
  Francais,
  Mathematiques,
  LV1,
  SVT,
  Physique_Chimie,
  EPS,
  Arts_plastiques,
  Education_musicale,
  Technologie,
  LV2,
  Option_facultative_Latin,
  Option_facultative_Grec,
  Option_facultative_LangueRegionale,
  Histoire_Geographie,
  Education_civique,
  Sciences_physiques,
  Prevention_Sante_Environnement,
  Education_artistique,
  Hist_Geo_Ed_civique,
  Economie_familiale_et_sociale,
  Education_socioculturelle,
  SPA_Techno_Agri_Tert,
  SP_Sciences_Technologie,
  Decouverte_Professionnelle,
  Decouverte_Professionnelle_3h,
  Vie_Scolaire,
  Socle_B2I,
  SP_LanguesVivantes,
  Socle_Niveau_A2_Langue_Regionale
};
inline constexpr int kNombreMetaMatieresBrevet = 29;

// One cell of the grid. Coefficients are grade values: units x 256 + hundredths.
struct TypeDonneesEpreuve {
  uint32_t Ordre = 0;
  std::string Code;  // empty: no test of that subject in that series
  uint16_t Coefficient = 256;
  bool Facultatif = false;
  bool NonCalculee = false;
  bool DansSocle = false;
};

using TypeTableauEpreuveBrevet =
    std::array<std::array<TypeDonneesEpreuve, kNombreOriginesExamen>, kNombreMetaMatieresBrevet>;

class TUtilitaireDefinitionBrevet {
 public:
  TUtilitaireDefinitionBrevet() = delete;
  static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet);
  // The ordinal of the predefined meta-subject origin that stands for a brevet
  // subject: the subject's ordinal plus one, the two technology subjects crossed.
  static uint8_t OrigineMetaMatiere(TypeEnumereMetaMatiereBrevet AMatiere);
};

}  // namespace calvane
