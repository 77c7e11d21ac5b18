#pragma once

// The check of a programmation of a punishment placed on the grid: its time slot, a refusal when
// it cannot be scheduled, and the pupil's programmations it overlaps, which the scheduling
// service merges, cuts or replaces. Reads the base and changes nothing; one entry per analyser,
// owned by its caller. Main thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/temps/Duree.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/Type_InfosProgrammationRetenue.h"
#include "services/viescolaire/Type_ErreurEtWarningSaisieProgRetenue.h"

namespace calvane {

class TBaseXiMrv;

// Every refusal of a programmation entry; it travels back to a remote caller.
class TExceptionSaisieProgrammationRetenue : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(TExceptionSaisieProgrammationRetenue, EExceptionSerialisable)

 public:
  using EExceptionSerialisable::EExceptionSerialisable;
  explicit TExceptionSaisieProgrammationRetenue(TypeErreurSaisieProgRetenue AErreur)
      : EExceptionSerialisable(TMessageErreurSaisieProgRetenue::GetMessage(AErreur)) {}
};

// Declared for the peers that raise it; this program never does.
class TAbandonSaisieProgrammationRetenue : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(TAbandonSaisieProgrammationRetenue, EExceptionSerialisable)

 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Declares both exceptions to the serialisation registry; called at start-up.
void EnregistrerExceptionsSaisieProgrammationRetenue();

class TUtilitaireMrvSaisieProgrammationRetenue {
 public:
  enum TypeSaisieProgrammation : uint8_t { tSP_Grille, tSP_Manuel };
  struct TypeInfosProgRetenue {
    uint32_t NumeroPunition = 0;
    bool AEteRealise = false;
    bool EstUnReport = false;
  };

  explicit TUtilitaireMrvSaisieProgrammationRetenue(TBaseXiMrv& ABaseXi);

  // A grid entry: the punishment, the day, the place of the day and the length. Returns when it
  // may be made; raises TExceptionSaisieProgrammationRetenue otherwise.
  void Analyse(uint32_t ANumeroRetenue, TDateTime ADate, int32_t APlaceJourDebut,
               const TypeDuree& ADuree);
  // The programmations of the same punishment that the new slot overlaps, ascending.
  std::vector<uint32_t> ProgrammationsImpacteesParLaNouvelleProgrammation() const;
  // The row of the programmation to make.
  TypeProgrammationPunition GetDatasNouvelleProgrammation() const;
  const TypeInfosProgrammationRetenue& SaisieProg() const { return FSaisieProg; }
  const std::map<uint32_t, TypeInfosProgRetenue>& ProgsChevauchant() const {
    return FProgsChevauchant;
  }

 private:
  void Analyser(uint32_t ANumeroRetenue, TDateTime ADate, int32_t APlaceJourDebut,
                const TypeDuree& ADuree, TypeSaisieProgrammation ATypeSaisie, uint32_t ANumeroProg);
  void Reinitialiser();

  TBaseXiMrv& FBaseXi;
  uint32_t FNumeroRetenue = 0;
  uint32_t FNumeroEleve = 0;
  TDateTime FDateDemande = 0;
  TypeInfosProgrammationRetenue FSaisieProg;
  std::map<uint32_t, TypeInfosProgRetenue> FProgsChevauchant;
  TypeSaisieProgrammation FTypeSaisie = tSP_Grille;
  uint32_t FNumeroProg = 0;
};

}  // namespace calvane
