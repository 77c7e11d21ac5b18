/*
 * Declares the remote interface of the year change together with the single option record that
 * both of its methods take by const reference. A caller starts from the defaults, sets the options
 * and passes the record either to the full change or to the purge. The full change hands back the
 * pupils in error through an output parameter, while the purge has no output and takes a
 * table-operation option instead. The Boost.Describe lists sit beside the types and have to be
 * kept in step with them.
 */
#pragma once

// The change of a school base to the next school year, from one record of options, and the
// purge of the past year's data alone. The record travels as a parameter of remote
// invocations; the slot numbers travel on the wire.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The underlying type is fixed at one byte and the values run 0, 1, 2 in this order. Inserting a
// value before another renumbers those after it.
enum TypeEnumereDisponibilites : uint8_t { dis_Conserver, dis_Reinitialiser, dis_Supprimer };
// Boost.Describe reports only the enumerators named here, so a new one has to be added to this
// list as well as to the enum.
BOOST_DESCRIBE_ENUM(TypeEnumereDisponibilites, dis_Conserver, dis_Reinitialiser, dis_Supprimer)

struct TypeChangementAnneeScolaire {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool ForcerDateFin = false;
  bool ConserverLesCours = false;
  bool ConserverUniquementCoursSimples = false;
  bool DepositionnerLesCours = false;
  bool EnleverLesSalles = false;
  bool DepersonnaliserCoursComplexes = false;
  bool ConserverLesConseils = false;
  bool DepositionnerLesConseils = false;
  bool ConserverLesPeriodes = false;
  bool ConserverContraintesMatieres = false;
  bool ConserverLesSalles = false;
  bool ConserverLesContraintesDesProfesseurs = false;
  bool ConserverLesContraintesDesClasses = false;
  bool ConserverLesEleves = false;
  bool TransfererInfosScolariteEleves = false;
  bool SupprimerOptionsEleves = false;
  bool IgnorerElevesSortisDEtablissement = false;
  bool SupprimerResponsablesIsoles = false;
  uint32_t NombreDeCalendriersActifs = 0;
  // These two start at dis_Conserver whereas the boolean Conserver options start at false, so a
  // record left at its defaults does not mean one uniform keep or drop.
  TypeEnumereDisponibilites IndisponibilitesProfesseurs = dis_Conserver;
  TypeEnumereDisponibilites IndisponibilitesClasses = dis_Conserver;
  TypeDomaine DomaineReferenceCalendrier1;
  TypeDomaine DomaineReferenceCalendrier2;
  bool ConserverLettresEnvoyes = false;
  bool ConserverSMSEnvoyes = false;
  TDateTime DateLimiteSuppressionLettresEnvoyes = 0;
  bool AForcerSuppressionInformationsBase = false;
  bool PourNouvelleBase = false;
  bool ArchiverMoyennes = false;
  bool SuppressionProfsPrincipaux = false;
  bool SupprimerService = false;
  bool SupprimerSousService = false;
  bool SupprimerCoursDeDomaineVide = false;
  bool SupprimerGroupes = false;
};
// Code that walks the record through Boost.Describe sees only the members listed here; the empty
// parentheses say that there is no base class. A field added to the struct but not to this list
// still compiles, yet such code skips it.
BOOST_DESCRIBE_STRUCT(
    TypeChangementAnneeScolaire, (),
    (DateDebut, DateFin, ForcerDateFin, ConserverLesCours, ConserverUniquementCoursSimples,
     DepositionnerLesCours, EnleverLesSalles, DepersonnaliserCoursComplexes, ConserverLesConseils,
     DepositionnerLesConseils, ConserverLesPeriodes, ConserverContraintesMatieres,
     ConserverLesSalles, ConserverLesContraintesDesProfesseurs, ConserverLesContraintesDesClasses,
     ConserverLesEleves, TransfererInfosScolariteEleves, SupprimerOptionsEleves,
     IgnorerElevesSortisDEtablissement, SupprimerResponsablesIsoles, NombreDeCalendriersActifs,
     IndisponibilitesProfesseurs, IndisponibilitesClasses, DomaineReferenceCalendrier1,
     DomaineReferenceCalendrier2, ConserverLettresEnvoyes, ConserverSMSEnvoyes,
     DateLimiteSuppressionLettresEnvoyes, AForcerSuppressionInformationsBase, PourNouvelleBase,
     ArchiverMoyennes, SuppressionProfsPrincipaux, SupprimerService, SupprimerSousService,
     SupprimerCoursDeDomaineVide, SupprimerGroupes))

#define CALVANE_METHODES_IServiceGestionChangementAnneeScolaire(M)                    \
  M(void, MettreAJourLaBaseSurChangementAnneeScolaire,                                \
    (const TypeChangementAnneeScolaire&, AParametres),                                \
    (TSortie<TypePartiesAvecDatesDEleveDynArray>, AElevesEnErreur))                   \
  M(void, PurgerLesDonneesCALVANE, (const TypeChangementAnneeScolaire&, AParametres), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionChangementAnneeScolaire, ::calvane::IInterface,
                            "{4F2C30CA-1748-4782-A8CA-EED8A6FF8B2F}",
                            CALVANE_METHODES_IServiceGestionChangementAnneeScolaire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceGestionChangementAnneeScolaire();

}  // namespace calvane
