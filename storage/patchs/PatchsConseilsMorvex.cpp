// The repair patch of the family's list that gives every class council the
// agenda event that its creation makes today.

#include <exception>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"

namespace calvane {

void TListePatcheursRuzBaseMorvex::CreerEvenementsConseilsDeClasse() {
  const TRef<IServiceInternetEvenement> service =
      ServiceDeBase<IServiceInternetEvenement>(FBaseMrv);
  auto* conseils = dynamic_cast<TXiConseilDeClasse*>(
      FBaseMrv->GetTableFromType(TXiConseilDeClasse::ClasseStatique()));
  auto* evenements = dynamic_cast<TXiInternetEvenement*>(
      FBaseMrv->GetTableFromType(TXiInternetEvenement::ClasseStatique()));
  auto* requetes = FBaseMrv->Requetes<TRequetesConseils>();
  if (!service || !conseils || !evenements || !requetes) return;
  for (const uint32_t conseil : conseils->ListeNumeros()) {
    if (!conseils->ArticleExiste(conseil)) continue;
    // A council that has its event already keeps it alone.
    if (!evenements->EvenementsDeRessource(conseil, GIE_ConseilDeClasse).empty()) continue;
    TypeInternetEvenement evenement;
    evenement.NumeroRessourceAgenda = conseil;
    evenement.Genre = GIE_ConseilDeClasse;
    evenement.GenreIndividu = GIA_Administratif;
    evenement.Couleur = 11313407;
    evenement.SansHoraire = false;
    evenement.Publie = false;
    evenement.ListePublics = {InternetPublic_Professeur, InternetPublic_Parent,
                              InternetPublic_Eleve};
    evenement.DateDeDebut = requetes->DateConseil(conseil);
    evenement.DateDeFin = evenement.DateDeDebut;
    evenement.HeureDeDebut = requetes->HeureDebutConseil(conseil);
    evenement.HeureDeFin = requetes->HeureFinConseil(conseil);
    uint32_t cree = 0;
    try {
      service->CreerSurModele(evenement, cree);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace calvane
