/*
 * Rates the places one meeting can take by running it through constraints grouped by level.
 * CreerJeuDeContraintesRencontres registers the constraints; AppliquerContraintesRencontreNumero
 * then loads the meeting and its session into the object, prepares the context and applies the
 * levels: initialisation, course, the teacher with his other meetings, then each guardian with
 * his. The members and the context are shared state that changes from step to step, so the
 * resource and its cousins must be set before the level that uses them. The table of places is
 * validated once, after the last level.
 */
#include "timetable/rencontres/MrvContrainteRencontre.h"

#include <algorithm>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/rencontres/MrvDefContraintesRencontres.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// Pops the meeting from the tracer and forgets the failure test however the
// application ends.
class TFinApplication {
 public:
  // AMode is a reference to the caller's pointer, so the destructor clears that very pointer and
  // not a copy.
  TFinApplication(const TypeTestSolutionEchec*& AMode, bool ADepiler)
      : FMode(AMode), FDepiler(ADepiler) {}
  ~TFinApplication() {
    // ADepiler records whether the push took place, so pushes and pops stay paired even if the
    // trace switch changes in between.
    if (FDepiler)
      if (TTracesCalculateur* traces = TTracesCalculateur::Instance())
        traces->PopCoursEnTest(Trace(tcEvaluationContraintes));
    // The test belongs to the caller of the application, and the pointer must not outlive it.
    FMode = nullptr;
  }
  TFinApplication(const TFinApplication&) = delete;
  TFinApplication& operator=(const TFinApplication&) = delete;

 private:
  const TypeTestSolutionEchec*& FMode;
  bool FDepiler;
};

}  // namespace

// The object keeps a reference to the base, which must therefore outlive it.
TJeuDeContraintesRencontres::TJeuDeContraintesRencontres(
    TBaseXiMrv& ABase, std::unique_ptr<TContexteContraintes> AContexte)
    : TJeuDeContraintes(&ABase, std::move(AContexte), TypeDiagnostics()), FBase(ABase) {}

// Added in 64 bits so that a large duration cannot wrap round. A session starting at 1400 for 90
// minutes gives 1490, brought back to 1440.
uint32_t TJeuDeContraintesRencontres::FinSession() const {
  const uint64_t fin = uint64_t{FSession.DebutSession} + FSession.Duree;
  return static_cast<uint32_t>(std::min<uint64_t>(fin, kGrilleRencontres.PlacesParJour));
}

// Keeps a copy of the row, so a later change in the table is not seen until the cousin is set
// again.
void TJeuDeContraintesRencontres::SetCousin(uint32_t ANumero) {
  FNumeroCousin = ANumero;
  FCousin = TableDeBase<TXiRencontre>(FBase).Donnees(ANumero);
}

// ACousins is emptied before ARencontres is read, so the two must not be the same vector. It
// relies on FRencontre and FNumeroRencontre, which an application sets at its start.
void TJeuDeContraintesRencontres::GarderPlacees(const std::vector<uint32_t>& ARencontres,
                                                std::vector<uint32_t>& ACousins) {
  const auto& rencontres = TableDeBase<TXiRencontre>(FBase);
  ACousins.clear();
  for (uint32_t numero : ARencontres) {
    // Otherwise an already placed meeting would be its own cousin and clash with itself.
    if (numero == FNumeroRencontre) continue;
    const TypeRencontre& rencontre = rencontres.Donnees(numero);
    if (rencontre.NumeroSessionRencontre == FRencontre.NumeroSessionRencontre &&
        EstEtatPlace(rencontre.Etat))
      ACousins.push_back(numero);
  }
}

void TJeuDeContraintesRencontres::CousinsDeProfesseur(uint32_t AProfesseur,
                                                      std::vector<uint32_t>& ACousins) {
  GarderPlacees(TableDeBase<TXiRencontre>(FBase).RencontresDeProfesseurDansSession(
                    AProfesseur, FRencontre.NumeroSessionRencontre),
                ACousins);
}

void TJeuDeContraintesRencontres::CousinsDeResponsable(uint32_t AResponsable,
                                                       std::vector<uint32_t>& ACousins) {
  GarderPlacees(
      TableDeBase<TXiRelationRencontreResponsable>(FBase).RencontresDeResponsableDansSession(
          AResponsable, FRencontre.NumeroSessionRencontre),
      ACousins);
}

void TJeuDeContraintesRencontres::AppliquerContraintesRencontreNumero(
    uint32_t ARencontre, const TypeTestSolutionEchec& AModeSolutionEchec,
    TDiagnostics* ADiagnostics, const TypeDiagnostics& ADiagnosticsInactifs,
    TValeursPlaces& AValeursPlaces) {
  // Both rows go into locals, so a failed read leaves the members as they were.
  TypeRencontre rencontre;
  TableDeBase<TXiRencontre>(FBase).LireArticle(ARencontre, rencontre);
  TypeSessionRencontre session;
  TableDeBase<TXiSessionRencontre>(FBase).LireArticle(rencontre.NumeroSessionRencontre, session);
  // The shift applies to this copy only, not to the table. The sum is signed to allow an earlier
  // start: 30 shifted by -45 gives -15, held at 0, and 1400 shifted by 60 is held at 1440.
  session.DebutSession = static_cast<uint32_t>(std::clamp<int64_t>(
      int64_t{session.DebutSession} + FDecalageSession, 0, kGrilleRencontres.PlacesParJour));
  FRencontre = rencontre;
  FSession = std::move(session);
  FNumeroRencontre = ARencontre;
  FNumeroCousin = 0;

  TTracesCalculateur* traces = TTracesCalculateur::Instance();
  const bool avecTraces = traces && *kInterrupteurTracesCalculateur;
  if (avecTraces) traces->PushCoursEnTest(Trace(tcEvaluationContraintes), ARencontre);
  // An empty function becomes a null pointer, so testing the pointer is enough to know whether a
  // failure test was given.
  FModeSolutionEchec = AModeSolutionEchec ? &AModeSolutionEchec : nullptr;
  // Declared after the push and before the constraints run, so the clean-up happens even when one
  // of them throws.
  const TFinApplication fin(FModeSolutionEchec, avecTraces);

  TContexteContraintes& contexte = Contexte();
  // Rebuilt from nothing each time, so that no option of the previous application lingers.
  contexte.OptionsEvaluation = TypeOptionsEvaluation{oeAvecMeilleurePlace};
  if (ADiagnostics) contexte.OptionsEvaluation.Inclure(oeAvecDiagnostic);
  if (FModeSolutionEchec) contexte.OptionsEvaluation.Inclure(oeAvecSolutionEchec);
  // The meeting takes the part of the course in the shared context, with the place that stands for
  // none as its place.
  contexte.CoursAEvaluer = {ARencontre, FRencontre.Duree, FRencontre.NonUrgence,
                            kPlaceRencontreAucune};
  // Number 0 while the first two levels run, so the last guardian of an earlier application is not
  // left here.
  contexte.RessourceAEvaluer = {Salle, 0};
  contexte.SetDiagnosticsInactifs(ADiagnosticsInactifs);

  const TypeDomaine domaine = DomaineRencontres();
  AValeursPlaces.Initialiser(&contexte, ADiagnostics, nullptr, domaine, false);
  if (TraceActive(tcEvaluationContraintes)) {
    Tracer("APPLICATION CONTRAINTES rencontre " + std::to_string(ARencontre));
    Tracer("   Contraintes d'initialisation et de cours");
  }
  AppliquerNiveau(ncContrainteDInitialisation, AValeursPlaces, domaine);
  AppliquerNiveau(ncContrainteDeCours, AValeursPlaces, domaine);

  // FCousins is one working list, refilled for the teacher and then for each guardian; its content
  // holds only until the next refill.
  CousinsDeProfesseur(FRencontre.NumeroProfesseur, FCousins);
  contexte.RessourceAEvaluer = {Professeur, FRencontre.NumeroProfesseur};
  AppliquerContraintesRessource(AValeursPlaces, domaine, FCousins);

  FResponsables =
      TableDeBase<TXiRelationRencontreResponsable>(FBase).ResponsablesDeRencontre(ARencontre);
  for (uint32_t responsable : FResponsables) {
    CousinsDeResponsable(responsable, FCousins);
    if (TraceActive(tcEvaluationContraintes))
      Tracer("   Contraintes pour responsable " +
             TableDeBase<TXiResponsable>(FBase).Donnees(responsable).Nom + " (" +
             std::to_string(responsable) + ")");
    // A guardian is passed under the kind Groupe, so in this set a number of that kind is a
    // guardian's and must not be looked up among the groups.
    contexte.RessourceAEvaluer = {Groupe, responsable};
    AppliquerNiveau(ncContrainteDeRessource, AValeursPlaces, domaine);
    AppliquerNiveauSurCousins(ncContrainteDeCousin, AValeursPlaces, FCousins, domaine);
  }
  if (TraceActive(tcEvaluationContraintes))
    Tracer("FIN APPLICATION CONTRAINTES rencontre " + std::to_string(ARencontre));
  // Comes last, once every level has had its say on the places.
  AValeursPlaces.ValiderSurContexte();
}

// Three constraints on the meeting, one on each resource, three on each cousin. None is registered
// here for the initialisation level, though the application runs it. A new constraint belongs in
// the list of the level that supplies what it reads: a cousin constraint needs a cousin.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(TBaseXiMrv& ABase) {
  auto jeu = std::make_unique<TJeuDeContraintesRencontres>(
      ABase, std::make_unique<TContexteContraintes>(kGrilleRencontres));
  // Filled one by one because a vector of unique_ptr cannot be built from an initializer list,
  // which copies; the whole list is then moved into the set.
  std::vector<std::unique_ptr<TContrainte>> deCours;
  deCours.push_back(std::make_unique<TContrainteHorsGrille>(&ABase));
  deCours.push_back(std::make_unique<TContrainteChevauchementHeures>(&ABase));
  deCours.push_back(std::make_unique<TContrainteIndisponibilitesSessionRencontre>(&ABase));
  jeu->AjouterContraintes(ncContrainteDeCours, std::move(deCours));
  std::vector<std::unique_ptr<TContrainte>> deRessource;
  deRessource.push_back(std::make_unique<TContrainteIndisponibilitesRessourceRencontre>(&ABase));
  jeu->AjouterContraintes(ncContrainteDeRessource, std::move(deRessource));
  std::vector<std::unique_ptr<TContrainte>> deCousin;
  deCousin.push_back(std::make_unique<TContrainteNonSimultaneiteRessourceRencontre>(&ABase));
  deCousin.push_back(std::make_unique<TContrainteSuccessionRencontre>(&ABase));
  deCousin.push_back(std::make_unique<TContrainteQualiteRessourceRencontre>(&ABase));
  jeu->AjouterContraintes(ncContrainteDeCousin, std::move(deCousin));
  return jeu;
}

}  // namespace calvane
