/*
 * Takes the new values from the caller's callback, writes them row by row, and only then repairs
 * the courses that no longer fit. The base is notified before the overlap pass, which walks the
 * courses again in a fixed order of kinds and lets each checked course push out those in its way.
 * Repairs end in MettreEnEchec, which falls back on SupprimerCours, or in SupprimerCours directly,
 * whose refusal is thrown and stops the run. FRapport gathers what was unplaced or deleted, and
 * FAnalyseur is shared by the overlap checks.
 */
#include "services/conversion/AuxServiceMrv_ConversionCours.h"

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/NotificationChamboulementBase.h"
#include "services/rencontres/ServiceMrv_CoursConseilDeClasse.h"
#include "services/structure/ServiceMrv_MemoCours.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

namespace {

constexpr uint32_t kPlaceHorsSession = 65535;

TypeDateEffet Annuel() {
  TypeDateEffet date;
  date.InitAnnuel(true);
  return date;
}

TRef<IServiceCours> FacadeCours(TBaseXi& ABase) {
  const TRef<IServiceCours> cours = ServiceDeBase<IServiceCours>(&ABase);
  if (!cours) throw Exception("Service non recensé " + IServiceCours::IID.Texte());
  return cours;
}

// Courses in these two states are exempt from the end-of-week test and start no overlap search in
// ResoudreGenants.
bool EstDepose(TypeEtatCours AEtat) {
  return AEtat == EnEchec || AEtat == APoser;
}

}  // namespace

TReplaceurCours::TReplaceurCours(TBaseXiMrv& ABase)
    : FBase(ABase),
      FCours(TableDeBase<TXiCours>(ABase)),
      FAnalyseur(std::make_unique<TAnalyseurSuperposition>(
          ABase, TypeDateEffet{}, cAnalyseContraignante, cAnnulationsModeMemePlace)) {}

// Defined here because the header only forward-declares TAnalyseurSuperposition, and unique_ptr
// needs the complete type to destroy it.
TReplaceurCours::~TReplaceurCours() = default;

TypeRapportReplacement TReplaceurCours::ReplacerTousCours(
    const TypeProcReplacementCours& AQuellePlace) {
  FRapport = {};
  // The resources' change marks of the whole re-placement are written once, at the end.
  const auto modifications = ServiceDeBase<IServiceModificationRessource>(&FBase);
  bool bufferDejaEnCours = true;
  if (modifications) modifications->BufferiserModifRessource(bufferDejaEnCours);
  try {
    AppliquerNouvellesPlaces(AQuellePlace);
    // The rows were rewritten under the caches: the overlap analysis must see the new places.
    NotifierChamboulement(FBase);
    ResoudreSuperpositions();
    NotifierChamboulement(FBase);
  } catch (...) {
    // The buffer is released on the failure path too, before the exception goes on to the caller.
    if (modifications) modifications->LibererBufferModifRessource(bufferDejaEnCours);
    throw;
  }
  if (modifications) modifications->LibererBufferModifRessource(bufferDejaEnCours);
  return FRapport;
}

void TReplaceurCours::AppliquerNouvellesPlaces(const TypeProcReplacementCours& AQuellePlace) {
  const uint32_t placesParSemaine = FBase.Blocs().Grille->GetPlacesParSemaine();
  const uint32_t placesParJour = FBase.Blocs().Grille->GetPlacesParJour();
  std::vector<uint32_t> aDeposer;
  std::vector<uint32_t> aSupprimer;
  std::vector<uint32_t> conseils;
  for (const uint32_t numero : FCours.ListeNumeros()) {
    if (!FCours.ArticleExiste(numero)) continue;
    // The callback works on a copy; when it returns false, the row keeps its values and skips the
    // checks below.
    TypeCours cours = FCours.Donnees(numero);
    if (!AQuellePlace(numero, cours)) continue;
    FCours.Modifier(numero, cours);
    // Councils are not put through the fit tests: one without duration, or marked Pose at place
    // 65535, is unplaced after the loop, never deleted here.
    if (cours.StatutCours == ConseilDeClasse) {
      if (cours.Duree == 0 || (cours.Place == kPlaceHorsSession && cours.Etat == Pose))
        conseils.push_back(numero);
      continue;
    }
    const bool dansSemaine = EstDepose(cours.Etat) || cours.Place + cours.Duree <= placesParSemaine;
    // With 10 places a day, place 18 is slot 8: a duration of 2 ends at 10 and fits, 3 crosses
    // into the next day. A day of no places fits nothing, and is tested first to avoid a modulo by
    // zero.
    const bool dansJour =
        placesParJour != 0 && cours.Place % placesParJour + cours.Duree <= placesParJour;
    bool dansPere = true;
    // A son's place counts from its father's start: in a father of 4, a son at 2 may last 2 but
    // not 3. A son whose father is absent passes.
    if (cours.Parente == CoursFils && FCours.ArticleExiste(cours.NumeroCoursPere))
      dansPere = FCours.Donnees(cours.NumeroCoursPere).Duree >= cours.Place + cours.Duree;
    if (cours.Duree != 0 && dansSemaine && dansJour && dansPere) continue;
    if (cours.StatutCours == EnseignementNormal && cours.EstPlace())
      aDeposer.push_back(numero);
    else
      aSupprimer.push_back(numero);
  }
  if (!aDeposer.empty()) MettreEnEchec(aDeposer);
  if (!aSupprimer.empty()) SupprimerCours(aSupprimer);
  if (conseils.empty()) return;
  const auto conseil = ServiceDeBase<IServiceCoursConseilDeClasse>(&FBase);
  const auto facade = ServiceDeBase<IServiceCours>(&FBase);
  for (const uint32_t numero : conseils) {
    if (!FCours.ArticleExiste(numero)) continue;
    if (conseil) conseil->Depositionner(numero, true);
    if (facade) facade->ModifierRaisonEchec(numero, PasDePlace);
  }
}

// Each course is deleted with its sons, their memos first. A number already gone, for instance
// deleted with its father earlier in the list, is skipped, so callers may pass overlapping lists.
void TReplaceurCours::SupprimerCours(const std::vector<uint32_t>& ACours) {
  const auto memos = ServiceDeBase<IServiceMemoCours>(&FBase);
  const TRef<IServiceCours> facade = FacadeCours(FBase);
  for (const uint32_t numero : ACours) {
    if (!FCours.ArticleExiste(numero)) continue;
    std::vector<uint32_t> liste = FCours.NumerosCoursFils(numero);
    liste.push_back(numero);
    for (const uint32_t cours : liste)
      if (memos && FCours.ArticleExiste(cours)) memos->SupprimerDeCours(cours);
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](uint32_t ACours) { return !FCours.ArticleExiste(ACours); }),
                liste.end());
    const TypeRefusMultiple refus =
        facade->Supprimer(Annuel(), liste,
                          TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                      cSupprimerAussiSurDomaineCloture});
    // A course left in place would cross its day or overlap another: the re-placement fails.
    if (!refus.empty())
      throw EEtapeRefusee("Suppression du cours " + std::to_string(numero) +
                          " refusée : " + TexteDeRefus(RefusDeRefusMultiple(refus)));
    FRapport.Inclure(cAvecCoursSupprimes);
  }
}

// Tries the whole list at once. If unplacing or setting the reason is refused, each course is
// looked at again: those still placed are deleted, and those that did leave their place count as
// unplaced in the report.
void TReplaceurCours::MettreEnEchec(const std::vector<uint32_t>& ACours) {
  if (ACours.empty()) return;
  const TRef<IServiceCours> facade = FacadeCours(FBase);
  const TypeRefusMultiple depose =
      facade->Deposer(Annuel(), ACours, TypeDomaine::Plein(),
                      TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cAutoriserDeposeCloture});
  if (depose.empty()) {
    const TypeRefusMultiple raison = facade->ModifierRaisonEchec(ACours, PasDePlace);
    if (raison.empty()) {
      FRapport.Inclure(cAvecCoursDeposes);
      return;
    }
  }
  std::vector<uint32_t> encorePlaces;
  for (const uint32_t numero : ACours) {
    if (!FCours.ArticleExiste(numero)) continue;
    if (FCours.Donnees(numero).EstPlace())
      encorePlaces.push_back(numero);
    else
      FRapport.Inclure(cAvecCoursDeposes);
  }
  SupprimerCours(encorePlaces);
}

// The numbers are sorted into lists first, since the checks delete courses. Normal sons go before
// normal fathers because a son removed for clashing with a brother can leave its father with a
// teacher no son takes over. Councils are in no list.
void TReplaceurCours::ResoudreSuperpositions() {
  std::vector<uint32_t> historiques;
  std::vector<uint32_t> fils;
  std::vector<uint32_t> autres;
  for (const uint32_t numero : FCours.ListeNumeros()) {
    if (!FCours.ArticleExiste(numero)) continue;
    const TypeCours& cours = FCours.Donnees(numero);
    if (cours.StatutCours == EnseignementHistorique)
      historiques.push_back(numero);
    else if (cours.StatutCours == EnseignementNormal && cours.Parente == CoursFils)
      fils.push_back(numero);
    else if (cours.StatutCours != ConseilDeClasse && cours.Parente != CoursFils)
      autres.push_back(numero);
  }
  for (const auto* passe : {&historiques, &fils, &autres})
    for (const uint32_t numero : *passe)
      if (FCours.ArticleExiste(numero)) VerifierCours(numero);
}

void TReplaceurCours::VerifierCours(uint32_t ANumeroCours) {
  const TypeCours cours = FCours.Donnees(ANumeroCours);
  if (cours.Parente == CoursPere) {
    // A teacher of the father whom no son takes over: the father cannot stand as it is.
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
    const auto professeurs = [&](uint32_t ACours) {
      std::vector<uint32_t> liste;
      for (const uint32_t lien : relations.NumerosDeCours(ACours)) {
        const TypeRelationCoursRessource& relation = relations.Donnees(lien);
        if (relation.GenreRessource == Professeur) liste.push_back(relation.NumeroRessource);
      }
      return liste;
    };
    // With teachers 4 and 7 on the father and only 4 among its sons, 7 remains and the father is
    // deleted along with its sons. A father with teachers but no sons goes the same way.
    std::vector<uint32_t> restants = professeurs(ANumeroCours);
    for (const uint32_t fils : FCours.NumerosCoursFils(ANumeroCours))
      for (const uint32_t professeur : professeurs(fils)) std::erase(restants, professeur);
    if (!restants.empty())
      SupprimerCours({ANumeroCours});
    else
      ResoudreGenants(ANumeroCours);
    return;
  }
  if (cours.Parente == CoursFils) {
    // A son is compared with its brothers only, and on a clash it is the son being checked that
    // goes, not the brother.
    if (FAnalyseur->GenantsExistent(
            ANumeroCours, {cours.Place, cours.Duree, cours.Periode, cours.DomainePotentiel},
            TypeObstaclesSuperposition{rasGenantsFreres}))
      SupprimerCours({ANumeroCours});
    return;
  }
  ResoudreGenants(ANumeroCours);
}

void TReplaceurCours::ResoudreGenants(uint32_t ANumeroCours) {
  const TypeCours cours = FCours.Donnees(ANumeroCours);
  if (EstDepose(cours.Etat)) return;
  const TypeObstaclesSuperposition obstacles = FAnalyseur->ChercherGenants(
      ANumeroCours, {FCours.PlaceReelle(cours), cours.Duree, cours.Periode, cours.DomaineCours},
      TypeObstaclesSuperposition{});
  if (!obstacles.Contient(rasGenantsCollectifs) && !obstacles.Contient(rasGenantsSimples)) return;
  TypeEnsembleCardinal normaux;
  TypeEnsembleCardinal substituts;
  TypeEnsembleCardinal historiques;
  TypeEnsembleCardinal freres;
  // Gives the detail of the search just made, so no other search may run on FAnalyseur in between.
  FAnalyseur->GetDetailGenantsSimples(normaux, substituts, historiques, freres);
  // What gives way depends on the checked course: normal teaching unplaces other normal courses
  // and deletes historical ones, historical teaching deletes only historical ones, and other kinds
  // delete only substitutes. The checked course itself keeps its place.
  if (cours.StatutCours == EnseignementNormal) {
    MettreEnEchec(normaux.Items());
    SupprimerCours(historiques.Items());
  } else if (cours.StatutCours == EnseignementHistorique) {
    SupprimerCours(historiques.Items());
  } else {
    SupprimerCours(substituts.Items());
  }
}

}  // namespace calvane
