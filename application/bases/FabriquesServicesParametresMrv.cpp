#include "application/bases/FabriquesServicesParametresMrv.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/parametres/NotifieurCSDateDEffet.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/parametres/ParametresExportNotanet.h"
#include "schooldata/parametres/ParametresGEP.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametres/ParametresPrevisionnel.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametres/ParametresStatistiques.h"
#include "schooldata/parametres/ServiceParametresBrevet.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresContact.h"
#include "schooldata/parametres/ServiceParametresExportNotanet.h"
#include "schooldata/parametres/ServiceParametresGEP.h"
#include "schooldata/parametres/ServiceParametresIdentite.h"
#include "schooldata/parametres/ServiceParametresImportZav.h"
#include "schooldata/parametres/ServiceParametresImpression.h"
#include "schooldata/parametres/ServiceParametresLibelle.h"
#include "schooldata/parametres/ServiceParametresNotation.h"
#include "schooldata/parametres/ServiceParametresPrevisionnel.h"
#include "schooldata/parametres/ServiceParametresPropriete.h"
#include "schooldata/parametres/ServiceParametresRencontres.h"
#include "schooldata/parametres/ServiceParametresRessources.h"
#include "schooldata/parametres/ServiceParametresStatistiques.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/releves/ServiceBulletin.h"

namespace calvane {

namespace {

// The school base behind the list's base image (or behind the base, when that is the image).
TBaseXiMrv* BaseScolaireServiceParametres(const TContexteServiceLocalMrv& AContexte) {
  for (IInterface* candidat : {AContexte.RuzBase, AContexte.Base})
    if (auto* image = dynamic_cast<TRuzBase*>(candidat))
      if (auto* base = dynamic_cast<TBaseXiMrv*>(image->GetBaseXi())) return base;
  return nullptr;
}

TRef<IInterface> CreerServiceParametresTachesAuto(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  if (!base || !base->Blocs().TachesAuto) return nullptr;
  // The base outlives its list of services, which owns the service.
  return Creer<TServiceParametresTachesAuto>(*base->Blocs().TachesAuto, [base] {
    const auto* etablissements = base->Requetes<TRequetesEtablissementBase>();
    return etablissements ? etablissements->NumeroRNEPrincipal() : std::string();
  });
}

TRef<IInterface> CreerServiceParametresImportZav(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  if (!base || !base->Blocs().TachesAuto) return nullptr;
  return Creer<TServiceParametresImportZav>(*base->Blocs().TachesAuto);
}

// The service answering I in the list that owns the service being made, which outlives it;
// the base's own list otherwise; null when neither lists one.
template <class I>
TRef<I> ServiceVoisin(TListeProxiesServicesInvocables* AListe, const TBaseXi* ABase) {
  if (AListe && AListe->ProxyRecense(I::IID)) return AListe->GetProxyParInterface<I>();
  return ServiceDeBase<I>(ABase);
}

// The base's block of class T; null when the base has none.
template <class T>
T* BlocDeClasse(TBaseXiMrv& ABase) {
  for (const auto& bloc : ABase.Parametres())
    if (auto* trouve = dynamic_cast<T*>(bloc.get())) return trouve;
  return nullptr;
}

// A service S made on the base's block of class T, seen as the block type B that S takes.
template <class S, class T, class B = T>
TRef<IInterface> CreerServiceSurBloc(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  T* bloc = base ? BlocDeClasse<T>(*base) : nullptr;
  if (!bloc) return nullptr;
  // The services with operations in one transaction open them on the base.
  if constexpr (std::is_constructible_v<S, B&, TTransactionParametres>)
    return Creer<S>(static_cast<B&>(*bloc), TTransactionParametres(base));
  else
    return Creer<S>(static_cast<B&>(*bloc));
}

TRef<IInterface> CreerServiceParametresCalculateur(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  if (!base || !base->Blocs().Calculateur) return nullptr;
  IParametresCalculateurRW& bloc = *base->Blocs().Calculateur;
  return Creer<TServiceParametresCalculateur>(bloc, RemplirParametresSelonPays(),
                                              TTransactionParametres(base));
}

// ECTS turned off: the report-card templates that showed them stop, written through the
// base's report-card service when it lists one, in the table otherwise.
void RetirerECTSDesBulletins(TBaseXiMrv& ABase) {
  auto* bulletins = TableDeBaseSiPresente<TXiBulletin>(ABase);
  if (!bulletins) return;
  const TRef<IServiceBulletin> service = ServiceDeBase<IServiceBulletin>(&ABase);
  for (uint32_t numero : bulletins->ListeNumeros()) {
    if (!bulletins->EstBulletinAvecECTS(numero)) continue;
    TypeBulletin article = bulletins->Donnees(numero);
    article.AfficherECTS = false;
    if (service)
      service->Modifier(numero, article);
    else
      bulletins->Modifier(numero, article);
  }
}

// The official booklet template without other disciplines: their correspondences go at once,
// the first that cannot be deleted failing the whole operation.
void SupprimerCorrespondancesAutresDisciplines(TListeProxiesServicesInvocables* AListe,
                                               TBaseXiMrv& ABase) {
  auto* correspondances = TableDeBaseSiPresente<TXiCorrespondanceLivretScolaire>(ABase);
  if (!correspondances) return;
  std::vector<uint32_t> numeros;
  for (uint32_t numero : correspondances->ListeNumeros())
    if (correspondances->Donnees(numero).GenreEnseignement == EnsAutres) numeros.push_back(numero);
  if (numeros.empty()) return;
  const TRef<IServiceCorrespondanceLivretScolaire> service =
      ServiceVoisin<IServiceCorrespondanceLivretScolaire>(AListe, &ABase);
  if (!service) throw EOperationNonApplicable("SupprimerCorrespondancesAutresDisciplines");
  service->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
}

TRef<IInterface> CreerServiceParametresConfiguration(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  if (!base || !base->Blocs().Configuration || !base->Blocs().Annee) return nullptr;
  TConsequencesParametresConfiguration consequences;
  consequences.Aujourdhui = [] { return TUtilitaireDateTime::Maintenant(); };
  consequences.RetirerECTSDesBulletins = [base] { RetirerECTSDesBulletins(*base); };
  TListeProxiesServicesInvocables* liste = &AContexte.Liste;
  consequences.ParametrageParDefautDesNonPersonnalises = [liste, base] {
    if (const TRef<IServiceService> services = ServiceVoisin<IServiceService>(liste, base))
      services->ModifierParametrageParDefautDesNonPersonnalises();
  };
  consequences.SupprimerCorrespondancesAutresDisciplines = [liste, base] {
    SupprimerCorrespondancesAutresDisciplines(liste, *base);
  };
  consequences.ApresModificationDateDEffet = [base] {
    if (const TRef<IInvocateurMultipleInterface> invocateur =
            base->Invocateurs().InvocateurDe<INotifieurCSDateDEffet>())
      invocateur->Invocateur<INotifieurCSDateDEffet>()->ApresModificationDateDEffet();
  };
  IParametresConfigurationRW& bloc = *base->Blocs().Configuration;
  return Creer<TServiceParametresConfiguration>(bloc, *base->Blocs().Annee, std::move(consequences),
                                                TTransactionParametres(base));
}

// Every report-card template, in row-number order, written back into the table with the
// general average shown or not.
void ReporterMoyenneGeneraleBulletins(TBaseXiMrv& ABase, bool AAfficher) {
  auto* bulletins = TableDeBaseSiPresente<TXiBulletin>(ABase);
  if (!bulletins) return;
  for (uint32_t numero : bulletins->ListeNumeros()) {
    TypeBulletin article = bulletins->Donnees(numero);
    article.AfficherMoyenneGenerale = AAfficher;
    bulletins->Modifier(numero, article);
  }
}

TRef<IInterface> CreerServiceParametresNotation(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  TParametresNotation* bloc = base ? BlocDeClasse<TParametresNotation>(*base) : nullptr;
  if (!bloc) return nullptr;
  return Creer<TServiceParametresNotation>(
      *bloc, [base](bool AAfficher) { ReporterMoyenneGeneraleBulletins(*base, AAfficher); },
      TTransactionParametres(base));
}

// The contact rows follow the prefix through the base's contact-details service; the first
// row that cannot be changed fails the whole change.
TRef<IInterface> CreerServiceParametresContact(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  TParametresContact* bloc = base ? BlocDeClasse<TParametresContact>(*base) : nullptr;
  if (!bloc) return nullptr;
  TListeProxiesServicesInvocables* liste = &AContexte.Liste;
  auto mettreAJour = [liste, base](const std::string& AAncienIndicatif,
                                   const std::string& ANouvelIndicatif) {
    const TRef<IServiceCoordonnees> coordonnees = ServiceVoisin<IServiceCoordonnees>(liste, base);
    if (!coordonnees) throw EOperationNonApplicable("MettreAJourIndicatifsTelephonique");
    coordonnees->MettreAJourIndicatifsTelephonique(AAncienIndicatif, ANouvelIndicatif,
                                                   OOT_AnnulerSiErreur);
  };
  return Creer<TServiceParametresContact>(static_cast<IParametresContactRW&>(*bloc),
                                          std::move(mettreAJour), TTransactionParametres(base));
}

}  // namespace

void EnregistrerFabriquesServicesParametresMrv() {
  EnregistrerServiceParametresTachesAuto();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresTachesAuto", &CreerServiceParametresTachesAuto,
      {{"IServiceParametresTachesAuto", IServiceParametresTachesAuto::IID,
        &ProxyGeneriqueDe<IServiceParametresTachesAuto>}});
  EnregistrerServiceParametresImportZav();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresImportZav", &CreerServiceParametresImportZav,
      {{"IServiceParametresImportZav", IServiceParametresImportZav::IID,
        &ProxyGeneriqueDe<IServiceParametresImportZav>}});
  EnregistrerServiceParametresCalculateur();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresCalculateur", &CreerServiceParametresCalculateur,
      {{"IServiceParametresCalculateur", IServiceParametresCalculateur::IID,
        &ProxyGeneriqueDe<IServiceParametresCalculateur>}});
  EnregistrerServiceParametresImpression();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresImpression",
      &CreerServiceSurBloc<TServiceParametresImpression, TParametresImpression,
                           IParametresImpressionRW>,
      {{"IServiceParametresImpression", IServiceParametresImpression::IID,
        &ProxyGeneriqueDe<IServiceParametresImpression>}});
  EnregistrerServiceParametresConfiguration();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresConfiguration", &CreerServiceParametresConfiguration,
      {{"IServiceParametresConfiguration", IServiceParametresConfiguration::IID,
        &ProxyGeneriqueDe<IServiceParametresConfiguration>}});
  EnregistrerServiceParametresLibelle();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresLibelle",
      &CreerServiceSurBloc<TServiceParametresLibelle, TParametresLibelle, IParametresLibelleRW>,
      {{"IServiceParametresLibelle", IServiceParametresLibelle::IID,
        &ProxyGeneriqueDe<IServiceParametresLibelle>}});
  EnregistrerServiceParametresStatistiques();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresStatistiques",
      &CreerServiceSurBloc<TServiceParametresStatistiques, TParametresStatistiques>,
      {{"IServiceParametresStatistiques", IServiceParametresStatistiques::IID,
        &ProxyGeneriqueDe<IServiceParametresStatistiques>}});
  EnregistrerServiceParametresRencontres();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresRencontres",
      &CreerServiceSurBloc<TServiceParametresRencontres, TParametresRencontres,
                           IParametresRencontresRW>,
      {{"IServiceParametresRencontres", IServiceParametresRencontres::IID,
        &ProxyGeneriqueDe<IServiceParametresRencontres>}});
  EnregistrerServiceParametresGEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresGEP", &CreerServiceSurBloc<TServiceParametresGEP, TParametresGEP>,
      {{"IServiceParametresGEP", IServiceParametresGEP::IID,
        &ProxyGeneriqueDe<IServiceParametresGEP>}});
  EnregistrerServiceParametresExportNotanet();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresExportNotanet",
      &CreerServiceSurBloc<TServiceParametresExportNotanet, TParametresExportNotanet>,
      {{"IServiceParametresExportNotanet", IServiceParametresExportNotanet::IID,
        &ProxyGeneriqueDe<IServiceParametresExportNotanet>}});
  EnregistrerServiceParametresPropriete();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresPropriete",
      &CreerServiceSurBloc<TServiceParametresPropriete, TParametresPropriete,
                           IParametresProprietesRW>,
      {{"IServiceParametresPropriete", IServiceParametresPropriete::IID,
        &ProxyGeneriqueDe<IServiceParametresPropriete>}});
  EnregistrerServiceParametresNotation();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresNotation", &CreerServiceParametresNotation,
      {{"IServiceParametresNotation", IServiceParametresNotation::IID,
        &ProxyGeneriqueDe<IServiceParametresNotation>}});
  EnregistrerServiceParametresIdentite();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresIdentite",
      &CreerServiceSurBloc<TServiceParametresIdentite, TParametresIdentite>,
      {{"IServiceParametresIdentite", IServiceParametresIdentite::IID,
        &ProxyGeneriqueDe<IServiceParametresIdentite>}});
  EnregistrerServiceParametresPrevisionnel();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresPrevisionnel",
      &CreerServiceSurBloc<TServiceParametresPrevisionnel, TParametresPrevisionnel,
                           IParametresPrevisionnelRW>,
      {{"IServiceParametresPrevisionnel", IServiceParametresPrevisionnel::IID,
        &ProxyGeneriqueDe<IServiceParametresPrevisionnel>}});
  EnregistrerServiceParametresBrevet();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresBrevet", &CreerServiceSurBloc<TServiceParametresBrevet, TParametresBrevet>,
      {{"IServiceParametresBrevet", IServiceParametresBrevet::IID,
        &ProxyGeneriqueDe<IServiceParametresBrevet>}});
  EnregistrerServiceParametresContact();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresContact", &CreerServiceParametresContact,
      {{"IServiceParametresContact", IServiceParametresContact::IID,
        &ProxyGeneriqueDe<IServiceParametresContact>}});
  EnregistrerServiceParametresRessources();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresRessources",
      &CreerServiceSurBloc<TServiceParametresRessources, TParametresRessources,
                           IParametresRessourcesRW>,
      {{"IServiceParametresRessources", IServiceParametresRessources::IID,
        &ProxyGeneriqueDe<IServiceParametresRessources>}});
  EnregistrerNotifieurCSDateDEffet();
}

}  // namespace calvane
