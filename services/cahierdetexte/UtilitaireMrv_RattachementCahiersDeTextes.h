#pragma once

// The automatic attachment of detached homework-book entries, after a new timetable replaced
// the old one: each detached entry goes to the course that took over its old course in the
// entry's week, one with the same teachers at the same place, of the same subject and with
// the same groups, classes and class parts. One object serves one run, inside the transaction
// of the service that made it; main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/groupes/EnsemblesRessources.h"

namespace calvane {

class TBaseXiMrv;
class TLogger;

class TUtilitaireMrvRattachementCahiersDeTextes {
 public:
  using THorloge = std::function<TDateTime()>;

  // With a data folder, the run is traced in
  // "<folder>/Debug/CDTsAuto_<base>_<ddmmyy_hhnnsszzz>.log" when the program may write there; a
  // trace that cannot be made only goes missing.
  TUtilitaireMrvRattachementCahiersDeTextes(TBaseXiMrv& ABaseXi, const std::string& ADossierDonnees,
                                            const std::string& ANomBase, THorloge AMaintenant);
  ~TUtilitaireMrvRattachementCahiersDeTextes();
  TUtilitaireMrvRattachementCahiersDeTextes(const TUtilitaireMrvRattachementCahiersDeTextes&) =
      delete;
  TUtilitaireMrvRattachementCahiersDeTextes& operator=(
      const TUtilitaireMrvRattachementCahiersDeTextes&) = delete;

  // ACDTsEnEchec: the detached entries it could not attach, ascending; entries that are not
  // detached are neither attached nor reported.
  void LancerTraitementAuto(const std::vector<uint32_t>& ACDTsDetaches,
                            const TypeDomaine& ADomaineImport, std::vector<uint32_t>& ACDTsEnEchec);

  // The trace file's name for a base at that moment.
  static std::string NomFichierTrace(const std::string& ANomBase, TDateTime AMaintenant);
  // Empty without trace.
  const std::string& FichierTrace() const { return FFichierTrace; }

 private:
  struct TypeInfosCDT {
    int32_t NumeroSemaine = 0;
    uint32_t NumeroDetachement = 0;
    uint32_t PlaceZAV = 0;
  };
  using TypeInfosSemaine = std::pair<uint32_t, int32_t>;

  void PreTraiterCDTs();
  void PreTraiterCoursProfesseurs();
  void Traiter();
  // Whether the course took the entry over (and got its roll-call weeks).
  bool EssayerCours(uint32_t ACahier, const TypeInfosCDT& AInfos,
                    const TypeEnsemblesRessources& ARessources, uint32_t ACours);
  const TypeEnsemblesRessources& RessourcesCours(uint32_t ACours, int32_t ASemaine);
  const TypeEnsemblesRessources& RessourcesDetachement(uint32_t ADetachement, int32_t ASemaine);
  // A group's component classes and class parts are not counted beside it.
  void RetirerComposantesDeGroupes(TypeEnsemblesRessources& ARessources);
  void Tracer(const std::string& ALigne);
  void TracerListe(const TypeEnsembleCardinal& ACahiers);

  TBaseXiMrv& FBaseXi;
  THorloge FMaintenant;
  TypeDomaine FDomaineImport;
  TypeEnsembleCardinal FCDTsDetaches;
  TypeEnsembleCardinal FCDTsEnEchec;
  std::map<uint32_t, TypeEnsembleCardinal> FDetachementCDTs;
  std::map<uint32_t, TypeInfosCDT> FCDTs;
  // Teacher → (course → the import's weeks in which it can carry an entry).
  std::map<uint32_t, std::map<uint32_t, TypeDomaine>> FProfsCours;
  std::map<uint32_t, TypeEnsembleCardinal> FPlaceZAVCours;
  std::map<TypeInfosSemaine, TypeEnsemblesRessources> FInfosCours;
  std::map<TypeInfosSemaine, TypeEnsemblesRessources> FInfosDetachements;
  std::string FFichierTrace;
  std::unique_ptr<TLogger> FLogger;
};

}  // namespace calvane
