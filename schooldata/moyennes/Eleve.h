#pragma once

// Grading helpers about one pupil of the base: his subject services and the
// count of his sanctions the class council shows. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TEleve {
 public:
  TEleve() = delete;
  // The pupil made current; his subject services of the span shown on his report card.
  static std::vector<uint32_t> ListeNumeroServicesPeresEleve(TBaseXi& ABase, uint32_t AEleve,
                                                             TDateTime AJusquA, TDateTime ADepuis);
  // Of the pupil's subject services of the year, those of the subject (ascending).
  static std::vector<uint32_t> ListeServicesDansLaMatiereNumeroPourEleveNumero(TBaseXi& ABase,
                                                                               uint32_t AMatiere,
                                                                               uint32_t AEleve);

  // The texts of a report card's header about the current pupil, empty for a missing pupil,
  // address, MEF or establishment. Each form naming a pupil makes him current for the call.
  // The name in a TypeModeNomEtPrenom layout.
  static std::string StrNom(TBaseXi& ABase, int32_t AMode);
  static std::string StrNom(TBaseXi& ABase, uint32_t AEleve, int32_t AMode);
  // The class he belongs to over the dates (the one ending last).
  static std::string StrClasse(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA);
  static std::string StrClasse(TBaseXi& ABase, uint32_t AEleve, TDateTime ADepuis,
                               TDateTime AJusquA);
  // The town of his address.
  static std::string StrVille(TBaseXi& ABase);
  static std::string StrVille(TBaseXi& ABase, uint32_t AEleve);
  // The long label of his MEF.
  static std::string StrLibelleMEF(TBaseXi& ABase);
  static std::string StrLibelleMEF(TBaseXi& ABase, uint32_t AEleve);
  // The establishment he comes from, with its national number and its town when asked.
  static std::string StrEtablissementOrigine(TBaseXi& ABase, bool AAvecRNE, bool AAvecVille);
  static std::string StrEtablissementOrigine(TBaseXi& ABase, uint32_t AEleve, bool AAvecRNE,
                                             bool AAvecVille);
  static std::string StrNumeroNational(TBaseXi& ABase);
  static std::string StrNumeroNational(TBaseXi& ABase, uint32_t AEleve);
  // The birth date as a short date.
  static std::string StrDateNaissance(TBaseXi& ABase);
  static std::string StrDateNaissance(TBaseXi& ABase, uint32_t AEleve);
  // The long label of his current regime.
  static std::string StrRegime(TBaseXi& ABase, uint32_t AEleve);
};

// The current pupil's sanctions requested between the two days, both included.
int32_t NombreSanctionsEleve(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA);
// Summed over the pupils of the current class during the dates.
int32_t NombreSanctionsClasse(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA);
// A walk's action: adds the current pupil to the TypeEnsembleCardinal of ADonnees.
bool AjouterEleveCourant(TBaseXi& ABase, void* ADonnees);

}  // namespace calvane
