#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"

#include <any>
#include <string>

#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"

namespace calvane {

TServiceAccesCoursDirect::TServiceAccesCoursDirect(TListeProxiesServicesInvocables& AListe,
                                                   TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase),
      Horloge(&TUtilitaireDateTime::Maintenant),
      FCours(TableDeBase<TXiCours>(ABase)),
      FRelations(TableDeBase<TXiRelationCoursRessource>(ABase)) {}

TBaseXiMrv* TServiceAccesCoursDirect::BaseMrv() const {
  return dynamic_cast<TBaseXiMrv*>(&Base());
}

void TServiceAccesCoursDirect::LireCours(uint32_t ANumeroCours, TypeCours& ACours) const {
  if (!FCours.LireArticleSiExistant(ANumeroCours, ACours))
    throw EReferenceInvalide(std::string(TXiCours::ClasseStatique().Nom), "accès cours",
                             ANumeroCours);
}

bool TServiceAccesCoursDirect::LireCoursSiExistant(uint32_t ANumeroCours, TypeCours& ACours) const {
  return FCours.LireArticleSiExistant(ANumeroCours, ACours);
}

bool TServiceAccesCoursDirect::CoursExiste(uint32_t ANumeroCours) const {
  return FCours.ArticleExiste(ANumeroCours);
}

TypeDomaine TServiceAccesCoursDirect::DomaineClotureDuCalendrierDeCours(
    uint32_t ACalendrier) const {
  TBaseXiMrv* base = BaseMrv();
  TRequetesDomaines* domaines = base ? base->Requetes<TRequetesDomaines>() : nullptr;
  if (!domaines) return {};
  TypeDomaine touchees;
  TypeDomaine ouvertes;
  domaines->DomaineDesPeriodesToucheesHorsCloture(ACalendrier, TypeDomaine::Plein(), touchees,
                                                  false);
  domaines->DomaineDesPeriodesToucheesHorsCloture(ACalendrier, TypeDomaine::Plein(), ouvertes,
                                                  true);
  return touchees - ouvertes;
}

void TServiceAccesCoursDirect::FixerAlternanceAutomatique(TypeCours& ACours) const {
  TBaseXiMrv* base = BaseMrv();
  TRequetesAlternance* alternances = base ? base->Requetes<TRequetesAlternance>() : nullptr;
  if (alternances)
    ACours.AlternanceAutomatique =
        ACours.NumeroAlternance == alternances->AlternanceDeCours(ACours);
}

void TServiceAccesCoursDirect::NotifierConseil(const TypeCours& ACours, TypeOperation AOperation) {
  if (ACours.StatutCours != ConseilDeClasse) return;
  std::any argument = ACours;
  Base().Publisher().NotifierApi(cEvenementConseil, AOperation, argument, 0);
}

uint32_t TServiceAccesCoursDirect::DoCreerCours(TypeCours& ACours) {
  if (ACours.IdentifiantCours == 0) ACours.IdentifiantCours = FCours.NouvelIdentifiantCours();
  FixerAlternanceAutomatique(ACours);
  NotifierConseil(ACours, cNotifAvantCreation);
  const uint32_t numero = FCours.Creer(ACours);
  ACours.Ident = FCours.Donnees(numero).Ident;
  if (ACours.Parente == CoursFils) {
    if (ACours.NumeroCoursPere != numero)
      TableDeBase<TXiRelationCours>(Base()).Creer(
          TypeRelationCours{0, ACours.NumeroCoursPere, numero});
  } else {
    ACours.NumeroCoursPere = numero;
    FCours.Modifier(numero, ACours);
  }
  NotifierConseil(ACours, cNotifApresCreation);
  return numero;
}

void TServiceAccesCoursDirect::DoModifierCours(uint32_t ANumeroCours, TypeCours& ACours) {
  TypeCours ancien;
  LireCours(ANumeroCours, ancien);
  if (ancien.Parente == CoursFils && ACours.Parente != CoursFils) {
    // A child made simple: its link goes, its violations are its own.
    auto& liens = TableDeBase<TXiRelationCours>(Base());
    for (uint32_t lien : liens.RelationsDeFils(ANumeroCours)) liens.Supprimer(lien);
    if (auto* violations = TableDeBaseSiPresente<TXiRelationViolationCours>(Base())) {
      for (uint32_t numero : violations->RelationsDeCours(ANumeroCours)) {
        TypeRelationViolationCours relation = violations->Donnees(numero);
        relation.FNumeroCoursPere = ANumeroCours;
        violations->Modifier(numero, relation);
      }
      for (uint32_t numero : violations->RelationsDeComplice(ANumeroCours)) {
        TypeRelationViolationCours relation = violations->Donnees(numero);
        relation.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
        violations->Modifier(numero, relation);
      }
    }
    ACours.NumeroCoursPere = ANumeroCours;
  }
  if (ACours.IdentifiantCours == 0) ACours.IdentifiantCours = FCours.NouvelIdentifiantCours();
  if (ACours.StatutCours == EnseignementNormal) {
    const bool placeChangee = !(ACours.DomaineCours == ancien.DomaineCours) ||
                              ACours.Place != ancien.Place || ACours.Duree != ancien.Duree ||
                              ACours.Periode != ancien.Periode;
    if (ACours.Parente == CoursPere &&
        ACours.ModeRepartitionReel != TypeModeRepartition::Personnalise &&
        (!(ACours.DomainePotentiel == ancien.DomainePotentiel) || ACours.Duree != ancien.Duree ||
         ACours.Periode != ancien.Periode || ACours.NumeroPonderation != ancien.NumeroPonderation ||
         ACours.NumeroAlternance != ancien.NumeroAlternance))
      ACours.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    if (ACours.Parente != CoursFils && placeChangee) ACours.Familles.Inclure(kFamillePlaceModifiee);
    FixerAlternanceAutomatique(ACours);
  }
  NotifierConseil(ACours, cNotifAvantModification);
  ACours.DerniereModif = Horloge();
  SupprimerEtiquettesSemainesQuittees(ANumeroCours, ancien.DomaineCours, ACours.DomaineCours);
  ACours.Ident = ancien.Ident;
  FCours.Modifier(ANumeroCours, ACours);
  NotifierConseil(ACours, cNotifApresModification);
}

void TServiceAccesCoursDirect::SupprimerEtiquettesSemainesQuittees(uint32_t ANumeroCours,
                                                                   const TypeDomaine& AAvant,
                                                                   const TypeDomaine& AApres) {
  auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(Base());
  const TypeDomaine quittees = AAvant - AApres;
  if (!etiquettes || quittees.EstVide()) return;
  for (uint32_t relation : etiquettes->RelationsDeCoursSurDomaine(ANumeroCours, quittees))
    etiquettes->Supprimer(relation);
}

void TServiceAccesCoursDirect::DoSupprimerCours(uint32_t ANumeroCours) {
  for (uint32_t relation : FRelations.NumerosDeCours(ANumeroCours))
    DoSupprimerRelationCoursRessource(relation);
  if (auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(Base()))
    for (uint32_t relation : etiquettes->RelationsDeCours(ANumeroCours))
      etiquettes->Supprimer(relation);
  if (auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(Base())) {
    const std::vector<uint32_t> numeros = annulations->AnnulationsDeCours(ANumeroCours);
    if (!numeros.empty() && ListeProxies().ProxyRecense(IServiceAnnulationCoursDirect::IID))
      ListeProxies().GetProxyParInterface<IServiceAnnulationCoursDirect>()->SupprimerTableau(
          numeros, OOT_AnnulerSiErreur);
    else
      for (uint32_t annulation : numeros) annulations->Supprimer(annulation);
  }
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  SupprimerRelationsSubstitut(ANumeroCours, cours.StatutCours);
  NotifierConseil(cours, cNotifAvantSuppression);
  auto& liens = TableDeBase<TXiRelationCours>(Base());
  for (uint32_t lien : liens.RelationsDePere(ANumeroCours)) liens.Supprimer(lien);
  for (uint32_t lien : liens.RelationsDeFils(ANumeroCours)) liens.Supprimer(lien);
  FCours.Supprimer(ANumeroCours);
  NotifierConseil(cours, cNotifApresSuppression);
}

void TServiceAccesCoursDirect::SupprimerRelationsSubstitut(uint32_t ANumeroCours,
                                                           TypeStatutCours AStatut) {
  auto* liens = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(Base());
  if (!liens || !ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID)) return;
  const bool normal = AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
  const std::vector<uint32_t> relations = normal ? liens->RelationsDeCoursNormal(ANumeroCours)
                                                 : liens->RelationsDeCoursSubstitut(ANumeroCours);
  if (relations.empty()) return;
  const TRef<IServiceRelationCoursSubstitut> service =
      ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>();
  // A link left without a week goes.
  for (uint32_t relation : relations)
    service->ModifierDomaine(relation, TypeDomaine::Plein(), TypeDomaine());
}

uint32_t TServiceAccesCoursDirect::DoCreerRelationCoursRessource(
    TypeRelationCoursRessource& ARelation) {
  const uint32_t numero = FRelations.Creer(ARelation);
  ARelation.Ident = FRelations.Donnees(numero).Ident;
  MajCoursApresModifRelation(ARelation.NumeroCours);
  return numero;
}

void TServiceAccesCoursDirect::DoModifierRelationCoursRessource(
    uint32_t ANumeroRelation, TypeRelationCoursRessource& ARelation) {
  ARelation.Ident = FRelations.Donnees(ANumeroRelation).Ident;
  FRelations.Modifier(ANumeroRelation, ARelation);
  MajCoursApresModifRelation(ARelation.NumeroCours);
}

void TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) {
  const uint32_t cours = FRelations.Donnees(ANumeroRelation).NumeroCours;
  FRelations.Supprimer(ANumeroRelation);
  MajCoursApresModifRelation(cours);
}

void TServiceAccesCoursDirect::MajCoursApresModifRelation(uint32_t ANumeroCours) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) return;
  if (cours.Parente != CoursPere) {
    cours.DerniereModif = Horloge();
    FCours.Modifier(ANumeroCours, cours);
  }
  if (cours.Parente != CoursSimple) {
    TypeCours pere;
    if (!LireCoursSiExistant(cours.NumeroCoursPere, pere)) return;
    pere.DerniereModif = Horloge();
    FCours.Modifier(cours.NumeroCoursPere, pere);
  }
}

}  // namespace calvane
