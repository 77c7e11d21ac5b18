/*
 * Moves what is attached to a course from source courses to a target: tags, memos, cahiers de
 * texte, DomaineAppel weeks and, between historical courses, substitution links and cancellations.
 * AjouterInfos collects copies in the object's fields and, depending on the status of the source,
 * withdraws the originals; EffectuerTransfert then writes the copies on the target, so it must
 * come second. Several sources add up, but the source status is that of the last one read. Links
 * are changed through their service when it is registered, and in the table otherwise.
 */
#include "services/cours/InfosTransfertCours.h"

#include <algorithm>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/StatutCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/interfaces/cours/ServiceMemoCours.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"

namespace calvane {

namespace {

// Substitutes, cancelled and permanence courses, and historical courses.
bool EstStatutDeSubstitution(TypeStatutCours AStatut) {
  return EstStatutSubstitut(AStatut) || AStatut == EnseignementHistorique;
}

// The causes whose cancellations follow a historical course split or compacted.
bool CauseTransferable(TypeCauseAnnulationCours ACause) {
  switch (ACause) {
    case cacManuelle:
    case cacPourFairePlace:
    case cacTemporaire:
    case cacHistorique:
    case cacCalvaneSuperposition:
      return true;
    default:
      return false;
  }
}

// An empty reference means the service is not registered; callers test it, then skip the step or
// write the table themselves.
template <class I>
TRef<I> ServiceSiRecense(const TListeProxiesServicesInvocables& AListe) {
  if (!AListe.ProxyRecense(I::IID)) return {};
  return AListe.GetProxyParInterface<I>();
}

}  // namespace

// A value of ACoursNormalForce other than 0 replaces the normal course of the links rebuilt on the
// target; 0 leaves each link its own.
TInfosTransfertCours::TInfosTransfertCours(TBaseXiMrv& ABase,
                                           const TListeProxiesServicesInvocables& AListe,
                                           uint32_t ACoursNormalForce)
    : FBase(ABase), FListe(AListe), FCoursNormalForce(ACoursNormalForce) {}

// Must run before EffectuerTransfert. It is more than a read: a substitution source loses its
// memos and cahiers on the given weeks, and a historical one being split or compacted loses its
// links there too.
void TInfosTransfertCours::AjouterInfos(uint32_t ACoursSource, const TypeDomaine& ADomaineSource,
                                        uint32_t AIgnorerCours,
                                        bool AEnCoursFractionnementCompactage) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  TypeCours source;
  cours.LireArticle(ACoursSource, source);
  FStatutSource = source.StatutCours;
  FDomaineAppel = FDomaineAppel + source.DomaineAppel;
  FDomaineAppelSaisieProf = FDomaineAppelSaisieProf + source.DomaineAppelSaisieProf;
  const bool deSubstitution = EstStatutDeSubstitution(source.StatutCours);

  if (auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(FBase))
    etiquettes->EtiquettesParSemaine(FEtiquettes, ACoursSource, ADomaineSource);

  if (auto* memos = TableDeBaseSiPresente<TXiMemoCours>(FBase)) {
    const TRef<IServiceMemoCours> service = ServiceSiRecense<IServiceMemoCours>(FListe);
    for (uint32_t memo : memos->MemosDeCours(ACoursSource)) {
      // The service removes memos by course and weeks, not by number, so a pass of this loop may
      // take away rows that come later in the list.
      if (!memos->ArticleExiste(memo)) continue;
      const TypeMemoCours ligne = memos->Donnees(memo);
      const TypeDomaine communes = ligne.Domaine * ADomaineSource;
      if (communes.EstVide() || ligne.Libelle.empty()) continue;
      // The two lists run in parallel: entry i of one belongs with entry i of the other.
      FLibellesMemos.push_back(ligne.Libelle);
      FDomainesMemos.push_back(ligne.Domaine);
      // Other sources keep their memos; only the copies are collected.
      if (!deSubstitution) continue;
      if (service) {
        // The service does the trimming itself. Without it, a memo on weeks 3 to 8 with source
        // weeks 5 to 6 keeps 3 to 4 and 7 to 8, and a memo lying wholly inside the source weeks is
        // deleted.
        service->Enlever(ACoursSource, communes);
      } else if ((ligne.Domaine - communes).EstVide()) {
        memos->Supprimer(memo);
      } else {
        TypeMemoCours reste = ligne;
        reste.Domaine = ligne.Domaine - communes;
        memos->Modifier(memo, reste);
      }
    }
  }

  if (deSubstitution)
    if (const TRef<IServiceCahierDeTexte> cahiers =
            ServiceSiRecense<IServiceCahierDeTexte>(FListe)) {
      std::vector<uint32_t> detaches;
      cahiers->DetacherCDTsDuCours(ACoursSource, ADomaineSource, detaches);
      FCahiersDetaches.insert(FCahiersDetaches.end(), detaches.begin(), detaches.end());
    }

  // Links and cancellations are collected only when a historical course is being split or
  // compacted.
  if (!AEnCoursFractionnementCompactage || source.StatutCours != EnseignementHistorique) return;
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(FBase);
  for (uint32_t lien : liens.RelationsDeCoursSubstitut(ACoursSource)) {
    if (!liens.ArticleExiste(lien)) continue;
    // The copy is taken before the row is trimmed, since trimming can delete the link. Here the
    // source is the substitute; the next loop treats the links where it is the normal course.
    TypeRelationCoursSubstitut copie = liens.Donnees(lien);
    copie.Domaine = copie.Domaine * ADomaineSource;
    FNormauxHistorises.push_back(copie);
    ModifierDomaineLien(lien, ADomaineSource, TypeDomaine());
  }
  for (uint32_t lien : liens.RelationsDeCoursNormal(ACoursSource)) {
    if (!liens.ArticleExiste(lien)) continue;
    TypeRelationCoursSubstitut copie = liens.Donnees(lien);
    const TypeDomaine communes = copie.Domaine * ADomaineSource;
    // The link with the ignored course is trimmed, but its copy is emptied so that the transfer
    // does not create it again.
    if (copie.NumeroCoursSubstitut == AIgnorerCours) {
      ModifierDomaineLien(lien, ADomaineSource, TypeDomaine());
      copie.Domaine = TypeDomaine();
    } else if (!communes.EstVide() && !(copie.Domaine <= ADomaineSource)) {
      // The substitute reaches beyond the source weeks, so it is split. With a link on weeks 1 to
      // 10 and source weeks 4 to 6, the copy refers to the piece for 4 to 6. A link on weeks 4 to
      // 5 takes the last branch: the substitute stays whole and only the link moves.
      const uint32_t morceau =
          ServiceDirectDeFacade<IServiceSubstitutDirect>(FListe)->FractionnerSubstitutNumero(
              copie.NumeroCoursSubstitut, communes, ACoursSource);
      copie.NumeroCoursSubstitut = morceau;
      // Left in place, this link would tie the piece to the source as well as to the target.
      if (const uint32_t lienMorceau = liens.RelationDeSubstitution(ACoursSource, morceau))
        SupprimerLien(lienMorceau);
      copie.Domaine = communes;
    } else {
      ModifierDomaineLien(lien, ADomaineSource, TypeDomaine());
      copie.Domaine = communes;
    }
    FSubstituts.push_back(copie);
  }
  auto& annulations = TableDeBase<TXiAnnulationCours>(FBase);
  for (uint32_t annulation : annulations.AnnulationsDeCours(ACoursSource)) {
    if (!annulations.ArticleExiste(annulation)) continue;
    TypeAnnulationCours copie = annulations.Donnees(annulation);
    if ((copie.DomaineAnnulation * ADomaineSource).EstVide()) continue;
    // A cause that does not transfer leaves a copy without weeks, which EffectuerTransfert passes
    // over. The cancellation rows themselves are only read here.
    copie.DomaineAnnulation = CauseTransferable(copie.GenreCauseAnnulation)
                                  ? copie.DomaineAnnulation * ADomaineSource
                                  : TypeDomaine();
    FAnnulations.push_back(copie);
  }
}

void TInfosTransfertCours::EffectuerTransfert(uint32_t ACoursCible,
                                              const TypeDomaine& ADomaineCible) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  TypeCours cible;
  cours.LireArticle(ACoursCible, cible);
  const bool cibleDeSubstitution = EstStatutDeSubstitution(cible.StatutCours);

  // Written in the table: the tag service lives above the course services.
  if (cibleDeSubstitution == EstStatutDeSubstitution(FStatutSource))
    if (auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(FBase))
      for (int32_t semaine = 1; semaine <= TVecteurSemaineCardinal::kNombreSemaines; ++semaine) {
        const uint32_t etiquette = FEtiquettes.GetValeur(static_cast<uint8_t>(semaine));
        // 0 marks a week without a tag; the target then keeps the tag it has.
        if (etiquette == 0 || !ADomaineCible.Contient(semaine)) continue;
        const auto numeroSemaine = static_cast<uint32_t>(semaine);
        // The old row goes first, otherwise the target would have two tags for one week.
        if (const uint32_t ancienne =
                etiquettes->RelationDeCoursEtSemaine(ACoursCible, numeroSemaine))
          etiquettes->Supprimer(ancienne);
        TypeRelationCoursEtiquette ligne = etiquettes->NouvelArticle();
        ligne.NumeroCours = ACoursCible;
        ligne.NumeroEtiquetteCours = etiquette;
        ligne.Semaine = numeroSemaine;
        etiquettes->Creer(ligne);
      }

  // Memos are written only on a substitution target. With none collected the call is skipped, so
  // the target's own memos are not replaced by an empty list.
  if (cibleDeSubstitution && !FLibellesMemos.empty())
    if (const TRef<IServiceMemoCours> memos = ServiceSiRecense<IServiceMemoCours>(FListe))
      memos->Remplacer(ACoursCible, ADomaineCible, FLibellesMemos, FDomainesMemos);

  if (!FCahiersDetaches.empty()) {
    const TRef<IServiceCahierDeTexte> cahiers =
        ServiceDirectDeFacade<IServiceCahierDeTexte>(FListe);
    for (uint32_t cahier : FCahiersDetaches) cahiers->RattacherAuCours(cahier, ACoursCible, false);
  }

  if (!FDomaineAppel.EstVide() || !FDomaineAppelSaisieProf.EstVide()) {
    // The weeks are united, so those the target already had remain.
    cible.DomaineAppel = cible.DomaineAppel + FDomaineAppel;
    cible.DomaineAppelSaisieProf = cible.DomaineAppelSaisieProf + FDomaineAppelSaisieProf;
    cours.Modifier(ACoursCible, cible);
  }

  if (cible.StatutCours != EnseignementHistorique) return;
  // The target takes the source's place as substitute here, and as normal course in the following
  // loop. A copied link from normal course 12 on weeks 3 to 4 becomes a link from 15 to the target
  // if 15 is the forced course.
  for (const TypeRelationCoursSubstitut& lien : FNormauxHistorises)
    if (!lien.Domaine.EstVide())
      CreerOuEtendreLien(FCoursNormalForce != 0 ? FCoursNormalForce : lien.NumeroCoursNormal,
                         ACoursCible, lien.Domaine);
  for (const TypeRelationCoursSubstitut& lien : FSubstituts)
    if (!lien.Domaine.EstVide())
      CreerOuEtendreLien(ACoursCible, lien.NumeroCoursSubstitut, lien.Domaine);
  // The service is asked for only if at least one copy still has weeks.
  if (std::any_of(FAnnulations.begin(), FAnnulations.end(),
                  [](const TypeAnnulationCours& A) { return !A.DomaineAnnulation.EstVide(); })) {
    const TRef<IServiceAnnulationCours> service =
        ServiceDirectDeFacade<IServiceAnnulationCours>(FListe);
    for (const TypeAnnulationCours& annulation : FAnnulations)
      if (!annulation.DomaineAnnulation.EstVide())
        service->AjouterPourLeCours(ACoursCible, annulation.GenreCauseAnnulation,
                                    annulation.NumeroCauseAnnulation, annulation.DomaineAnnulation);
  }
  // Cancellations caused by absences are not among the transferable causes; they are worked out
  // again from the absences that touch the target at its own place.
  AnnulerCoursPourAbsences(FBase, FListe, ACoursCible, cours.PlaceEtDuree(ACoursCible));
}

// A pair of courses keeps a single link: an existing one on weeks 3 to 4 that receives 4 to 6
// becomes 3 to 6. A new row is made only when the pair has none.
void TInfosTransfertCours::CreerOuEtendreLien(uint32_t ANormal, uint32_t ASubstitut,
                                              const TypeDomaine& ADomaine) {
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(FBase);
  if (const uint32_t lien = liens.RelationDeSubstitution(ANormal, ASubstitut)) {
    ModifierDomaineLien(lien, TypeDomaine(), ADomaine);
    return;
  }
  if (const TRef<IServiceRelationCoursSubstitut> service =
          ServiceSiRecense<IServiceRelationCoursSubstitut>(FListe)) {
    uint32_t cree = 0;
    service->Creer(ANormal, ASubstitut, ADomaine, cree);
    return;
  }
  TypeRelationCoursSubstitut ligne = liens.NouvelArticle();
  ligne.NumeroCoursNormal = ANormal;
  ligne.NumeroCoursSubstitut = ASubstitut;
  ligne.Domaine = ADomaine;
  liens.Creer(ligne);
}

void TInfosTransfertCours::ModifierDomaineLien(uint32_t ALien, const TypeDomaine& AEnleve,
                                               const TypeDomaine& AAjoute) {
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(FBase);
  TypeRelationCoursSubstitut ligne = liens.Donnees(ALien);
  // Removal comes before addition, so a week in both sets ends up in the link: weeks 1 to 5, less
  // 4 to 5, plus 5 to 6, give 1 to 3 and 5 to 6.
  const TypeDomaine domaine = (ligne.Domaine - AEnleve) + AAjoute;
  if (domaine == ligne.Domaine) return;
  if (const TRef<IServiceRelationCoursSubstitut> service =
          ServiceSiRecense<IServiceRelationCoursSubstitut>(FListe)) {
    // The service receives the two changes, not the resulting weeks.
    service->ModifierDomaine(ALien, AEnleve, AAjoute);
    return;
  }
  // A link without weeks is deleted rather than kept empty.
  if (domaine.EstVide()) {
    liens.Supprimer(ALien);
    return;
  }
  ligne.Domaine = domaine;
  liens.Modifier(ALien, ligne);
}

void TInfosTransfertCours::SupprimerLien(uint32_t ALien) {
  if (const TRef<IServiceRelationCoursSubstitut> service =
          ServiceSiRecense<IServiceRelationCoursSubstitut>(FListe)) {
    service->Supprimer(ALien);
    return;
  }
  TableDeBase<TXiRelationCoursSubstitut>(FBase).Supprimer(ALien);
}

// Cancels the course once per absence that touches it, on the weeks of that absence and with its
// number as the cause. Without absence queries or without a touching absence, it returns before
// looking up the service or blocking the publisher.
void AnnulerCoursPourAbsences(TBaseXiMrv& ABase, const TListeProxiesServicesInvocables& AListe,
                              uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree) {
  auto* absences = ABase.Requetes<TRequetesAbsenceRessource>();
  if (absences == nullptr) return;
  TAssociationCardinalDomaine touchees;
  if (!absences->AbsencesSurCours(ACours, APlaceEtDuree, &touchees)) return;
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(AListe);
  // One bracket covers the whole loop, so the cancellations of all the absences are published
  // within it.
  const TBlocageApiFacade blocage(ABase);
  uint32_t absence = 0;
  TypeDomaine semaines;
  for (bool suite = touchees.PremierePaire(absence, semaines); suite;
       suite = touchees.PaireSuivante(absence, semaines)) {
    // Both outputs are declared inside the loop so that each absence starts with empty ones; their
    // contents are not used afterwards.
    TypeDomaine annule;
    std::vector<uint32_t> crees;
    direct->AnnulerCours(ACours, semaines, cacAbsence, absence,
                         {cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere}, annule,
                         crees);
  }
}

}  // namespace calvane
