#include "application/bases/SuiviIdentificateurBaseFichiersExternes.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/cadre/I_SynchronisationFichiersPublies.h"

namespace calvane {

TSuiviIdentificateurBaseFichiersExternes::TSuiviIdentificateurBaseFichiersExternes(
    TBaseXiMrv& ABase, TDossiersFichiersExternes ADossiers)
    : FBase(ABase), FDossiers(std::move(ADossiers)) {
  TParametresPropriete* propriete = FBase.Blocs().Propriete;
  if (!propriete || !propriete->Publisher()) return;
  FPublisher = propriete->Publisher();
  FChemin = TPublisherParametresBase::EvenementParametreBase(*propriete, cNotifApresModification,
                                                             "PARIDENTIFICATEUR");
  FPublisher->Abonner(FChemin, Abonnement());
}

TSuiviIdentificateurBaseFichiersExternes::~TSuiviIdentificateurBaseFichiersExternes() {
  if (FPublisher) FPublisher->Desabonner(FChemin, Abonnement());
}

TypeCallbackNotification TSuiviIdentificateurBaseFichiersExternes::Abonnement() {
  return TypeCallbackNotification::Methode<
      &TSuiviIdentificateurBaseFichiersExternes::IdentificateurModifie>(this);
}

void TSuiviIdentificateurBaseFichiersExternes::IdentificateurModifie(TPublisher&,
                                                                     const TypeSegments&,
                                                                     std::any&) {
  const TParametresPropriete* propriete = FBase.Blocs().Propriete;
  auto& fichiers = TableDeBase<TXiFichierExterne>(FBase);
  DeclarerRacinesFichiersExternes(fichiers, FDossiers,
                                  propriete ? propriete->GetIdentificateurBase() : 0);
  // The spaces' published names of the base's files follow their folders.
  if (TRef<ISynchronisationFichiersPublies> publies =
          TSingletonDictionnaireExtensions::Extension<ISynchronisationFichiersPublies>())
    publies->RacinesRedeclarees(fichiers);
}

}  // namespace calvane
