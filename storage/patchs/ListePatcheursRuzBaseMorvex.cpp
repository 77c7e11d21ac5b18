/*
 * Repairs the school data of a base just read, either with checks of the data verifiers or with
 * corrections made through the school services. EnregistrerPatchs lays out the patches in their
 * order of application, and the base class later runs those that fit. A correction first fetches
 * its service and tables and does nothing if one is absent. It then picks the rows at fault and
 * changes them through the service, not in the table directly. A service exception is swallowed,
 * so one refused change does not stop the patches that follow. Rows already right are mostly
 * skipped, which makes repeated runs cheap.
 */
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"

#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/niveaux/ServiceFiliere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/images/UtilitaireGestionPhotos.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/absences/ServiceParametresGrille.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/competences/ServiceRelationPalierPilierDeCompetence.h"
#include "storage/tables/courriers/RuzTableMrv_Signature.h"
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"
#include "storage/tables/cours/ServiceEtiquetteCours.h"
#include "storage/tables/etablissements/ServiceRelationEtablissementLV1.h"
#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/orientation/ServiceRelationOrientationEtablissement.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"
#include "storage/tables/profils/ServiceAutorisationProfesseur.h"
#include "storage/tables/releves/ServiceBulletin.h"
#include "storage/tables/salles/ServiceSalle.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"

namespace calvane {

namespace {

// A patch that runs checks of the data verifiers, with the products and base
// versions it applies to.
struct TypePatchVerification {
  // Bit mask of the products concerned, compared with the product that ProduitPatche settled on.
  TypeProduitsQuelmSorbalint Produits;
  // First version concerned; empty for no lower bound.
  TypeVersion VersionMin;
  // First version no longer concerned; when both versions are empty the patch has no range.
  TypeVersion VersionMax;
  TypeOptionsApplicationPatch Options;
  // Run in the order given, and before Service when a patch has both.
  std::vector<TCustomListePatcheursRuzBaseMorvex::TypeVerification> Verifications;
  // A patch through the school services instead of the checks.
  void (TListePatcheursRuzBaseMorvex::*Service)() = nullptr;
  // Bases before the running program's version (VersionMax unused).
  bool JusquAuProgramme = false;
};

// Whether ANumero names no row of table X of the base; a base without that
// table tells nothing.
template <class X>
bool ArticleManquantPatchMorvex(TBaseXi& ABase, uint32_t ANumero) {
  // A null table must not count as a missing row: otherwise a base that lacks the table would have
  // its links deleted as orphans. Number 0 names no row, so it counts as missing whenever the
  // table exists.
  const auto* table = ABase.GetTableFromType(X::ClasseStatique());
  return table && (ANumero == 0 || !table->ArticleExiste(ANumero));
}

// Deletes through the service I the rows of the link table X that AOrphelin
// picks; a refused row stays and the next one is still deleted.
template <class I, class X, class P>
void SupprimerLiensOrphelinsPatchMorvex(TBaseXiMrv& ABase, P AOrphelin) {
  // AOrphelin receives the row of a link and answers true to have it deleted. It need not look for
  // a missing row: some callers pick links by their content.
  const TRef<I> service = ServiceDeBase<I>(&ABase);
  auto* liens = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
  if (!service || !liens) return;
  for (uint32_t lien : liens->ListeNumeros()) {
    // The row is looked up again just before it is read, so a number whose row has gone in the
    // meantime is passed over.
    if (!liens->ArticleExiste(lien) || !AOrphelin(liens->Donnees(lien))) continue;
    try {
      // Deletion goes one link at a time so that each has its own try block.
      service->Supprimer(lien);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

// ProduitPatche is called before any part of the object is built, so it must work from its
// arguments alone. The base class therefore filters on the corrected product, while the version
// stays the one that was read.
TCustomListePatcheursRuzBaseMorvex::TCustomListePatcheursRuzBaseMorvex(
    TBaseXi& ABase, uint8_t AProduitBase, const TypeVersion& AVersionBase)
    : TListePatcheursRuzBase(ABase, ProduitPatche(AProduitBase, AVersionBase), AVersionBase) {}

uint8_t TCustomListePatcheursRuzBaseMorvex::ProduitPatche(uint8_t AProduitBase,
                                                          const TypeVersion& AVersionBase) {
  if (AProduitBase != PQS_MORVEX) return AProduitBase;
  const TypeVersion debut(AVersionBase, 2);
  if (debut == TypeVersion{22, 0}) return PQS_ZAV;
  if (debut == TypeVersion{23, 0}) return PQS_CALVANE;
  return AProduitBase;
}

// Runs before EnregistrerPatchs. A base of another class raises here, while the list is being
// created, so the patches can use FBaseMrv without testing it.
void TCustomListePatcheursRuzBaseMorvex::AffecterBase(TBaseXi& ABase) {
  TListePatcheursRuzBase::AffecterBase(ABase);
  FBaseMrv = dynamic_cast<TBaseXiMrv*>(&ABase);
  if (!FBaseMrv) throw EInvalidCast("Transtypage de classe incorrect");
}

// Runs one check of the data verifiers, given as a pointer to a member of their interface. If no
// verifiers are available the check is skipped without a report.
void TCustomListePatcheursRuzBaseMorvex::Verifier(TypeVerification AVerification) {
  const TRef<IVerificateursDonnees> verificateurs = VerificateursDonnees();
  if (!verificateurs) return;
  VerifierAvec([&](TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
    ((*verificateurs).*AVerification)(ABase, AErreurMere);
  });
}

// Runs a check and brings what it reports under the list's own node. AVerification may be any
// callable that takes the base and the error to chain to.
void TCustomListePatcheursRuzBaseMorvex::VerifierAvec(
    const std::function<void(TBaseXiMrv&, TRef<IErreur>&)>& AVerification) {
  // The node exists already, so the check can chain its results straight to it.
  if (FErreur) {
    AVerification(*FBaseMrv, FErreur);
    return;
  }
  // The list's node is made on the first report only, named after the list:
  // what the check chained under a node of its own moves under it.
  TRef<IErreur> mere;
  // First report still to come: the check gets an empty reference of its own, and if it finds
  // nothing, no node is made for the list.
  AVerification(*FBaseMrv, mere);
  if (!mere) return;
  // The results are attached one by one and not through the check's own node, so they stand at the
  // same level as those of later checks. The first one attached creates FErreur, and the next
  // check takes the short path above.
  for (const TRef<IResultat>& resultat : mere->GetResultats())
    AjouterErreurPatch(Interroger<IErreur>(resultat));
}

// Makes sure that the base has an alternance of origin OCA_Vide and that its domain is empty. It
// creates the row if there is none, and empties the domain if something has filled it.
void TListePatcheursRuzBaseMorvex::RestaurerAlternanceVide() {
  const TRef<IServiceAlternance> service = ServiceDeBase<IServiceAlternance>(FBaseMrv);
  auto* alternances = TableDeBaseSiPresente<TXiAlternance>(*FBaseMrv);
  if (!service || !alternances) return;
  // 0 stands for not found. The loop does not stop at a match, so if several rows have this origin
  // the last one listed is kept.
  uint32_t vide = 0;
  for (uint32_t alternance : alternances->ListeNumeros())
    if (alternances->ArticleExiste(alternance) &&
        alternances->Donnees(alternance).OrigineCreation == OCA_Vide)
      vide = alternance;
  try {
    if (vide == 0) {
      uint32_t cree = 0;
      // Created with an empty label and an empty domain; cree only receives the new number.
      service->Creer(OCA_Vide, "", 0, TypeChoixFrequencePlace{H}, TypeDomaine::Vide(), cree);
    } else if (!alternances->Donnees(vide).DomaineAlternance.EstVide()) {
      service->ModifierDomaineAlternance(vide, TypeDomaine::Vide());
    }
  } catch (const std::exception&) {
  }
}

// Clears both distribution modes of simple courses, the only ones that are changed here. A course
// whose two modes are already Aucun is not written, so the service is called only for rows that
// need it.
void TListePatcheursRuzBaseMorvex::EnleverModesRepartitionCoursSimples() {
  const TRef<IServiceCorrectionCoursDirect> service =
      ServiceDeBase<IServiceCorrectionCoursDirect>(FBaseMrv);
  auto* cours = TableDeBaseSiPresente<TXiCours>(*FBaseMrv);
  if (!service || !cours) return;
  for (uint32_t numero : cours->ListeNumeros()) {
    if (!cours->ArticleExiste(numero)) continue;
    // Work is done on a copy: the table keeps its row until the service accepts the change, and
    // the other fields are written back as they were.
    TypeCours article = cours->Donnees(numero);
    if (article.Parente != CoursSimple || (article.ModeRepartition == TypeModeRepartition::Aucun &&
                                           article.ModeRepartitionReel == TypeModeRepartition::Aucun))
      continue;
    article.ModeRepartition = TypeModeRepartition::Aucun;
    article.ModeRepartitionReel = TypeModeRepartition::Aucun;
    try {
      service->DoModifierCours_Corr(numero, article);
    } catch (const std::exception&) {
    }
  }
}

// Gives the main header to each report that has none or that names a header no longer in its
// table. For instance, a report with NumeroEntete 7 is changed if row 7 does not exist and left
// alone if it does.
void TListePatcheursRuzBaseMorvex::DonnerEnteteParDefautBulletins() {
  const TRef<IServiceBulletin> service = ServiceDeBase<IServiceBulletin>(FBaseMrv);
  auto* bulletins = TableDeBaseSiPresente<TXiBulletin>(*FBaseMrv);
  auto* entetes = TableDeBaseSiPresente<TXiEntete>(*FBaseMrv);
  if (!service || !bulletins || !entetes) return;
  const uint32_t principal = entetes->EntetePrincipal();
  // The main header must itself exist, otherwise one broken reference would be replaced by
  // another.
  if (principal == 0 || !entetes->ArticleExiste(principal)) return;
  for (uint32_t bulletin : bulletins->ListeNumeros()) {
    if (!bulletins->ArticleExiste(bulletin)) continue;
    const uint32_t entete = bulletins->Donnees(bulletin).NumeroEntete;
    if (entete != 0 && entetes->ArticleExiste(entete)) continue;
    try {
      service->ModifierNumeroEntete(bulletin, principal);
    } catch (const std::exception&) {
    }
  }
}

// Brings the number of general comments down to 3 where it is higher: 5 becomes 3, while 2 and 3
// stay. The whole row is copied and sent to Modifier, so the other fields keep their values.
void TListePatcheursRuzBaseMorvex::LimiterAppreciationsGeneralesBulletins() {
  constexpr uint32_t maximum = 3;
  const TRef<IServiceBulletin> service = ServiceDeBase<IServiceBulletin>(FBaseMrv);
  auto* bulletins = TableDeBaseSiPresente<TXiBulletin>(*FBaseMrv);
  if (!service || !bulletins) return;
  for (uint32_t bulletin : bulletins->ListeNumeros()) {
    if (!bulletins->ArticleExiste(bulletin) ||
        bulletins->Donnees(bulletin).NombreAppreciationsGenerales <= maximum)
      continue;
    TypeBulletin article = bulletins->Donnees(bulletin);
    article.NombreAppreciationsGenerales = maximum;
    try {
      service->Modifier(bulletin, article);
    } catch (const std::exception&) {
    }
  }
}

// Asks the service to work out the marking kind of each group again. No group is filtered out
// beforehand, as the result depends on what the service computes; one that raises is passed over.
void TListePatcheursRuzBaseMorvex::RecalculerGenreNotationGroupes() {
  const TRef<IServiceGroupe> service = ServiceDeBase<IServiceGroupe>(FBaseMrv);
  auto* groupes = TableDeBaseSiPresente<TXiGroupe>(*FBaseMrv);
  if (!service || !groupes) return;
  for (uint32_t groupe : groupes->ListeNumeros()) {
    try {
      service->ActualiserGenreNotation(groupe);
    } catch (const std::exception&) {
    }
  }
}

// Has the service bring the frequency domains up to date with the closed weeks of the calendar.
// The closed weeks are queried first and passed as the second domain, the first being empty.
void TListePatcheursRuzBaseMorvex::RecalculerDomainesFrequences() {
  const TRef<IServiceGestionFrequences> service =
      ServiceDeBase<IServiceGestionFrequences>(FBaseMrv);
  auto* domaines = FBaseMrv->Requetes<TRequetesDomaines>();
  if (!service || !domaines) return;
  TypeDomaine fermees;
  domaines->DomaineSemainesFermees(fermees);
  // Receives an output of the call; this patch has no use for it.
  bool deposes = false;
  try {
    service->MajDomainesFrequencesApresModifSemainesFeriees(TypeDomaine{}, fermees, false, false,
                                                            deposes);
  } catch (const std::exception&) {
  }
}

// Deletes courses that no longer have any resource, but only among replacements, cancellations and
// permanences. A course of another status is kept even when it has none.
void TListePatcheursRuzBaseMorvex::SupprimerCoursSansRessources() {
  const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(FBaseMrv);
  auto* cours = TableDeBaseSiPresente<TXiCours>(*FBaseMrv);
  auto* relations = TableDeBaseSiPresente<TXiRelationCoursRessource>(*FBaseMrv);
  if (!service || !cours || !relations) return;
  const TypeEnsembleStatut statuts{EnseignementRemplacement, EnseignementAnnule,
                                   EnseignementPermanence};
  for (uint32_t numero : cours->NumerosCoursDeStatuts(statuts)) {
    if (!cours->ArticleExiste(numero) ||
        !relations->RessourcesDeCours(numero, true, true, TypeDomaine{}).empty())
      continue;
    // A refused course stays: the next one is tried all the same.
    try {
      // The option lets the service delete locked courses as well.
      service->Supprimer(TypeDateEffet{0, 0, false, false, true}, numero,
                         {cAutoriserSuppressionVerrouilles});
    } catch (const std::exception&) {
    }
  }
}

// Sets the half-day limit for absences to the end of the lunch break held in the same grid
// settings. If the two places are already equal, nothing is written.
void TListePatcheursRuzBaseMorvex::ReinitialiserPlaceDemiJourneeAbsence() {
  const TRef<IServiceParametresGrille> service = ServiceDeBase<IServiceParametresGrille>(FBaseMrv);
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(*FBaseMrv);
  if (!service || !grille) return;
  const uint32_t finDemiPension = grille->GetFinDemiPension();
  if (grille->GetPlaceDemiJourneeAbsence() == finDemiPension) return;
  try {
    service->ModifierPlaceDemiJourneeAbsence(finDemiPension);
  } catch (const std::exception&) {
  }
}

// Removes the links between exams and the school-life meta-subject. Links to other meta-subjects
// are not touched.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsExamensMetaMatiereVieScolaire() {
  const TRef<IServiceRelationExamenScolaireMetaMatiere> service =
      ServiceDeBase<IServiceRelationExamenScolaireMetaMatiere>(FBaseMrv);
  auto* metaMatieres = TableDeBaseSiPresente<TXiMetaMatiere>(*FBaseMrv);
  auto* relations = TableDeBaseSiPresente<TXiRelationExamenScolaireMetaMatiere>(*FBaseMrv);
  if (!service || !metaMatieres || !relations) return;
  const uint32_t vieScolaire = metaMatieres->MetaMatiereVieScolaire();
  // 0 means that the base has no such meta-subject; going on would make links whose number is 0
  // match.
  if (vieScolaire == 0) return;
  for (uint32_t relation : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(relation) ||
        relations->Donnees(relation).NumeroMetaMatiere != vieScolaire)
      continue;
    try {
      service->Supprimer(relation);
    } catch (const std::exception&) {
    }
  }
}

// Rebuilds the school-year label from the first date of the year and stores it only if it differs
// from the one held. The date is taken as the reference, so a label typed by hand is replaced.
void TListePatcheursRuzBaseMorvex::ReecrireLibelleAnneeScolaire() {
  const TRef<IServiceParametresAnnee> service = ServiceDeBase<IServiceParametresAnnee>(FBaseMrv);
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(*FBaseMrv);
  if (!service || !annee) return;
  const std::string libelle = TMethodesCalendrier::StrAnneeScolaire(annee->GetPremiereDate());
  if (annee->GetAnneeScolaire() == libelle) return;
  try {
    service->ModifierAnneeScolaire(libelle);
  } catch (const std::exception&) {
  }
}

// Deletes all the marking services of the base, with no test of their content. The version range
// in EnregistrerPatchs is thus what protects other bases: widening it would wipe their services
// too.
void TListePatcheursRuzBaseMorvex::SupprimerTousServicesNotation() {
  const TRef<IServiceService> service = ServiceDeBase<IServiceService>(FBaseMrv);
  auto* services = TableDeBaseSiPresente<TXiService>(*FBaseMrv);
  if (!service || !services) return;
  std::vector<uint32_t> tous;
  for (uint32_t numero : services->ListeNumeros())
    if (services->ArticleExiste(numero)) tous.push_back(numero);
  if (tous.empty()) return;
  try {
    // One call for the whole list, told to carry on after an error, so a refused service does not
    // keep the others.
    service->SupprimerTableau(tous, false, OOT_ContinuerSiErreur);
  } catch (const std::exception&) {
  }
}

// Deletes schools marked as used for pupils when the integrity service finds that they can go and
// that no pupil refers to them. A school without the UE_Eleve use is not considered.
void TListePatcheursRuzBaseMorvex::SupprimerEtablissementsElevesInutilises() {
  const TRef<IServiceEtablissement> service = ServiceDeBase<IServiceEtablissement>(FBaseMrv);
  const TRef<IServiceIntegriteEtablissement> integrite =
      ServiceDeBase<IServiceIntegriteEtablissement>(FBaseMrv);
  auto* etablissements = TableDeBaseSiPresente<TXiEtablissement>(*FBaseMrv);
  if (!service || !integrite || !etablissements) return;
  for (uint32_t etablissement : etablissements->ListeNumeros()) {
    if (!etablissements->ArticleExiste(etablissement) ||
        !etablissements->Donnees(etablissement).Utilisation.Contient(UE_Eleve))
      continue;
    try {
      // Declared inside the loop so that each school starts from false. EstSupprimable fills it,
      // which is why that call must stand before the flag in the condition.
      bool utiliseParEleves = false;
      if (integrite->EstSupprimable(etablissement, utiliseParEleves) && !utiliseParEleves)
        service->Supprimer(etablissement);
    } catch (const std::exception&) {
    }
  }
}

// Only the school side of the link is tested; a link with school number 0 is also deleted.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsOrientationEtablissementOrphelines() {
  SupprimerLiensOrphelinsPatchMorvex<IServiceRelationOrientationEtablissement,
                                     TXiRelationOrientationEtablissement>(
      *FBaseMrv, [this](const TypeRelationOrientationEtablissement& ALien) {
        return ArticleManquantPatchMorvex<TXiEtablissement>(*FBaseMrv, ALien.NumeroEtablissement);
      });
}

// One missing side is enough: a link to an existing subject still goes if its pupil has
// disappeared, and the reverse.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsMatiereEleveOrphelines() {
  SupprimerLiensOrphelinsPatchMorvex<IServiceRelationMatiereEleve, TXiRelationMatiereEleve>(
      *FBaseMrv, [this](const TypeRelationMatiereEleve& ALien) {
        return ArticleManquantPatchMorvex<TXiMatiere>(*FBaseMrv, ALien.NumeroMatiere) ||
               ArticleManquantPatchMorvex<TXiEleve>(*FBaseMrv, ALien.NumeroEleve);
      });
}

// Same rule for the school and the LV1: the link is kept only if neither is found missing.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsEtablissementLV1Orphelines() {
  SupprimerLiensOrphelinsPatchMorvex<IServiceRelationEtablissementLV1, TXiRelationEtablissementLV1>(
      *FBaseMrv, [this](const TypeRelationEtablissementLV1& ALien) {
        return ArticleManquantPatchMorvex<TXiEtablissement>(*FBaseMrv, ALien.NumeroEtablissement) ||
               ArticleManquantPatchMorvex<TXiLV1>(*FBaseMrv, ALien.NumeroLV1);
      });
}

// A link goes when its speciality or its option is missing. If one of the two tables is absent
// from the base, only the other side can condemn the link.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsSpecialiteOptionOrphelines() {
  SupprimerLiensOrphelinsPatchMorvex<IServiceRelationSpecialiteOption, TXiRelationSpecialiteOption>(
      *FBaseMrv, [this](const TypeRelationSpecialiteOption& ALien) {
        return ArticleManquantPatchMorvex<TXiSpecialite>(*FBaseMrv, ALien.NumeroSpecialite) ||
               ArticleManquantPatchMorvex<TXiOption>(*FBaseMrv, ALien.NumeroOption);
      });
}

// Deletes follow-ups whose absence or lateness no longer exists. NumeroElement is a row number in
// a table that depends on GenreAbsenceRetard, so the kind must be read before the number means
// anything.
void TListePatcheursRuzBaseMorvex::SupprimerSuivisAbsenceRetardOrphelins() {
  const TRef<IServiceSuiviAbsenceRetard> service =
      ServiceDeBase<IServiceSuiviAbsenceRetard>(FBaseMrv);
  auto* suivis = TableDeBaseSiPresente<TXiSuiviAbsenceRetard>(*FBaseMrv);
  if (!service || !suivis) return;
  // Numbers are gathered first and deleted after the loop, so no row disappears while a reference
  // to one is held.
  std::vector<uint32_t> orphelins;
  for (uint32_t suivi : suivis->ListeNumeros()) {
    if (!suivis->ArticleExiste(suivi)) continue;
    const TypeSuiviAbsenceRetard& article = suivis->Donnees(suivi);
    bool manquant = false;
    // Number 12 is looked up among the pupil absences for GAR_Absence but among the latenesses for
    // GAR_Retard. A kind that has no case here leaves manquant false, and its follow-up is kept.
    switch (article.GenreAbsenceRetard) {
      case GAR_Absence:
        manquant = ArticleManquantPatchMorvex<TXiAbsenceEleve>(*FBaseMrv, article.NumeroElement);
        break;
      case GAR_Retard:
        manquant = ArticleManquantPatchMorvex<TXiRetard>(*FBaseMrv, article.NumeroElement);
        break;
      case GAR_AbsenceRepas:
        manquant = ArticleManquantPatchMorvex<TXiAbsenceRepas>(*FBaseMrv, article.NumeroElement);
        break;
      case GAR_AbsenceInternat:
        manquant = ArticleManquantPatchMorvex<TXiAbsenceInternat>(*FBaseMrv, article.NumeroElement);
        break;
    }
    if (manquant) orphelins.push_back(suivi);
  }
  if (orphelins.empty()) return;
  try {
    service->SupprimerTableau(orphelins, OOT_ContinuerSiErreur);
  } catch (const std::exception&) {
  }
}

// Deletes the pupil links to the LVEA2 pillar that name no existing service. Links to other
// pillars may have no service and are left alone.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsElevePilierLVEA2SansService() {
  const TRef<IServiceRelationElevePilierDeCompetence> service =
      ServiceDeBase<IServiceRelationElevePilierDeCompetence>(FBaseMrv);
  auto* piliers = TableDeBaseSiPresente<TXiPilierDeCompetence>(*FBaseMrv);
  auto* relations = TableDeBaseSiPresente<TXiRelationElevePilierDeCompetence>(*FBaseMrv);
  if (!service || !piliers || !relations) return;
  const uint32_t lvea2 = piliers->PilierLVEA2();
  // Without that pillar there is nothing to compare with, and links whose pillar number is 0 must
  // not match.
  if (lvea2 == 0) return;
  for (uint32_t relation : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(relation)) continue;
    const TypeRelationElevePilierDeCompetence& article = relations->Donnees(relation);
    // The pillar is tested first, so services are looked up only for the links concerned. A
    // service number of 0 counts as missing.
    if (article.NumeroPilierDeCompetence != lvea2 ||
        !ArticleManquantPatchMorvex<TXiService>(*FBaseMrv, article.NumeroService))
      continue;
    try {
      service->Supprimer(relation, false);
    } catch (const std::exception&) {
    }
  }
}

// Allows e-mail for the pupils who do not have it yet. Those whose contact row is absent are put
// forward too, and it is for the service to accept or refuse them.
void TListePatcheursRuzBaseMorvex::AutoriserEmailEleves() {
  const TRef<IServiceEleve> service = ServiceDeBase<IServiceEleve>(FBaseMrv);
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(*FBaseMrv);
  auto* coordonnees = TableDeBaseSiPresente<TXiCoordonnees>(*FBaseMrv);
  if (!service || !eleves || !coordonnees) return;
  std::vector<uint32_t> sansEmail;
  for (uint32_t eleve : eleves->ListeNumeros()) {
    if (!eleves->ArticleExiste(eleve)) continue;
    const uint32_t contact = eleves->Donnees(eleve).NumeroCoordonnees;
    // The order matters: the contact row is read only after its number and its existence have been
    // tested.
    if (contact != 0 && coordonnees->ArticleExiste(contact) &&
        coordonnees->Donnees(contact).EmailAutorise)
      continue;
    sansEmail.push_back(eleve);
  }
  if (sansEmail.empty()) return;
  try {
    service->ModifierEmailAutoriseTableau(sansEmail, true, OOT_ContinuerSiErreur);
  } catch (const std::exception&) {
  }
}

// Gives the predefined room-change label its origin back. If a label already carries that origin
// nothing is done, so the base does not end up with two of them.
void TListePatcheursRuzBaseMorvex::RestaurerOrigineEtiquetteChangementSalle() {
  const TRef<IServiceEtiquetteCours> service = ServiceDeBase<IServiceEtiquetteCours>(FBaseMrv);
  auto* etiquettes = TableDeBaseSiPresente<TXiEtiquetteCours>(*FBaseMrv);
  if (!service || !etiquettes || etiquettes->GetNumeroStd(OCEC_Pre_ChangementSalle) != 0) return;
  // With the origin lost, the label can be found only by its French text; if a user has reworded
  // it, the search may give 0 and the patch stops.
  const uint32_t etiquette = etiquettes->EtiquetteDeRaison("Changement de salle");
  if (etiquette == 0) return;
  TypeEtiquetteCours article = etiquettes->Donnees(etiquette);
  article.OrigineCreation = OCEC_Pre_ChangementSalle;
  try {
    service->ModifierSurModele(etiquette, article);
  } catch (const std::exception&) {
  }
}

// Puts back the standard short label of the predefined streams, from the OCF_Pre_College_6eme
// origin to OCF_Pre_Lycee_TermSTMG. Streams outside that interval keep the label they have.
void TListePatcheursRuzBaseMorvex::RestaurerLibellesCourtsFilieresPredefinies() {
  const TRef<IServiceFiliere> service = ServiceDeBase<IServiceFiliere>(FBaseMrv);
  auto* filieres = TableDeBaseSiPresente<TXiFiliere>(*FBaseMrv);
  if (!service || !filieres) return;
  for (uint32_t filiere : filieres->ListeNumeros()) {
    if (!filieres->ArticleExiste(filiere)) continue;
    const TypeFiliere& article = filieres->Donnees(filiere);
    if (article.OrigineCreation < OCF_Pre_College_6eme ||
        article.OrigineCreation > OCF_Pre_Lycee_TermSTMG)
      continue;
    // The origin serves directly as an index, so the order of the enumeration and that of
    // kLibellesFilieres must stay in step. The interval test above keeps other origins from being
    // used as an index.
    const std::string libelle(kLibellesFilieres[article.OrigineCreation]);
    if (article.LibelleCourt == libelle) continue;
    try {
      service->ModifierLibelleCourt(filiere, libelle);
    } catch (const std::exception&) {
    }
  }
}

// Deletes meal absences dated on a day that the grid settings do not count as open. The settings
// are therefore required: without them no date could be judged.
void TListePatcheursRuzBaseMorvex::SupprimerAbsencesRepasHorsJoursOuvres() {
  const TRef<IServiceAbsenceRepas> service = ServiceDeBase<IServiceAbsenceRepas>(FBaseMrv);
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(*FBaseMrv);
  auto* absences = TableDeBaseSiPresente<TXiAbsenceRepas>(*FBaseMrv);
  if (!service || !grille || !absences) return;
  for (uint32_t absence : absences->ListeNumeros()) {
    if (!absences->ArticleExiste(absence) ||
        grille->EstJourOuvreDeDate(absences->Donnees(absence).DateRepas))
      continue;
    try {
      service->Supprimer(absence);
    } catch (const std::exception&) {
    }
  }
}

// Detaches staff from the empty class. These links are not orphans, since the class they name has
// a number in the table, but the shared deletion loop serves just as well.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsPersonnelClasseVide() {
  const auto* classes = TableDeBaseSiPresente<TXiClasse>(*FBaseMrv);
  // A number of 0 means that there is no empty class, and it would match class links whose number
  // is 0.
  if (!classes || classes->NumeroClasseVide == 0) return;
  const uint32_t classeVide = classes->NumeroClasseVide;
  SupprimerLiensOrphelinsPatchMorvex<IServiceRelationPersonnelRessource,
                                     TXiRelationPersonnelRessource>(
      *FBaseMrv, [classeVide](const TypeRelationPersonnelRessource& ALien) {
        // The kind is part of the match: a link with the same number but another kind of resource
        // is kept.
        return ALien.GenreRessource == TypeGenreRessource::Classe &&
               ALien.NumeroRessource == classeVide;
      });
}

// Deletes the marking-period links of placements that have only a historical session. With
// historical session 12 and current session 0 the link goes; with 12 and 4 it stays.
void TListePatcheursRuzBaseMorvex::SupprimerRelationsPeriodeNotationStagesHistoriques() {
  auto* stages = TableDeBaseSiPresente<TXiStage>(*FBaseMrv);
  // Tested here because the function below uses the pointer without a test of its own.
  if (!stages) return;
  SupprimerLiensOrphelinsPatchMorvex<IServiceRelationStagePeriodeNotation,
                                     TXiRelationStagePeriodeNotation>(
      *FBaseMrv, [stages](const TypeRelationStagePeriodeNotation& ALien) {
        // A link whose placement is missing is kept: this patch judges only placements that it can
        // read.
        if (!stages->ArticleExiste(ALien.NumeroStage)) return false;
        const TypeStage& stage = stages->Donnees(ALien.NumeroStage);
        return stage.NumeroSessionStageHistorique != 0 && stage.NumeroSessionDeStage == 0;
      });
}

// Turns domain validation on for the level and pillar links that are read-only and came from XML.
// All three conditions are needed, and links that already have the flag are not written again.
void TListePatcheursRuzBaseMorvex::ValiderDomaineRelationsPalierPilierImportees() {
  const TRef<IServiceRelationPalierPilierDeCompetence> service =
      ServiceDeBase<IServiceRelationPalierPilierDeCompetence>(FBaseMrv);
  auto* relations = TableDeBaseSiPresente<TXiRelationPalierPilierDeCompetence>(*FBaseMrv);
  if (!service || !relations) return;
  for (uint32_t relation : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(relation)) continue;
    const TypeRelationPalierPilierDeCompetence& article = relations->Donnees(relation);
    if (!article.LectureSeule || !article.DepuisXML || article.AvecValidationDomaine) continue;
    try {
      service->ModifierAvecValidationDomaine(relation, true);
    } catch (const std::exception&) {
    }
  }
}

// Sets the number of occurrences of each room to 100, whether it was lower or higher. Rooms
// already at 100 are skipped.
void TListePatcheursRuzBaseMorvex::FixerNombreDOccurencesSalles() {
  constexpr int32_t occurences = 100;
  const TRef<IServiceSalle> service = ServiceDeBase<IServiceSalle>(FBaseMrv);
  auto* salles = TableDeBaseSiPresente<TXiSalle>(*FBaseMrv);
  if (!service || !salles) return;
  for (uint32_t salle : salles->ListeNumeros()) {
    if (!salles->ArticleExiste(salle) || salles->Donnees(salle).NombreDOccurences == occurences)
      continue;
    try {
      service->ModifierNombreDOccurences(salle, occurences);
    } catch (const std::exception&) {
    }
  }
}

// Gives teacher profiles a size limit of 5000 for joined documents wherever the limit is 0. A
// limit already set is respected, even above 5000.
void TListePatcheursRuzBaseMorvex::LimiterTailleDocJointProfilsProfesseurs() {
  constexpr int32_t tailleMax = 5000;
  const TRef<IServiceAutorisationProfesseur> service =
      ServiceDeBase<IServiceAutorisationProfesseur>(FBaseMrv);
  auto* profils = TableDeBaseSiPresente<TXiAutorisationProfesseur>(*FBaseMrv);
  if (!service || !profils) return;
  for (uint32_t profil : profils->ListeNumeros()) {
    if (!profils->ArticleExiste(profil)) continue;
    TypeAutorisationProfesseur article = profils->Donnees(profil);
    bool sansLimite = false;
    // The pointers lead into the local copy of the profile: one set of rights for teacher mode,
    // one for the internet. Either may need the change, and both are then saved in a single write.
    for (TypeAutorisationCahierDeTexte* droits :
         {&article.AutModeEnseignant.AutCahierDeTexte, &article.AutInternet.AutCahierDeTexte})
      if (droits->TailleMaxDocJoint == 0) {
        droits->TailleMaxDocJoint = tailleMax;
        sansLimite = true;
      }
    if (!sansLimite) continue;
    try {
      service->ModifierSurModele(profil, article);
    } catch (const std::exception&) {
    }
  }
}

// Shrinks signature pictures of more than 40960 bytes, within 800 pixels in height and 400 in
// width. The weight alone starts the reduction: a picture of 30000 bytes is kept as it is, even if
// it is wider than 400 pixels.
void TListePatcheursRuzBaseMorvex::ReduireImagesSignatures() {
  constexpr int kHauteurMax = 800, kLargeurMax = 400;
  constexpr int64_t kTailleMax = 40960;
  const TRef<IServiceSignature> service = ServiceDeBase<IServiceSignature>(FBaseMrv);
  auto* signatures = TableDeBaseSiPresente<TXiSignature>(*FBaseMrv);
  if (!service || !signatures) return;
  for (uint32_t numero : signatures->ListeNumeros()) {
    if (!signatures->ArticleExiste(numero)) continue;
    // A reference to the stored bytes and not a copy; it is read for the last time in the call
    // that replaces them.
    const std::vector<uint8_t>& logo = signatures->Donnees(numero).Logo;
    if (logo.empty()) continue;
    // A picture that does not decode stays as it is.
    std::unique_ptr<TImageJPEG> image = ConvertirOctetsImageEnJPEG(logo, ".jpg");
    if (!image) continue;
    int64_t taille = 0;
    try {
      // Height comes before width in this call. If decoding or encoding raises, the stored picture
      // has not been touched yet.
      ReduireImageJPEG(*image, kHauteurMax, kLargeurMax, taille, kTailleMax);
      // A picture under the limit keeps its exact bytes, so this comparison avoids writing it
      // again.
      if (image->Octets() != logo) service->ModifierLogo(numero, image->Octets());
    } catch (const std::exception&) {
    }
  }
}

// Imposes 2048 as the school's maximum size for joined documents. Any other value is replaced,
// including a smaller one.
void TListePatcheursRuzBaseMorvex::FixerTailleMaxDocJointEtablissement() {
  constexpr int32_t tailleMax = 2048;
  const TRef<IServiceParametresConfiguration> service =
      ServiceDeBase<IServiceParametresConfiguration>(FBaseMrv);
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(*FBaseMrv);
  if (!service || !configuration || configuration->GetTailleMaxDocJointEtablissement() == tailleMax)
    return;
  try {
    service->ModifierTailleMaxDocJointEtablissement(tailleMax);
  } catch (const std::exception&) {
  }
}

// Gives a sequence length of one hour to a grid whose length is 0. Any other length is a setting
// of the school and is kept.
void TListePatcheursRuzBaseMorvex::FixerDureeSequenceNulle() {
  const TRef<IServiceParametresGrille> service = ServiceDeBase<IServiceParametresGrille>(FBaseMrv);
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(*FBaseMrv);
  if (!service || !grille || grille->GetDureeSequence().FValeur != 0) return;
  try {
    service->ModifierDureeSequence(static_cast<double>(TypeDuree::Heures(1)));
  } catch (const std::exception&) {
  }
}

void TListePatcheursRuzBaseMorvex::EnregistrerPatchs() {
  using V = IVerificateursDonnees;
  // These masks are tested against the product given by ProduitPatche: a base read as PQS_MORVEX
  // in version 23.0 is matched by c and mc, not by m alone.
  const TypeProduitsQuelmSorbalint m = ProduitsPatch({PQS_MORVEX});
  const TypeProduitsQuelmSorbalint z = ProduitsPatch({PQS_ZAV});
  const TypeProduitsQuelmSorbalint c = ProduitsPatch({PQS_CALVANE});
  const TypeProduitsQuelmSorbalint mz = ProduitsPatch({PQS_MORVEX, PQS_ZAV});
  const TypeProduitsQuelmSorbalint mc = ProduitsPatch({PQS_MORVEX, PQS_CALVANE});
  const TypeProduitsQuelmSorbalint mzc = ProduitsPatch({PQS_MORVEX, PQS_ZAV, PQS_CALVANE});
  // With no range either, a row with this option runs at each load, so it must find nothing more
  // to do once the data are right.
  const TypeOptionsApplicationPatch aucune = 0;
  // Without a range the patch is kept for conversions; with one, a conversion runs it even outside
  // the range.
  const TypeOptionsApplicationPatch s = OptionsPatch({OAP_SurConversionBase});
  // These rows are skipped unless the debug option of the libraries is on.
  const TypeOptionsApplicationPatch d = OptionsPatch({OAP_DebugSeulement});
  // Both conditions hold at once: debug must be on, and the conversion rule still applies.
  const TypeOptionsApplicationPatch sd = OptionsPatch({OAP_SurConversionBase, OAP_DebugSeulement});
  // The empty version, used in both columns for no range and in the first alone for no lower
  // bound.
  const TypeVersion sans;
  // In the order of application.
  const TypePatchVerification patchs[] = {
      {mz, sans, sans, aucune, {}, &TListePatcheursRuzBaseMorvex::RestaurerAlternanceVide, true},
      {mz, sans, sans, aucune, {}, &TListePatcheursRuzBaseMorvex::EnleverModesRepartitionCoursSimples},
      {z, sans, {20, 0, 1, 2}, aucune, {&V::VerifierPrecisionDeGroupeSiUnSeulProfesseur}},
      {z, sans, {20, 0, 1, 3}, aucune, {&V::VerifierPeriodeDomaineDeRelationCoursRessource}},
      {z, sans, {20, 0, 1, 9}, aucune, {&V::VerifierCoherenceRelationStructureMatiereMEF}},
      {z, {20}, {22}, aucune, {}, &TListePatcheursRuzBaseMorvex::DonnerEnteteParDefautBulletins},
      {mz, sans, sans, aucune, {}, &TListePatcheursRuzBaseMorvex::SupprimerCoursSansRessources},
      {z, sans, {22}, aucune, {}, &TListePatcheursRuzBaseMorvex::RecalculerGenreNotationGroupes},
      {z, sans, {22}, aucune, {&V::VerifierAnnulationsSousFerie}},
      {z,
       sans,
       {22, 0, 1, 7},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::FairePlaceTousSubstitutsSemainesLevees},
      {z,
       sans,
       {22, 0, 1, 5},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::CreerAnnulationsDuesAuxAbsences},
      {z, sans, {22, 0, 1, 6}, aucune, {&V::VerifierPlacesEtDoublonIndisponibiliteConseil}},
      {z,
       sans,
       {22, 0, 1, 8},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::MettreAJourAnnulationsPourFairePlace},
      {z, sans, {22, 0, 1, 9}, aucune, {&V::VerifierSemaineDeRelationCoursEtiquette}},
      {z, sans, {24}, aucune, {}, &TListePatcheursRuzBaseMorvex::ReduireImagesSignatures},
      {z,
       sans,
       {22, 0, 1, 9},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::LimiterRelationsSubstitutionAuxSemainesDuCours},
      {z, sans, {22, 0, 1, 9}, aucune, {}, &TListePatcheursRuzBaseMorvex::FairePlaceTousSubstituts},
      {z, sans, {22, 0, 1, 10}, aucune, {&V::VerifierSiAnnulationsInvalides}},
      {z, sans, {22, 0, 1, 12}, aucune, {&V::VerifierComposantesGroupeDeRelation}},
      {z,
       sans,
       {24, 0, 1, 1},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::CreerEvenementsConseilsDeClasse},
      {z, sans, {24, 0, 0, 0}, aucune, {&V::VerifierRelationPeriodeNotationClasse}},
      {mz,
       sans,
       {23, 0, 0, 0},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::ReecrireLibelleAnneeScolaire},
      {mz,
       {24},
       {24, 0, 1, 2},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::FairePlaceTousSubstitutsSemainesLevees},
      {m, {24}, {24, 0, 1, 2}, aucune, {&V::VerifierChoixSemaineNonVide}},
      {mz, sans, {24, 0, 1, 3}, aucune, {&V::VerifierDoublonsCorrespondanceProfesseurs}},
      {mz, sans, {24, 0, 5, 10}, aucune, {&V::VerifierDoublonsCorrespondanceMatieres}},
      {mz,
       {24},
       {24, 0, 1, 3},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::NormaliserPoidsClasseMatiere},
      {mz,
       {24},
       {24, 0, 1, 4},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerTousServicesNotation},
      {mz, sans, {24, 0, 5, 6}, aucune, {&V::CorrigerServicePrevisionnelDureeNegative}},
      {mzc,
       sans,
       {24, 0, 5, 3},
       s,
       {},
       &TListePatcheursRuzBaseMorvex::AffecterMetaMatieresParDefautManquantes},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerEtablissementsElevesInutilises},
      {mc, sans, sans, s, {}, &TListePatcheursRuzBaseMorvex::SupprimerCahiersDeTexteOrphelins},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsOrientationEtablissementOrphelines},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsMatiereEleveOrphelines},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsEtablissementLV1Orphelines},
      {mc, sans, sans, s, {&V::VerifierPeriodeNotationActive}},
      {mc, sans, sans, aucune, {&V::VerifierLesReferencementsDesAuthentifiants}},
      {mc, sans, sans, s, {&V::VerifierRelationDevoirServiceDeDevoir}},
      {mc, sans, sans, s, {}, &TListePatcheursRuzBaseMorvex::DonnerMaquetteReleveStandardClasses},
      {mc, sans, sans, sd, {}, &TListePatcheursRuzBaseMorvex::SupprimerBlancsNomsEleves},
      {mc, sans, sans, s, {}, &TListePatcheursRuzBaseMorvex::CreerInfosBrevetElevesManquantes},
      {mc, sans, sans, s, {&V::VerifierPartiesGenereesPourCV}},
      {mc, sans, sans, s, {&V::VerifierGenreNotationCalculee}},
      {mc, sans, {24, 0, 5, 4}, s, {&V::VerifierGroupeCreeDansZAV}},
      {mc, sans, sans, s, {&V::VerifierPresenceJournaliereEleveDansPlusieursClasses}},
      {mc, sans, sans, s, {&V::VerifierRelationPeriodeNotationService}},
      {mc, sans, sans, s, {&V::VerifierServicesPartiesDeServiceEnGroupe}},
      {mc, sans, sans, s, {&V::VerifierServicePereDeService}},
      {mc, sans, sans, s, {&V::VerifierSousMatiereDeSousService}},
      {mc, sans, sans, s, {&V::VerifierClasseDeServicePartie}},
      {mc, sans, sans, d, {&V::VerifierProfesseurDeService}},
      {mc, sans, sans, s, {&V::VerifierRelationProfMetaMatiere}},
      {mc, sans, sans, s, {&V::VerifierServiceDeDevoir}},
      {mc, sans, sans, s, {}, &TListePatcheursRuzBaseMorvex::FixerCoefficientsDevoirsSansValeur},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::CreerRelationsPeriodeNotationClassesManquantes},
      {mc, sans, sans, s, {&V::VerifierCoeherenceServiceDeRelation}},
      {mc, sans, sans, s, {&V::VerifierRelationRessourceEleveDansAnneeScolaire}},
      {mc, sans, sans, s, {&V::VerifierBornesDeRelationRessourceEleve}},
      {mc, sans, sans, s, {&V::VerifierBornesDeRelationRessourceElevePresenceEtab}},
      {mc, sans, sans, s, {&V::VerifierAucuneRelationRessourceAvecRessourceBidon}},
      {mc, sans, sans, aucune, {&V::VerifierAuthentifiantsDesResponsables}},
      {c, sans, {23, 0, 0, 7}, s, {&V::VerifierAuthentifiantCASDesResponsablesNonUtilises}},
      {mc, sans, sans, s, {&V::VerifierTravauxAFaireHorsAnnee}},
      {mc, sans, sans, sd, {&V::VerifierChevauchementAbsence}},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::RecalculerDemiJourneesAbsencesDispensees},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsSpecialiteOptionOrphelines},
      {mc, sans, sans, s, {}, &TListePatcheursRuzBaseMorvex::SupprimerSuivisAbsenceRetardOrphelins},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::CreerProgrammationsPunitionsManquantes},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::CreerRelationsElevePilierElevesDesClasses},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsElevePilierLVEA2SansService},
      {mc,
       sans,
       sans,
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsPublicsInternetFantomes},
      {c, sans, {21, 0, 0, 2}, aucune, {}, &TListePatcheursRuzBaseMorvex::AutoriserEmailEleves},
      {c,
       sans,
       {22, 0, 0, 0},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::RecalculerDomainesFrequences},
      {mc, sans, sans, s, {&V::VerifierSuperpositionsAbsencesRessource}},
      {mc, sans, sans, aucune, {}, &TListePatcheursRuzBaseMorvex::CorrigerGenresComptes},
      {c, sans, {23, 0, 0, 0}, s, {}, &TListePatcheursRuzBaseMorvex::FixerNombreDOccurencesSalles},
      {c, sans, {24}, s, {&V::VerifierSuperpositionCours}},
      {c,
       sans,
       {21, 0, 0, 13},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::RestaurerOrigineEtiquetteChangementSalle},
      {mc, sans, sans, s, {}, &TListePatcheursRuzBaseMorvex::ReduireProgrammationsPunitionsUniques},
      {c,
       sans,
       {23, 0, 0, 0},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::RestaurerLibellesCourtsFilieresPredefinies},
      {c,
       sans,
       {23, 0, 0, 0},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerAbsencesRepasHorsJoursOuvres},
      {c,
       sans,
       {23, 0, 0, 5},
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsPersonnelClasseVide},
      {c,
       sans,
       {23, 0, 0, 9},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsPeriodeNotationStagesHistoriques},
      {c,
       sans,
       {23, 0, 0, 9},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::ValiderDomaineRelationsPalierPilierImportees},
      {mc,
       sans,
       {24, 0, 5, 0},
       s,
       {},
       &TListePatcheursRuzBaseMorvex::LimiterTailleDocJointProfilsProfesseurs},
      {c, sans, {23, 0, 0, 10}, aucune, {}, &TListePatcheursRuzBaseMorvex::ReduireImagesSignatures},
      {c,
       sans,
       {23, 0, 0, 12},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::CreerCorrespondancesLivretClassesAvecFiliere},
      {c,
       sans,
       {24, 0, 0, 0},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerCorrespondancesLivretServicesAvecSousServices},
      {c,
       sans,
       {23, 0, 0, 13},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::LimiterAppreciationsGeneralesBulletins},
      {mc,
       sans,
       {24, 0, 5, 0},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::FixerTailleMaxDocJointEtablissement},
      {m,
       sans,
       {24, 0, 5, 0},
       s,
       {},
       &TListePatcheursRuzBaseMorvex::RetirerGestionNonGAEVProfilsProfesseurs},
      {mzc,
       sans,
       {24, 0, 5, 4},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::RestaurerLettresTypesSansFichier},
      {mzc,
       {24},
       {24, 0, 5, 5},
       aucune,
       {&V::VerifierDomainesCoursHorsPotentiel, &V::VerifierDomaineRelationHorsPotentiel}},
      {mzc, sans, {24, 0, 5, 6}, aucune, {&V::VerifierSaisiesSansProfPrimaire}},
      {mzc, sans, {24, 0, 5, 6}, aucune, {&V::VerifierDossierProgressionRacineOrdreNonAssigne}},
      {mc, sans, sans, s, {}, &TListePatcheursRuzBaseMorvex::FixerDureeSequenceNulle},
      {mzc,
       sans,
       {24, 0, 5, 8},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::RestaurerMotifsNonEncoreConnus},
      {mzc,
       sans,
       {24, 0, 5, 9},
       aucune,
       {},
       &TListePatcheursRuzBaseMorvex::ReinitialiserPlaceDemiJourneeAbsence},
      {mzc, sans, {24, 0, 5, 14}, aucune, {&V::VerifierValeurDeCoefficientGeneral}},
      {m,
       sans,
       {24, 0, 5, 16},
       s,
       {},
       &TListePatcheursRuzBaseMorvex::SupprimerRelationsExamensMetaMatiereVieScolaire},
      {m, sans, {24, 0, 5, 17}, s, {&V::VerifierGenreFichierExterneAssocieAuDocumentJoint}},
  };
  // Up to the running program's version: without it there is no range to
  // run in.
  const TRef<IInformationApplication> information = InformationApplication();
  // An empty version stands for a program that gives no information about itself.
  const TypeVersion app = information ? information->Version() : TypeVersion{};
  for (const TypePatchVerification& patch : patchs) {
    if (patch.JusquAuProgramme) {
      // An empty upper bound would be taken as no range at all and the patch would run on any
      // version, so it is left out instead.
      if (app == TypeVersion{}) continue;
      // The overload with a single version takes it as the upper bound: bases older than the
      // program are patched, those of its own version are not.
      AjouterPatch(patch.Produits, app, patch.Options,
                   [this, service = patch.Service] { (this->*service)(); });
      continue;
    }
    // The functions run later, when patchs no longer exists, so the checks and the service are
    // captured by value. Capturing this is enough for the list, which itself holds these
    // functions.
    AjouterPatch(patch.Produits, patch.VersionMin, patch.VersionMax, patch.Options,
                 [this, verifications = patch.Verifications, service = patch.Service] {
                   // Each check goes through Verifier and so reports under the list's node. An
                   // exception that leaves a check is not caught here, and neither the next checks
                   // nor the service would then run.
                   for (const TypeVerification verification : verifications) Verifier(verification);
                   // Null for rows made of checks alone.
                   if (service) (this->*service)();
                 });
  }
}

}  // namespace calvane
