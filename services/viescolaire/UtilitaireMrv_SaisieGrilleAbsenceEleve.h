#pragma once

// The check of one grid entry given to several pupils: which pupils may take it and, for the
// others, every reason why not. Reads the base and changes nothing; lives for one entry, owned
// by its creator. Main thread only.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "services/viescolaire/Type_ErreurSaisieGrilleAbsence.h"

namespace calvane {

class TBaseXiMrv;

class TUtilitaireMrvSaisieEvenementVSEleve {
 public:
  // The pupils of the entry (each once) over the year places APlaceDebut..APlaceFin.
  TUtilitaireMrvSaisieEvenementVSEleve(TBaseXiMrv& ABaseXi, const std::vector<uint32_t>& AEleves,
                                       uint32_t APlaceDebut, uint32_t APlaceFin);
  virtual ~TUtilitaireMrvSaisieEvenementVSEleve() = default;

  // Checks each pupil not classed yet, in ascending order.
  void Analyse();
  bool DesElevesPeuventEtreTraites() const { return FElevesOK.Count() > 0; }
  // Ascending.
  std::vector<uint32_t> ElevesATraiter() const { return FElevesOK.Items(); }
  const TArrayTypeInvalidEleveSaisieAbsence& ErreursParEleve() const { return FErreursParEleve; }

  virtual void VerifierEleve(uint32_t AEleve) = 0;
  virtual std::string MessageDErreurPourEleves(TypeErreurSaisieAbsence AErreur,
                                               bool AMultiSelection,
                                               int32_t ANbElevesConcernes) = 0;

 protected:
  // The pupil joins those in error, its entry (found or appended) takes AErreur.
  void AjouterErreur(uint32_t AEleve, TypeErreurSaisieAbsence AErreur);

  TBaseXiMrv& FBaseXi;
  TypeEnsembleCardinal FEleves;
  uint32_t FPlaceDebut;
  uint32_t FPlaceFin;
  TDateTime FDateDebut = 0;
  TDateTime FDateFin = 0;
  TypeEnsembleCardinal FElevesOK;
  TypeEnsembleCardinal FElevesEnErreur;
  TArrayTypeInvalidEleveSaisieAbsence FErreursParEleve;
};

class TUtilitaireMrvSaisieGrilleAbsenceEleve : public TUtilitaireMrvSaisieEvenementVSEleve {
 public:
  TUtilitaireMrvSaisieGrilleAbsenceEleve(TBaseXiMrv& ABaseXi, const std::vector<uint32_t>& AEleves,
                                         TypeRessourceAbsence ATypeDeSaisie, uint32_t APlaceDebut,
                                         uint32_t APlaceFin);

  void VerifierEleve(uint32_t AEleve) override;
  std::string MessageDErreurPourEleves(TypeErreurSaisieAbsence AErreur, bool AMultiSelection,
                                       int32_t ANbElevesConcernes) override;
  // Whether the absence that a one-pupil entry just made may stay open from now on.
  bool OuvrirLAbsenceEstAutorise(uint32_t ANumeroAbsence);

 private:
  TypeRessourceAbsence FTypeDeSaisie;
};

}  // namespace calvane
