/*
 * Expands a sparse constant grid into the full table of brevet tests, indexed by subject and then
 * by series, and converts a brevet subject into its meta-subject origin. The expansion resets the
 * whole table before writing the listed cells, so a subject and series pair absent from the grid
 * ends with an empty code, which means no test.
 */
#include "schooldata/niveaux/UtilitaireMrv_DefinitionBrevet.h"

namespace calvane {

namespace {

// Rows are initialised by position, so the member order matters; the defaults let a row stop after
// its order. The default coefficient 256 is 1.00, while 512 is 2.00 and 768 is 3.00.
struct TCellule {
  TypeEnumereMetaMatiereBrevet Matiere;
  TypeOrigineCreationExamenScolaire Serie;
  const char* Code;
  uint32_t Ordre;
  uint16_t Coefficient = 256;
  bool Facultatif = false;
  bool NonCalculee = false;
  bool DansSocle = false;
};

constexpr auto G = OCES_Pre_SerieGenerale;
constexpr auto GOF = OCES_Pre_SerieGeneraleOptionFacultative;
constexpr auto SP = OCES_Pre_SerieProfessionnelle;
constexpr auto SPA = OCES_Pre_SerieProfessionnelleOptionAgricole;

// Orders are set per series: Latin takes 12 in GOF, which moves Histoire_Geographie from 12 in G
// to 13 there. A code identifies a test only within its series, as "105" is Physique_Chimie in G
// but Prevention_Sante_Environnement in SP.
const TCellule kGrille[] = {
    {Francais, G, "101", 1},
    {Francais, GOF, "101", 1},
    {Francais, SP, "101", 1},
    {Francais, SPA, "101", 1},
    {Mathematiques, G, "102", 2},
    {Mathematiques, GOF, "102", 2},
    {Mathematiques, SP, "102", 2},
    {Mathematiques, SPA, "102", 2},
    {LV1, G, "103", 3},
    {LV1, GOF, "103", 3},
    {LV1, SPA, "103", 3},
    {SVT, G, "104", 4},
    {SVT, GOF, "104", 4},
    {Physique_Chimie, G, "105", 5},
    {Physique_Chimie, GOF, "105", 5},
    {EPS, G, "106", 6},
    {EPS, GOF, "106", 6},
    {EPS, SP, "106", 5},
    {EPS, SPA, "106", 5},
    {Arts_plastiques, G, "107", 7},
    {Arts_plastiques, GOF, "107", 7},
    {Education_musicale, G, "108", 8},
    {Education_musicale, GOF, "108", 8},
    {Technologie, G, "109", 9},
    {Technologie, GOF, "109", 9},
    {LV2, G, "110", 10},
    {LV2, GOF, "110", 10},
    {Option_facultative_Latin, GOF, "113", 12, 256, true},
    {Histoire_Geographie, G, "121", 12, 256, false, true},
    {Histoire_Geographie, GOF, "121", 13, 256, false, true},
    {Education_civique, G, "122", 13, 256, false, true},
    {Education_civique, GOF, "122", 14, 256, false, true},
    {Prevention_Sante_Environnement, SP, "105", 4},
    {Prevention_Sante_Environnement, SPA, "105", 4},
    {Education_artistique, SP, "107", 6},
    {Hist_Geo_Ed_civique, SP, "121", 10, 256, false, true},
    {Hist_Geo_Ed_civique, SPA, "121", 9, 256, false, true},
    {Education_socioculturelle, SPA, "107", 6},
    {SPA_Techno_Agri_Tert, SPA, "109", 7, 768},
    {SP_Sciences_Technologie, SP, "108", 7, 512},
    {Decouverte_Professionnelle, SP, "110", 8, 768},
    {SP_LanguesVivantes, SP, "103", 3},
    {Socle_Niveau_A2_Langue_Regionale, G, "130", 14, 256, false, true, true},
    {Socle_Niveau_A2_Langue_Regionale, GOF, "130", 15, 256, false, true, true},
    {Socle_Niveau_A2_Langue_Regionale, SP, "130", 11, 256, false, true, true},
    {Socle_Niveau_A2_Langue_Regionale, SPA, "130", 10, 256, false, true, true},
};

}  // namespace

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(
    TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet) {
  for (auto& ligne : ATableauEpreuvesBrevet) ligne.fill(TypeDonneesEpreuve{});
  for (const TCellule& cellule : kGrille) {
    // Both enumerators serve directly as indexes, so the table's dimensions must cover them: the
    // last subject has ordinal 28 and there are 29 rows.
    TypeDonneesEpreuve& epreuve = ATableauEpreuvesBrevet[cellule.Matiere][cellule.Serie];
    epreuve.Ordre = cellule.Ordre;
    epreuve.Code = cellule.Code;
    epreuve.Coefficient = cellule.Coefficient;
    epreuve.Facultatif = cellule.Facultatif;
    epreuve.NonCalculee = cellule.NonCalculee;
    epreuve.DansSocle = cellule.DansSocle;
  }
}

uint8_t TUtilitaireDefinitionBrevet::OrigineMetaMatiere(TypeEnumereMetaMatiereBrevet AMatiere) {
  // SPA_Techno_Agri_Tert, ordinal 21, gives 23 and SP_Sciences_Technologie, ordinal 22, gives 22;
  // Francais, ordinal 0, gives 1.
  if (AMatiere == SPA_Techno_Agri_Tert) return SP_Sciences_Technologie + 1;
  if (AMatiere == SP_Sciences_Technologie) return SPA_Techno_Agri_Tert + 1;
  return static_cast<uint8_t>(AMatiere + 1);
}

}  // namespace calvane
