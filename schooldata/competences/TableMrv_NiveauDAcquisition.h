#pragma once

// Levels of acquisition of competences (expert, acquired, nearly acquired...,
// absent, not assessed), predefined by origin or made by the school.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

enum TypeOrigineCreationNiveauDAcquisition : uint8_t {
  OCNDA_Utilisateur,
  OCNDA_Expert,
  OCNDA_Acquis,
  OCNDA_PresqueAcquis,
  OCNDA_EnCoursAcquisition,
  OCNDA_DebutAcquisition,
  OCNDA_NonAcquis,
  OCNDA_Absent,
  OCNDA_NonEvalue
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNiveauDAcquisition, OCNDA_Utilisateur, OCNDA_Expert,
                    OCNDA_Acquis, OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition,
                    OCNDA_DebutAcquisition, OCNDA_NonAcquis, OCNDA_Absent, OCNDA_NonEvalue)

enum TypeGenreValidationCompetence : uint8_t { tGVC_Evaluation, tGVC_Item, tGVC_Competence };
BOOST_DESCRIBE_ENUM(TypeGenreValidationCompetence, tGVC_Evaluation, tGVC_Item, tGVC_Competence)

using TypeChoixValidationCompetence = TEnsemble<TypeGenreValidationCompetence>;

struct TypeNiveauDAcquisition {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveauDAcquisition OrigineCreation = OCNDA_Utilisateur;
  int32_t Ordre = 0;
  std::string Abreviation;
  std::string Libelle;
  TColor Couleur = 0;
  TypeChoixValidationCompetence ActifPour;
  bool Modifiable = true;
};
BOOST_DESCRIBE_STRUCT(TypeNiveauDAcquisition, (),
                      (Ident, OrigineCreation, Ordre, Abreviation, Libelle, Couleur, ActifPour,
                       Modifiable))

class TXiNiveauDAcquisition : public TXiMrv<TypeNiveauDAcquisition> {
  CALVANE_CLASSE(TXiNiveauDAcquisition, TXiMrv<TypeNiveauDAcquisition>)

 public:
  TXiNiveauDAcquisition();

  int32_t PredicatIndex(const TypeNiveauDAcquisition& ANiveau) const {
    return ANiveau.OrigineCreation == OCNDA_Utilisateur ? modeNonIndexe : modeUnique;
  }
  bool ArticleModifiable(uint32_t ANumero) override {
    return ArticleExiste(ANumero) && Donnees(ANumero).Modifiable;
  }

  // 0 for OCNDA_Utilisateur or when the level does not exist.
  uint32_t NiveauDOrigineCreation(TypeOrigineCreationNiveauDAcquisition AOrigine);
  uint32_t NiveauAcquis() { return NiveauDOrigineCreation(OCNDA_Acquis); }
  uint32_t NiveauAbsent() { return NiveauDOrigineCreation(OCNDA_Absent); }
  uint32_t NiveauNonEvalue() { return NiveauDOrigineCreation(OCNDA_NonEvalue); }

  // Field readers: OCNDA_Utilisateur or an empty text for 0 or a missing level.
  TypeOrigineCreationNiveauDAcquisition GetOrigineCreation(uint32_t ANiveau) const {
    return ArticleExiste(ANiveau) ? Donnees(ANiveau).OrigineCreation : OCNDA_Utilisateur;
  }
  std::string GetLibelle(uint32_t ANiveau) const {
    return ArticleExiste(ANiveau) ? Donnees(ANiveau).Libelle : std::string();
  }
  std::string GetAbreviation(uint32_t ANiveau) const {
    return ArticleExiste(ANiveau) ? Donnees(ANiveau).Abreviation : std::string();
  }
  // Expert and acquired count as acquired; only not-acquired as not acquired. False for a
  // missing level.
  bool EstAcquis(uint32_t ANiveau) const {
    const TypeOrigineCreationNiveauDAcquisition origine = GetOrigineCreation(ANiveau);
    return origine == OCNDA_Expert || origine == OCNDA_Acquis;
  }
  bool EstNonAcquis(uint32_t ANiveau) const {
    return GetOrigineCreation(ANiveau) == OCNDA_NonAcquis;
  }
  // Every level by its display order.
  std::vector<uint32_t> ListerNiveauxParOrdre() const {
    return FIndexOrdre->ListeNumeros().Items();
  }

 private:
  TIndex* FIndexOrdre;
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
