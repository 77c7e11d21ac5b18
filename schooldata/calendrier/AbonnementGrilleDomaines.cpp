/*
 * Connects a base's grid notifications to its domain queries: a listener is subscribed to the grid
 * invoker, and a change of definition reaches the queries as a ConsommerRecalcul call. When the
 * invoker lookup yields nothing, no listener is created.
 */
#include "schooldata/calendrier/AbonnementGrilleDomaines.h"

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/grille/NotifieurCSGrille.h"

namespace calvane {

namespace {

class TAbonneGrilleDomaines : public TObjetInterfacable, public virtual INotifieurCSGrille {
  CALVANE_CLASSE(TAbonneGrilleDomaines, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSGrille)

 public:
  explicit TAbonneGrilleDomaines(TRequetesDomaines& ADomaines) : FDomaines(ADomaines) {}
  void ApresChangementDefinitionGrille() override { FDomaines.ConsommerRecalcul(); }
  void ApresChangementPlaceDemiJourneeAbsence() override {}

 private:
  // Held by reference, so the queries must outlive the listener.
  TRequetesDomaines& FDomaines;
};

}  // namespace

void AbonnerDomainesAuxChangementsGrille(TGestionnaireInvocateursMultiples& AInvocateurs,
                                         TRequetesDomaines& ADomaines) {
  if (const TRef<IInvocateurMultipleInterface> invocateur =
          AInvocateurs.InvocateurDe<INotifieurCSGrille>()) {
    const TRef<TAbonneGrilleDomaines> abonne = Creer<TAbonneGrilleDomaines>(ADomaines);
    // Subscribed through the same interface the invoker was looked up with.
    invocateur->Abonner(TRef<IInterface>(static_cast<INotifieurCSGrille*>(abonne.get())));
  }
}

}  // namespace calvane
