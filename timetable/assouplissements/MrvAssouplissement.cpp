/*
 * Decides whether a measured violation of a soft constraint fits the stated, the relaxed or the
 * user-forced threshold. DeltaSeuilNormal turns a quantity into excess places; DansSeuilPlus
 * lowers a copy of that delta through AjusterDeltaPourSeuilPlus when the relaxation is active, and
 * DansSeuilForce compares it with the weekly allowances. Settings are read from the base's
 * calculator parameters by kind, except in the pseudo relaxation, which holds its own. The set
 * finds the relaxation that applies to a violation.
 */
#include "timetable/assouplissements/MrvAssouplissement.h"

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

namespace {

// The diagnostics whose allowance is one count of extra places.
bool EstDiagnosticDePlaces(uint8_t ADiagnostic) {
  // Codes between these ranges, such as 12 to 14 or 20, are left to the other branches of Couvre.
  return (ADiagnostic >= 4 && ADiagnostic <= 11) || (ADiagnostic >= 15 && ADiagnostic <= 19) ||
         (ADiagnostic >= 21 && ADiagnostic <= 28) || (ADiagnostic >= 33 && ADiagnostic <= 36);
}

// Whether the forced allowance of a week covers the normal delta.
bool Couvre(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& AForce,
            const TypeDeltaSeuilViolation& ANormal) {
  // These two diagnostics carry two counts, and each must fit by itself: room left in one does not
  // make up for the other.
  if (ADiagnostic == DiagPlageHoraireGarantie || ADiagnostic == DiagJoursEcourtesGarantis)
    return AForce.FPlacesSupp >= ANormal.FPlacesSupp && AForce.FPlacesSupp2 >= ANormal.FPlacesSupp2;
  if (ADiagnostic == DiagDemiJourneeTravaillee)
    return AForce.FPlacesSupp >= ANormal.FPlacesSupp &&
           AForce.FPlacesSupp2 >= ANormal.FPlacesSupp2 &&
           AForce.FPlacesSupp3 >= ANormal.FPlacesSupp3 &&
           AForce.FPlacesSupp4 >= ANormal.FPlacesSupp4;
  if (EstDiagnosticDePlaces(ADiagnostic)) return AForce.FPlacesSupp >= ANormal.FPlacesSupp;
  // A diagnostic with no count to compare is covered by being forced at all, whatever the normal
  // delta.
  return true;
}

}  // namespace

TAssouplissement::TAssouplissement(TBaseXiMrv& ABase, const TypeDomaine& ADomaine,
                                   const TypeGenresRessource& AGenresRessource,
                                   TypeDiagnostic ADiagnostic, TypeGenreAssouplissement AGenre)
    : TPersistable(&ABase),
      FBase(ABase),
      FGenre(AGenre),
      FDiagnostic(ADiagnostic),
      FGenresRessource(AGenresRessource),
      FDomaine(ADomaine) {}

int32_t TAssouplissement::GetNbViolationsAutoriseesParRessource() const {
  // Without calculator parameters the relaxation allows no violation, just as GetActif then
  // answers false.
  const TParametresCalculateur* calculateur = FBase.Blocs().Calculateur;
  return calculateur ? calculateur->GetAssouplissementNbViolations(FGenre) : 0;
}

bool TAssouplissement::GetActif() const {
  const TParametresCalculateur* calculateur = FBase.Blocs().Calculateur;
  return calculateur && calculateur->GetAssouplissementActif(FGenre);
}

void TAssouplissement::SetActif(bool AValeur) {
  if (const auto service = ServiceDeBase<IServiceParametresCalculateur>(&FBase))
    service->ModifierAssouplissement_SetActif(FGenre, AValeur);
  else if (TParametresCalculateur* calculateur = FBase.Blocs().Calculateur)
    calculateur->SetAssouplissementActif(FGenre, AValeur);
  // Comes after the switch is stored. The 0 asks for thresholds to be filled only where none is
  // set, so a value chosen earlier survives switching off and on again.
  if (AValeur) InitialiserSeuilsActifs(0);
}

void TAssouplissement::SetNbViolations(int32_t AValeur) {
  if (const auto service = ServiceDeBase<IServiceParametresCalculateur>(&FBase))
    service->ModifierAssouplissement_SetNbViolations(FGenre, AValeur);
  else if (TParametresCalculateur* calculateur = FBase.Blocs().Calculateur)
    calculateur->SetAssouplissementNbViolations(FGenre, AValeur);
}

void TAssouplissement::DeltaSeuilNormal(const TypeIdentiteViolation& /*AIdentite*/,
                                        const TypeQuantiteViolation& AQuantite,
                                        TypeDeltaSeuilViolation& AResultat) const {
  // The stated limit is taken as 0 here, so the whole quantity is excess; subclasses with a real
  // limit subtract it.
  AResultat.FPlacesSupp = AQuantite.Places();
  AResultat.FRespecte = AResultat.FPlacesSupp <= 0;
}

void TAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const {
  ADelta.FRespecte = true;
}

bool TAssouplissement::DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaNormal) const {
  // Adjusted on a copy, so the caller can still use the normal delta for the forced test. When the
  // relaxation is off, FRespecte is returned as DeltaSeuilNormal left it, so that must have run
  // first.
  TypeDeltaSeuilViolation delta = ADeltaNormal;
  if (GetActif()) AjusterDeltaPourSeuilPlus(delta);
  return delta.FRespecte;
}

bool TAssouplissement::DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaNormal,
                                      const TypeDomaine& ADomaine,
                                      const TypeViolationForcee& AForce) const {
  // A week counts only if it is asked for, forced and covered by the relaxation. When no week
  // passes all three, the answer is true.
  const TypeDomaine semaines = ADomaine * AForce.FDomaineForce * FDomaine;
  // Weeks are numbered from 1 and FDeltaHebdo from 0, hence the minus 1.
  for (int32_t semaine = 1; semaine <= static_cast<int32_t>(kNombreSemainesViolation); ++semaine)
    if (semaines.Contient(semaine) &&
        Couvre(FDiagnostic, AForce.FDeltaHebdo[static_cast<size_t>(semaine - 1)], ADeltaNormal))
      return false;
  return true;
}

bool TAssouplissement::CalculerReincrement(int32_t ASemaine, uint32_t APlace, int32_t& AIncrement,
                                           const TViolable& AViolable,
                                           const TypeViolationForcee& AContenuForce,
                                           bool AForce) const {
  if (!AForce) return false;
  const TValeursIntermediaires* responsable = AViolable.ValeursIntermediairesResponsable;
  const int32_t depassement = responsable ? responsable->ValeurDepassement(ASemaine, APlace) : 0;
  // The range test also protects the FDeltaHebdo index below. On refusal AIncrement is left
  // untouched.
  if (ASemaine < 1 || ASemaine > static_cast<int32_t>(kNombreSemainesViolation) ||
      !AContenuForce.FDomaineForce.Contient(ASemaine))
    return false;
  return CalculerReincrementForce(
      depassement, AContenuForce.FDeltaHebdo[static_cast<size_t>(ASemaine - 1)], AIncrement);
}

bool TAssouplissement::CalculerReincrementForce(int32_t ADepassement,
                                                const TypeDeltaSeuilViolation& ADeltaMax,
                                                int32_t& AIncrement) const {
  if (ADeltaMax.FPlacesSupp < ADepassement) return false;
  // With 3 extra places allowed and an overshoot of 1, the increment is 3 - 1 + 1 = 3. When the
  // two are equal it is 1, the smallest answer this gives.
  AIncrement = ADeltaMax.FPlacesSupp - ADepassement + 1;
  return true;
}

void TAssouplissement::ReviserDomaine(const TypeDomaine& ANouveau,
                                      const TypeDomaine& AAncien) const {
  // Tracing is all this method does, so nothing is lost by leaving early when the trace is off.
  if (!TraceActive(tcPoserViolation2)) return;
  const TypeDomaine nouveau = ANouveau * FDomaine;
  const TypeDomaine ancien = AAncien * FDomaine;
  // Only a change between no week and some week is traced. Weeks that move while others remain
  // violated give no line.
  if (!nouveau.EstVide() && ancien.EstVide())
    Tracer("   +1 violation constatée");
  else if (nouveau.EstVide() && !ancien.EstVide())
    Tracer("   -1 violation constatée");
}

// The overrides work on this object's own fields, so aspMaxHoraireProf selects no calculator
// parameter, though Genre() still returns it.
TPseudoAssouplissement::TPseudoAssouplissement(TBaseXiMrv& ABase, const TypeDomaine& ADomaine,
                                               const TypeGenresRessource& AGenresRessource,
                                               TypeDiagnostic ADiagnostic)
    : TAssouplissement(ABase, ADomaine, AGenresRessource, ADiagnostic, aspMaxHoraireProf) {}

void TPseudoAssouplissement::SetActif(bool AValeur) {
  FActif = AValeur;
  if (AValeur && FNbViolations == 0) FNbViolations = 1;
}

void TPseudoAssouplissement::SetNbViolations(int32_t AValeur) {
  FNbViolations = static_cast<uint8_t>(AValeur);
  // Setting a count above 0 later does not switch it on again; SetActif must be called for that.
  if (AValeur == 0) FActif = false;
}

void TPseudoAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const {
  // Nothing is subtracted, so the relaxed threshold equals the stated one, where the base class
  // would accept any delta.
  ADelta.FRespecte = ADelta.FPlacesSupp <= 0;
}

TAssouplissement* TJeuDAssouplissements::Element(TypeDiagnostic ADiagnostic,
                                                 TypeGenreRessource AGenre,
                                                 const TypeDomaine& ADomaine) const {
  // The list order decides between overlapping entries. The pointer returned stays owned by the
  // set and dies with it.
  for (const auto& assouplissement : FTab)
    if (assouplissement->Diagnostic() == ADiagnostic &&
        assouplissement->GenresRessource().Contient(AGenre) &&
        !(assouplissement->Domaine() * ADomaine).EstVide())
      return assouplissement.get();
  return nullptr;
}

TAssouplissement* TJeuDAssouplissements::Element(const TypeViolation& AViolation) const {
  return Element(static_cast<TypeDiagnostic>(AViolation.FIdentite.FDiagnostic),
                 AViolation.FIdentite.FGenreRessource, AViolation.FDomaineViole);
}

}  // namespace calvane
