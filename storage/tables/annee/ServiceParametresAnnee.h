#pragma once

// The service that alone writes the school year's parameters: its dates, weeks, frequency
// sets and colours, grading dates and label; and that moves the whole year, carrying every
// dated row of the base along. Its method list is the one the data server serves: the slot
// numbers travel on the wire.

#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

BOOST_DESCRIBE_ENUM(TypePeriodeNotationOfficielle, PremierTrimestre, SecondTrimestre,
                    TroisiemeTrimestre, PremierSemestre, SecondSemestre, PeriodeContinue)

#define CALVANE_METHODES_IServiceParametresAnnee(M)                                               \
  M(void, ModifierPremiereEtDerniereDate, (TDateTime, AValeurPremiere),                           \
    (TDateTime, AValeurDerniere))                                                                 \
  M(void, ModifierNombreSemaines, (uint32_t, AValeur))                                            \
  M(void, ModifierDomainesFrequences, (TypeFrequencePlace, AFreqPlace),                           \
    (const TypeDomaine&, AValeur), (bool, AvecActualisationDomainesCours))                        \
  M(void, ModifierCouleursFrequences, (TypeFrequencePlace, AFreqPlace), (int32_t, AValeur),       \
    (bool, AMAJPeriodesHebdo), (TypeOptionOperationTableau, AOptionMAJPeriodesHebdo))             \
  M(void, ModifierFrequencesActives, (bool, AValeur))                                             \
  M(void, ModifierDateFinPeriodeNotationOfficielle,                                               \
    (TypePeriodeNotationOfficielle, APeriodeNotationOfficielle), (TDateTime, ADate))              \
  M(void, ModifierDateNotationDebut, (TDateTime, ADateNotationDebut))                             \
  M(void, ModifierDateNotationFin, (TDateTime, ADateNotationFin))                                 \
  M(void, ModifierAnneeScolaire, (const std::string&, AAnneeScolaire))                            \
  M(void, AffecterPremiereDateEtDerniere, (TDateTime, APremiereDate), (TDateTime, ADerniereDate), \
    (bool, AForcerAnneeScolaire), (bool, APourConstructionBaseExemple),                           \
    (bool, ASupprimerCoursDeDomaineVide), (bool, ASansNotificationInformation),                   \
    (TSortie<TypePartiesAvecDatesDEleveDynArray>, AElevesEnErreur))                               \
  M(TRef<IResultat>, AffecterPremiereDate, (TDateTime, APremiereDate),                            \
    (bool, AffecterDerniereDate), (bool, AForcerAnneeScolaire),                                   \
    (bool, APourConstructionBaseExemple), (bool, ASupprimerCoursDeDomaineVide),                   \
    (bool, ASansNotificationInformation),                                                         \
    (TSortie<TypePartiesAvecDatesDEleveDynArray>, AElevesEnErreur))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresAnnee, ::calvane::IInterface,
                            "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}",
                            CALVANE_METHODES_IServiceParametresAnnee);

#define CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_ANNEE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceParametresAnneeNonApplicable : public virtual IServiceParametresAnnee {
 public:
  CALVANE_METHODES_IServiceParametresAnnee(CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_ANNEE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_ANNEE

// Registers the interface's description; called at start-up.
void EnregistrerServiceParametresAnnee();

}  // namespace calvane
