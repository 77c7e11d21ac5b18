/*
 * Removes or reassigns the rows that refer to a person, each function dealing with its own kind of
 * row. The usual path is to look the table up in the base, gather the numbers of the person's
 * rows, then have the service of those rows change them, so that no row is written directly here.
 * An absent table or an empty search ends the work before any service is asked for. A person is
 * always named by a kind and a number together, since the number alone may belong to people of
 * several kinds. The functions do not call one another and share no state.
 */
#include "services/responsables/SuppressionsPersonnes.h"

#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ServiceMrv_VisaCahierDeTexte.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/interfaces/statistiques/ServiceStatsUtilisateurInternet.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"

namespace calvane {

namespace {

// The links of a news item or event naming the person as a public, through their service.
template <class XLiens, class IServiceLiens>
void SupprimerLiensDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                            uint32_t APersonne) {
  auto* liens = TableDeBaseSiPresente<XLiens>(AService.Base());
  if (!liens) return;
  // The numbers are held in a vector of their own before the deletion, which changes the very
  // table they were read from.
  const std::vector<uint32_t> lignes = liens->RelationsDePublic(APersonne, AGenre);
  if (!lignes.empty())
    ServiceDe<IServiceLiens>(AService)->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
}

}  // namespace

void SupprimerActualitesDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne) {
  // The template pairs a table with the service of its rows; both types must concern the same
  // links, as the row numbers found in the one are passed to the other.
  SupprimerLiensDePublic<TXiInternetRelationActualitePublic,
                         IServiceInternetRelationActualitePublic>(AService, AGenre, APersonne);
}

void SupprimerEvenementsDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne) {
  SupprimerLiensDePublic<TXiInternetRelationEvenementPublic,
                         IServiceInternetRelationEvenementPublic>(AService, AGenre, APersonne);
}

void DonnerALAdministrationCeQuIlAEcrit(const TServiceBase& AService,
                                        TypeGenreIndividuAuteur AAuteur, uint32_t APersonne,
                                        bool AAvecInfosDiverses) {
  // The pointer lives only within this block: without an events table the function still goes on
  // to the miscellaneous items.
  if (auto* evenements = TableDeBaseSiPresente<TXiInternetEvenement>(AService.Base())) {
    const std::vector<uint32_t> lignes = evenements->EvenementsDAuteur(APersonne, AAuteur);
    if (!lignes.empty()) {
      const TRef<IServiceInternetEvenement> service =
          ServiceDe<IServiceInternetEvenement>(AService);
      // Kind and number change in one call, so no row is left with the new kind and the old
      // number. An exception leaves the loop: the rows before it have already been passed on, and
      // the later ones are not reached.
      for (const uint32_t ligne : lignes) service->ModifierIndividu(ligne, GIA_Administratif, 0);
    }
  }
  // The flag concerns only what follows; the events above are reassigned whatever its value.
  if (!AAvecInfosDiverses) return;
  if (auto* infos = TableDeBaseSiPresente<TXiInternetInfosDiverses>(AService.Base())) {
    const std::vector<uint32_t> lignes = infos->InfosDAuteur(APersonne, AAuteur);
    if (!lignes.empty()) {
      const TRef<IServiceInternetInfosDiverses> service =
          ServiceDe<IServiceInternetInfosDiverses>(AService);
      for (const uint32_t ligne : lignes)
        service->ModifierNumeroIndividu(ligne, GIA_Administratif, 0);
    }
  }
}

void SupprimerVisasDe(const TServiceBase& AService, TypeGenreIndividuAuteur AAuteur,
                      uint32_t APersonne) {
  auto* visas = TableDeBaseSiPresente<TXiVisaCahierDeTexte>(AService.Base());
  if (!visas) return;
  std::vector<uint32_t> siens;
  // The visas are searched by a full pass over the table, comparing both kind and number. Matches
  // are only noted here and deleted after the loop, so that the table does not change while it is
  // being walked.
  for (const uint32_t visa : *visas)
    if (visas->Donnees(visa).GenreIndividu == AAuteur &&
        visas->Donnees(visa).NumeroIndividu == APersonne)
      siens.push_back(visa);
  if (!siens.empty())
    ServiceDe<IServiceVisaCahierDeTexte>(AService)->SupprimerTableau(siens, OOT_ContinuerSiErreur);
}

void SupprimerStatistiquesInternet(const TServiceBase& AService, TypeGenreEspace AEspace,
                                   uint32_t APersonne) {
  auto* statistiques = TableDeBaseSiPresente<TXiStatsUtilisateurInternet>(AService.Base());
  if (!statistiques) return;
  // The space is passed as one byte, so the values of TypeGenreEspace must stay between 0 and 255:
  // 256 would become 0 and select another space's rows.
  const std::vector<uint32_t> lignes =
      statistiques->NumerosDIndividu(static_cast<uint8_t>(AEspace), APersonne);
  if (lignes.empty()) return;
  const TRef<IServiceStatsUtilisateurInternet> service =
      ServiceDe<IServiceStatsUtilisateurInternet>(AService);
  // One call per row: an exception at the third of five leaves two deleted and the last two
  // untried.
  for (const uint32_t ligne : lignes) service->Supprimer(ligne);
}

void OublierDansSMSEnvoyes(const TServiceBase& AService, TypeGenreIndividu AGenre,
                           uint32_t APersonne) {
  // The reference can be empty here, hence the test before use. The search for the messages is
  // left to the service, which receives the kind and number as they are.
  if (const TRef<IServiceSMSEnvoye> sms = ServiceDeBase<IServiceSMSEnvoye>(&AService.Base()))
    sms->GererSuppressionCibleOuDestinataire(AGenre, APersonne);
}

void SupprimerModificationsDeRessource(const TServiceBase& AService, TypeGenreRessourceEx AGenre,
                                       uint32_t APersonne) {
  auto* marques = TableDeBaseSiPresente<TXiModificationRessource>(AService.Base());
  if (!marques) return;
  // The search takes the number first and the kind second, the reverse of this function's own
  // parameters.
  const std::vector<uint32_t> lignes = marques->ModificationsDeRessource(APersonne, AGenre);
  if (!lignes.empty())
    ServiceDe<IServiceModificationRessource>(AService)->SupprimerTableau(lignes,
                                                                         OOT_AnnulerSiErreur);
}

void SupprimerPublicationsDeRessource(const TServiceBase& AService, TypeGenreRessourceEx AGenre,
                                      uint32_t APersonne) {
  auto* publications = TableDeBaseSiPresente<TXiPublication>(AService.Base());
  if (!publications) return;
  // As with the marks above, an empty list stops here, so the service is asked for only when there
  // is something to delete.
  const std::vector<uint32_t> lignes = publications->PublicationsDeRessource(APersonne, AGenre);
  if (!lignes.empty())
    ServiceDe<IServicePublication>(AService)->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
}

}  // namespace calvane
