// A pupil moved to a class and to groups or parts in one step: the class first, then, over the
// days the class was given, the parts left and the groups or parts joined.

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// Lists here are plain vectors searched in full, which keeps them in the order the numbers were
// first met; later loops act in that order.
bool Contient(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

// Holds the resource-change buffer for a scope.
class TBufferModifRessource {
 public:
  // The service is looked up in the base and may be absent, in which case the scope does nothing.
  // FDejaEnCours is handed to both the opening and the release, so each scope keeps its own:
  // scopes nest when the several-intervals method calls the single-interval one.
  explicit TBufferModifRessource(const TServiceBase& AService)
      : FService(ServiceDeBase<IServiceModificationRessource>(&AService.Base())) {
    if (FService) FService->BufferiserModifRessource(FDejaEnCours);
  }
  ~TBufferModifRessource() {
    try {
      if (FService) FService->LibererBufferModifRessource(FDejaEnCours);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a release never raises out of a scope
    }
  }
  // Not copyable, since a second object holding the same state would release the buffer twice.
  TBufferModifRessource(const TBufferModifRessource&) = delete;
  TBufferModifRessource& operator=(const TBufferModifRessource&) = delete;

 private:
  TRef<IServiceModificationRessource> FService;
  bool FDejaEnCours = false;
};

}  // namespace

// A group has no direct membership, so each one is tested through its components. The first
// component holding the pupil settles it and the break leaves only the inner loop. If group 7 has
// components A and B and the pupil is only in B, A gives no period, B does, and 7 is kept.
// Repeated numbers are kept once, in the order of AGroupes.
std::vector<uint32_t> TServiceGestionRessourcesDeleve::GroupesDeLEleve(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes, TDateTime AD1, TDateTime AD2) {
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  std::vector<uint32_t> groupes;
  for (const uint32_t groupe : AGroupes)
    for (const TypeGenreRessourceEtNumero& composante : composantes.ListeComposantes(groupe))
      if (!PeriodesDansRessource(AEleve, composante.Genre, composante.Numero, AD1, AD2).empty()) {
        if (!Contient(groupes, groupe)) groupes.push_back(groupe);
        break;
      }
  return groupes;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
    const std::vector<uint32_t>& ATableauRessources, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutClassePartiel, bool AAutoriserCreationPartiesNonGAEV,
    bool AAjoutGroupesPossibles, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, bool AConserverGroupesGAEVSiPasChangementClasse,
    const std::vector<uint32_t>& ATableauRessourcesNonGAEVAConserver,
    TIntervalDatetimeDynArray& ADatesAjoutees) {
  // Cleared before the checks, so that a raise from them does not leave the caller with days from
  // an earlier call.
  ADatesAjoutees.clear();
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, true);
  // Checked before the transaction of this method opens, and relied on afterwards: from here on,
  // anything that is not Groupe is handled as a class part.
  if (AGenreRessources != TypeGenreRessource::Groupe && AGenreRessources != PartieDivision)
    throw EOperationNonApplicable("Genre de ressources non géré");
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  // The reference form of the cast raises std::bad_cast on a base of another type, so it is never
  // null. The query object obtained from it later can be, and is tested.
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  const std::vector<uint32_t>& ressources = ATableauRessources;
  const std::vector<uint32_t>& aConserver = ATableauRessourcesNonGAEVAConserver;
  const auto groupesDePartie = [&](uint32_t APartie) {
    return composantes.GroupesDeComposante(PartieDivision, APartie);
  };
  EnTransaction([&]() -> TRef<IResultat> {
    // Declared inside the lambda, so the buffer is released before control returns to
    // EnTransaction.
    const TBufferModifRessource buffer(*this);
    TDateTime d1 = ADateDebut;
    TDateTime d2 = ADateFin;
    NormaliserDatesPresence(ANumeroEleve, false, d1, d2);

    // The groups the two tables speak of, each once. Given parts 11 and 12, with 11 in groups 5
    // and 7 and 12 in group 7, the list is 5, 7. When the tables already hold groups, they are
    // taken as they are.
    std::vector<uint32_t> concernes;
    for (const std::vector<uint32_t>* liste : {&ressources, &aConserver})
      for (const uint32_t ressource : *liste) {
        if (AGenreRessources == TypeGenreRessource::Groupe) {
          if (!Contient(concernes, ressource)) concernes.push_back(ressource);
          continue;
        }
        for (const uint32_t groupe : groupesDePartie(ressource))
          if (!Contient(concernes, groupe)) concernes.push_back(groupe);
      }
    // Has to be read before the class change and the departures, which alter the rows it is worked
    // out from. It serves twice below: for the parts left, and for the grades behind a refused
    // entry.
    const std::vector<uint32_t> anciens = GroupesDeLEleve(ANumeroEleve, concernes, d1, d2);

    // The false postpones the removal of emptied generated parts to the end, so that a part left
    // here can still be joined again below.
    ChangerClasseEntreDates(ANumeroEleve, ANumeroClasse, d1, d2, AAccepterAjoutClassePartiel,
                            AGestionEleveDelegue, AForcerSuppressionNotes, false, ADatesAjoutees);
    const TIntervalDatetimeDynArray ajoutees = ADatesAjoutees;
    TRequetesGroupe* requetes = base.Requetes<TRequetesGroupe>();
    // Runs over the days the class was really given, not those asked for. With no day obtained, no
    // part is left and nothing is joined.
    for (const TypeIntervalDateTime& intervalle : ajoutees) {
      const TDateTime a = intervalle.DateDebut;
      const TDateTime b = intervalle.DateFin;
      // The part numbers are gathered before any departure, because leaving a part alters the rows
      // being read. Two rows of the same part within the interval give one entry, hence one
      // departure.
      std::vector<uint32_t> parties;
      for (const uint32_t numero :
           Liens().RelationsDEleveDeGenre(ANumeroEleve, PartieDivision, a, b)) {
        const uint32_t partie = Liens().Donnees(numero).NumeroRessource;
        if (!Contient(parties, partie)) parties.push_back(partie);
      }
      for (const uint32_t partie : parties) {
        if (AConserverGroupesGAEVSiPasChangementClasse && PartieEstGaev(partie)) continue;
        bool quitter = false;
        // With groups, a single group missing from the list to keep is enough to leave the part,
        // even if that group is about to be joined: the loop below then enters it afresh. A part
        // that is in no group stays. With parts, one that is about to be joined is not left at
        // all.
        if (AGenreRessources == TypeGenreRessource::Groupe) {
          for (const uint32_t groupe : groupesDePartie(partie))
            quitter = quitter || !Contient(aConserver, groupe);
        } else {
          quitter = !Contient(ressources, partie) && !Contient(aConserver, partie);
        }
        if (quitter)
          EnleverElevePartie(ANumeroEleve, partie, a, b, false, AForcerSuppressionNotes, false,
                             anciens);
      }
      for (const uint32_t ressource : ressources) {
        try {
          if (AGenreRessources == TypeGenreRessource::Groupe) {
            // Without a query object the group counts as not GAEV, and the caller's permission to
            // create parts applies unchanged.
            const bool gaev = requetes != nullptr && requetes->EstGroupeGaev(ressource);
            AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ressource, a, b, true,
                                                AAutoriserCreationPartiesNonGAEV && !gaev,
                                                AForcerSuppressionNotes, ASubstitutsNonBloquants);
          } else {
            AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, ressource, a, b, true, false,
                                                 AGestionEleveDelegue, AForcerSuppressionNotes,
                                                 ASubstitutsNonBloquants);
          }
        } catch (const std::exception&) {
          // When refused entries are tolerated, the grades of the former group still have to be
          // dealt with, as the pupil has left it. Only groups in anciens count: if group 5 is
          // refused and he was never in it, the list is empty. A raise from TraiterNotesGroupes is
          // not caught by this handler and ends the operation.
          if (!AAjoutGroupesPossibles) throw;
          // The grades the pupil had in the former groups that he does not join again.
          std::vector<uint32_t> groupes;
          for (const uint32_t groupe : AGenreRessources == TypeGenreRessource::Groupe
                                           ? std::vector<uint32_t>{ressource}
                                           : groupesDePartie(ressource))
            if (Contient(anciens, groupe)) groupes.push_back(groupe);
          TraiterNotesGroupes(ANumeroEleve, groupes, a, b, AForcerSuppressionNotes);
        }
      }
    }
    // One sweep after the last join, when it is known which generated parts are really empty.
    SupprimerPartiesGenereesVides();
    return {};
  });
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
    const std::vector<uint32_t>& ATableauRessources,
    const TIntervalDatetimeDynArray& ATableauIntervalles, bool AAccepterAjoutClassePartiel,
    bool AAutoriserCreationPartiesNonGAEV, bool AAjoutGroupesPossibles, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
    bool AConserverGroupesGAEVSiPasChangementClasse,
    const std::vector<uint32_t>& ATableauRessourcesNonGAEVAConserver,
    TIntervalDatetimeDynArray& ADatesAjoutees) {
  ADatesAjoutees.clear();
  EnTransaction([&]() -> TRef<IResultat> {
    const TBufferModifRessource buffer(*this);
    for (const TypeIntervalDateTime& intervalle : ATableauIntervalles) {
      // Each interval goes through the full single-interval move, including its existence checks
      // and its own final sweep. An empty table of intervals therefore checks nothing and changes
      // nothing.
      try {
        AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
            ANumeroEleve, ANumeroClasse, AGenreRessources, ATableauRessources, intervalle.DateDebut,
            intervalle.DateFin, AAccepterAjoutClassePartiel, AAutoriserCreationPartiesNonGAEV,
            AAjoutGroupesPossibles, AGestionEleveDelegue, AForcerSuppressionNotes,
            ASubstitutsNonBloquants, AConserverGroupesGAEVSiPasChangementClasse,
            ATableauRessourcesNonGAEVAConserver, ADatesAjoutees);
      } catch (const std::exception&) {
        // The flag applies to whatever standard exception the interval raised, not only to a
        // refusal of the class.
        if (!AAccepterAjoutClassePartiel) throw;
      }
    }
    return {};
  });
}

}  // namespace calvane
