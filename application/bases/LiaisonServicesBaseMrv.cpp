/*
 * Fills the two service lists of a school base so that each can reach services held by the other.
 * Two facades and the external-file service are created straight into the client list; the rest is
 * done by copying proxies from one list to the other, in the two directions given by two fixed
 * GUID tables. A proxy can be copied only if its source list already holds it, so both lists must
 * be filled before the binding.
 */
#include "application/bases/LiaisonServicesBaseMrv.h"

#include <set>
#include <span>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "http/commun/CustomJournal.h"
#include "transport/client/RoutageServicesBase.h"

namespace calvane {

namespace {

// A GUID that the source lacks leaves the target untouched, so a later binding can still copy it
// once the source holds it.
void CopierProxiesPresents(const TListeProxiesServicesInvocables& ASource,
                           TListeProxiesServicesInvocables& ACible, std::span<const TGUID> AGuids) {
  // Shared by both directions and by every base bound in this process: insert succeeds only the
  // first time, so a missing interface gives one journal line, not one per base.
  static std::set<TGUID> absents;
  for (const TGUID& guid : AGuids) {
    if (ASource.ProxyRecense(guid)) {
      ACible.SetProxy(guid, ASource.GetProxy(guid));
    } else if (absents.insert(guid).second) {
      TCustomJournal::TracerDansJournal("Application",
                                        "Service non recensé pour la liaison : " + guid.Texte());
    }
  }
}

// The pointer goes into the static table and is not owned; null when no line of the table bears
// this class name.
const TDescriptionServiceLocalMrv* DescriptionServiceLocal(std::string_view AClasse) {
  for (const TDescriptionServiceLocalMrv& description : TableServicesLocauxMrv())
    if (description.Classe == AClasse) return &description;
  return nullptr;
}

}  // namespace

void LierServicesBaseMrv(TListeProxiesServicesInvocables& AListeCliente,
                         TListeProxiesServicesInvocables& AListeLocale,
                         int32_t ANumeroInterlocuteur, IInterface* ARuzBase, IInterface* ABase) {
  for (std::string_view facade : {"TAPICoursNormal", "TAPISubstitut"}) {
    const TDescriptionServiceLocalMrv* description = DescriptionServiceLocal(facade);
    TContexteServiceLocalMrv contexte{AListeCliente, ARuzBase, ABase, description->Constructeur,
                                      ANumeroInterlocuteur};
    CreerServiceLocalMrv(*description, contexte);
  }
  CopierProxiesPresents(AListeCliente, AListeLocale, KInterfacesServicesToujoursServeur);
  CopierProxiesPresents(AListeLocale, AListeCliente, KInterfacesServicesToujoursLocales);
  // The external-file service serves the callers of this process through a local proxy.
  CreerServiceFichierExterneMrv(AListeCliente, ARuzBase, ABase);
}

void CreerServiceFichierExterneMrv(TListeProxiesServicesInvocables& AListe, IInterface* ARuzBase,
                                   IInterface* ABase) {
  // Described here, not looked up in the table. The false flag asks for a local proxy.
  static const TDescriptionServiceLocalMrv fichierExterne{0,
                                                          "TServiceFichierExterne",
                                                          TypeConstructeurServiceLocalMrv::Commun,
                                                          10,
                                                          {{"IServiceFichierExterne", false}}};
  // The number keeps its default of 0: only the two facades above are given the interlocutor's.
  TContexteServiceLocalMrv contexte{AListe, ARuzBase, ABase, fichierExterne.Constructeur};
  CreerServiceLocalMrv(fichierExterne, contexte);
}

}  // namespace calvane
