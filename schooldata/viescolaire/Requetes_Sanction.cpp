#include "schooldata/viescolaire/Requetes_Sanction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calvane {

namespace {

// A measure of exactly half a day covers only the half-day it starts on.
bool DemiJourneeConvient(const TypeSanction& ASanction, TypeDemiJournees ADemiJournees) {
  if (ASanction.NombreDeJours != 0.5f) return true;
  return ADemiJournees == TypeDemiJournees{ASanction.DemiJourneeDebut};
}

TypeDemiJournees DemiJourneesDeMasque(uint8_t AMasque) {
  TypeDemiJournees demiJournees;
  if (AMasque & 1) demiJournees.Inclure(Matin);
  if (AMasque & 2) demiJournees.Inclure(ApresMidi);
  return demiJournees;
}

}  // namespace

TRequetesSanction::TRequetesSanction(TXiSanction& ASanctions, TXiNatureSanction& ANatures,
                                     TRequetesPlaces& APlaces, const TParametresGrille& AGrille)
    : FSanctions(ASanctions), FNatures(ANatures), FPlaces(APlaces), FGrille(AGrille) {}

uint32_t TRequetesSanction::SanctionDEleveALaDate(uint32_t AEleve, TypeGenreSanction AGenre,
                                                  TypeDemiJournees ADemiJournees, TDateTime ADate) {
  if (AGenre == GS_Avertissement || AGenre == GS_Blame || AGenre == GS_Autre_Sanction) return 0;
  const TDateTime jour = std::floor(ADate);
  // The pupil's rows by nature, then by row.
  std::vector<std::pair<uint32_t, uint32_t>> lignes;
  for (uint32_t numero : FSanctions.SanctionsDEleve(AEleve))
    lignes.emplace_back(FSanctions.Donnees(numero).NumeroNatureSanction, numero);
  std::sort(lignes.begin(), lignes.end());
  const bool journeeEntiere = ADemiJournees == TypeDemiJournees{Matin, ApresMidi};
  const bool uneDemiJournee =
      ADemiJournees == TypeDemiJournees{Matin} || ADemiJournees == TypeDemiJournees{ApresMidi};
  for (const auto& [nature, numero] : lignes) {
    if (!FNatures.ArticleExiste(nature) || FNatures.Donnees(nature).GenreSanction != AGenre)
      continue;
    const TypeSanction& sanction = FSanctions.Donnees(numero);
    const TDateTime debut = std::floor(sanction.DateDebut);
    const TDateTime fin = std::floor(sanction.DateFin);
    bool couvre = false;
    switch (AGenre) {
      case GS_ExclusionDefinitive:
        couvre = debut > 0 && debut <= jour;
        break;
      case GS_Autre_Exclusion:
      case GS_ExclusionInternat:
      case GS_ExclusionDP:
        couvre = debut > 0 && debut <= jour && fin > 0 && jour <= fin &&
                 (!uneDemiJournee || DemiJourneeConvient(sanction, ADemiJournees));
        break;
      default:
        couvre = debut <= jour && jour <= fin &&
                 (journeeEntiere || DemiJourneeConvient(sanction, ADemiJournees));
        break;
    }
    if (couvre) return numero;
  }
  return 0;
}

uint8_t TRequetesSanction::DemiJourneeDePlace(uint32_t APlace) const {
  const uint32_t parJour = FGrille.GetPlacesParJour();
  if (parJour == 0) return 1;
  return APlace % parJour < FGrille.GetPlaceDemiJourneeAbsence() ? 1 : 2;
}

TypeEnsembleCardinal TRequetesSanction::SanctionsDEleveEntrePlaces(uint32_t AEleve,
                                                                   uint32_t APlace1,
                                                                   uint32_t APlace2,
                                                                   bool APremiereSeulement,
                                                                   uint16_t AGenres) {
  TypeEnsembleCardinal sanctions;
  const TDateTime premier = std::floor(FPlaces.DateDePlace(std::min(APlace1, APlace2)));
  const TDateTime dernier = std::floor(FPlaces.DateDePlace(std::max(APlace1, APlace2)));
  const uint8_t h1 = DemiJourneeDePlace(APlace1);
  const uint8_t h2 = DemiJourneeDePlace(APlace2);
  uint8_t demiJournees = premier != dernier ? (h1 | 2) : (h1 | h2);
  static constexpr TypeGenreSanction kOrdre[] = {
      GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive, GS_Autre_Exclusion,
      GS_ExclusionTemporaireClasse,        GS_ExclusionInternat,   GS_ExclusionDP};
  for (TDateTime jour = premier; jour <= dernier; jour += 1) {
    if (jour == dernier && jour != premier) demiJournees = static_cast<uint8_t>(h2 | 1);
    for (TypeGenreSanction genre : kOrdre) {
      if (AGenres != 0 && (AGenres & (1u << genre)) == 0) continue;
      const uint32_t sanction =
          SanctionDEleveALaDate(AEleve, genre, DemiJourneesDeMasque(demiJournees), jour);
      if (sanction == 0) continue;
      sanctions.Add(sanction);
      break;
    }
    if (APremiereSeulement && sanctions.Count() > 0) break;
    demiJournees = 3;
  }
  return sanctions;
}

uint32_t TRequetesSanction::PremiereSanctionDEleveEntrePlaces(uint32_t AEleve, uint32_t APlace1,
                                                              uint32_t APlace2, uint16_t AGenres) {
  const TypeEnsembleCardinal sanctions =
      SanctionsDEleveEntrePlaces(AEleve, APlace1, APlace2, true, AGenres);
  return sanctions.Count() > 0 ? sanctions.GetVal(0) : 0;
}

}  // namespace calvane
