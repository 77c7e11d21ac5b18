/*
 * Writes a base's three frequency week sets and brings the courses into line with them.
 * MajDomainesFrequencesApresModifSemainesFeriees turns a change of the fully closed weeks into new
 * sets and hands them to AffecterDomainesFrequences, which does the writing. Both work in a
 * transaction and report through ACoursDepositionnes whether courses lost their place. The old
 * sets and the count of placed courses are read before the first write, since later steps compare
 * against them.
 */
#include "services/annee/ImplServiceMrv_GestionFrequences.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/NotificationChamboulementBase.h"
#include "services/annee/UtilitaireMrv_AnneeScolaire.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The courses that hold a place, to tell whether a change took some off the grid.
int32_t NombreCoursPlaces(TBaseXi& ABase) {
  auto* cours = TableDeBaseSiPresente<TXiCours>(ABase);
  if (!cours) return 0;
  int32_t nombre = 0;
  for (const uint32_t numero : cours->ListeNumeros())
    if (cours->ArticleExiste(numero) && cours->Donnees(numero).EstPlace()) ++nombre;
  return nombre;
}

}  // namespace

void TServiceGestionFrequences::DeclarerProxies() {
  RecenserInterface<IServiceGestionFrequences>(false, 10);
}

void TServiceGestionFrequences::AffecterDomainesFrequences(
    const TypeDomainesFrequences& ADomaineFrequences, bool ASupprimerCoursAdomaineCoursVide,
    bool& ACoursDepositionnes) {
  ACoursDepositionnes = false;
  EnTransaction([&]() -> TRef<IResultat> {
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    const TypeDomainesFrequences anciennes = annee.GetDomainesFrequences();
    const int32_t placesAvant = NombreCoursPlaces(Base());
    const TRef<IServiceParametresAnnee> serviceAnnee =
        ServiceListeCliente<IServiceParametresAnnee>(Base());
    TypeDomaine ajoutees;
    for (const TypeFrequencePlace frequence : {H, QZ1, QZ2}) {
      if (anciennes[frequence] == ADomaineFrequences[frequence]) continue;
      serviceAnnee->ModifierDomainesFrequences(frequence, ADomaineFrequences[frequence], true);
      // Only the weeks gained are kept, for the substitutes to make room in. A set going from
      // weeks 1-10 to weeks 3-12 adds 11 and 12; the lost weeks 1 and 2 play no part.
      ajoutees.AjouterDomaine(ADomaineFrequences[frequence] - anciennes[frequence]);
    }
    NotifierChamboulement(Base());
    // A net drop in placed courses sets the flag, as with 40 before and 38 after; the course check
    // below can still set it when the count has not moved.
    ACoursDepositionnes = NombreCoursPlaces(Base()) < placesAvant;
    if (VerifierCoursSurChangementFrequences(Base(), anciennes, ADomaineFrequences,
                                             ASupprimerCoursAdomaineCoursVide) > 0)
      ACoursDepositionnes = true;
    if (!ajoutees.EstVide())
      if (const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&Base()))
        substitut->FairePlaceTousSubstituts(ajoutees);
    return {};
  });
}

void TServiceGestionFrequences::MajDomainesFrequencesApresModifSemainesFeriees(
    const TypeDomaine& AOldSemainesCompletesFeriees,
    const TypeDomaine& ANewSemainesCompletesFeriees, bool AAvecRepercussionAlternanceFrequences,
    bool ASupprimerCoursAdomaineCoursVide, bool& ACoursDepositionnes) {
  ACoursDepositionnes = false;
  EnTransaction([&]() -> TRef<IResultat> {
    // A working copy: the stored sets must stay as they were until AffecterDomainesFrequences,
    // which compares against them to tell what changed.
    TypeDomainesFrequences frequences =
        ParametresDeBase<TParametresAnnee>(Base()).GetDomainesFrequences();
    const TypeDomaine fermees = ANewSemainesCompletesFeriees - AOldSemainesCompletesFeriees;
    const TypeDomaine rouvertes = AOldSemainesCompletesFeriees - ANewSemainesCompletesFeriees;
    for (TypeDomaine& domaine : frequences) domaine.EnleverDomaine(fermees);
    // A reopened week takes the fortnight opposite to the previous teaching week's.
    AjouterSemainesAuxFrequences(frequences, rouvertes);
    if (AAvecRepercussionAlternanceFrequences) {
      // Each changed week re-alternates everything from itself to week 52, in ascending order, so
      // a later week works on what the earlier ones settled.
      for (int32_t semaine = 1; semaine <= 52; ++semaine)
        if (fermees.Contient(semaine) || rouvertes.Contient(semaine))
          RealternerFrequences(frequences, semaine, 52, ANewSemainesCompletesFeriees);
    } else {
      for (int32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!rouvertes.Contient(semaine)) continue;
        // The span ends before the next week that was open under the old closures. With 10, 11 and
        // 12 closed before and only 10 reopened, suivante reaches 13 and the span is 10 to 12.
        int32_t suivante = semaine + 1;
        while (suivante <= 52 && AOldSemainesCompletesFeriees.Contient(suivante)) ++suivante;
        RealternerFrequences(frequences, semaine, suivante - 1, ANewSemainesCompletesFeriees);
      }
    }
    AffecterDomainesFrequences(frequences, ASupprimerCoursAdomaineCoursVide, ACoursDepositionnes);
    return {};
  });
}

}  // namespace calvane
