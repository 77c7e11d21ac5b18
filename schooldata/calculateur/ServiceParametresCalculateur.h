/*
 * Declares the service's interface from a single macro list of operations, together with two
 * implementations of it. One writes to a parameter block supplied by its creator; the other is
 * generated wholly from the list and refuses the operations. The list is therefore the place where
 * a signature is decided, and the hand-written overrides have to follow it. A registration
 * function makes the interface known to the invocation layer.
 */
#pragma once

// The base service that changes the timetable engine's calculation options.
// Most operations hand their value to the block; the relaxation flags keep an
// active relaxation from allowing no violation, and the week-spreading choice
// sets two options from the country's defaults. A client reaches it through
// the base's list of services, locally or across the link, by the method
// numbers of its list below.

#include <array>
#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/parametres/ParametresSelonPays.h"
#include "schooldata/parametres/TransactionParametres.h"

namespace calvane {

// The optimisation criteria in their order of priority, positions 1 to 3.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;

// Each entry gives the result type, the name, then one parenthesised pair of type and name per
// parameter, which the macros passed as M take apart. A type containing a comma would be split in
// the wrong place, so such a type needs an alias, as TypeListePrioOptim is for
// std::array<TypeChoixOptim, 3>. Clients call by the method numbers of this list, so inserting or
// reordering entries can change what a number means to a client built with the earlier list; both
// ends must agree on it.
#define CALVANE_METHODES_IServiceParametresCalculateur(M)                                          \
  M(void, ModifierOptionCalcul, (TypeGenreOption, AGenre), (int32_t, AVal))                        \
  M(void, ModifierBornesMultiCalculDebutFin, (int32_t, ACritere), (int32_t, ADebut),               \
    (int32_t, AFin))                                                                               \
  M(void, ModifierBornesMultiCalculPas, (int32_t, ACritere), (int32_t, APas))                      \
  M(void, ModifierRegrouperAutourDemiPension, (bool, AValeur))                                     \
  M(void, ModifierOptionsCalculQuinzaines, (TypeOptionsCalculQuinzaines, AValeur))                 \
  M(void, ModifierInfosPoidsLimiteMatin, (int32_t, ALimite))                                       \
  M(void, ModifierInfosPoidsLimiteJournee, (int32_t, ALimite))                                     \
  M(void, ModifierInfosPoidsLimiteApMidi, (int32_t, ALimite))                                      \
  M(void, ModifierJourneesAIgnorer, (TypeJoursSemaine, AValeur))                                   \
  M(void, ModifierRepartitionServicesDP, (bool, AValeur))                                          \
  M(void, ModifierRegroupementRencontres, (TypeRegroupementRencontre, AValeur))                    \
  M(void, ModifierMaxContraintesParRessource, (uint32_t, AValeur))                                 \
  M(void, ModifierIndispANePasAppliquer, (const TypeDiagnostics&, AValeur))                        \
  M(void, ModifierEtalerCoursSurSemaine_Optim, (bool, AValeur))                                    \
  M(void, ModifierAutoriserDepassementSeuils, (bool, AValeur))                                     \
  M(void, ModifierAssouplissement_SetActif, (TypeGenreAssouplissement, AGenre), (bool, AActif))    \
  M(void, ModifierAssouplissement_SetNbViolations, (TypeGenreAssouplissement, AGenre),             \
    (int32_t, ANbViolations))                                                                      \
  M(void, ModifierAssouplissement_SetSeuil1, (TypeGenreAssouplissement, AGenre), (int32_t, AVal))  \
  M(void, ModifierAssouplissement_SetSeuils, (TypeGenreAssouplissement, AGenre), (int32_t, AVal1), \
    (int32_t, AVal2))                                                                              \
  M(void, ModifierViolationsActives, (bool, AValeur))                                              \
  M(void, ModifierPrioritesOptimisation, (TypeTypeOptim, AGenre),                                  \
    (const TypeListePrioOptim&, AListe))                                                           \
  M(void, ModifierEtalerCoursSurSemaine_Auto, (bool, APourProfs), (bool, APourClasses))            \
  M(void, ModifierIncompatibiliteMatiere2jours, (bool, AValeur))
// The identifier names this interface to the invocation layer, so it must stay unique to it and be
// the same on both sides of the link.
CALVANE_INTERFACE_INVOCABLE(IServiceParametresCalculateur, ::calvane::IInterface,
                            "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}",
                            CALVANE_METHODES_IServiceParametresCalculateur);

// The working implementation. Its overrides are written by hand: a new entry in the method list
// leaves this class abstract until the matching method is added, and override makes the compiler
// reject a signature that differs from the list.
class TServiceParametresCalculateur : public TObjetInterfacable,
                                      public virtual IServiceParametresCalculateur {
  CALVANE_CLASSE(TServiceParametresCalculateur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresCalculateur)

 public:
  // ABloc must outlive the service, which keeps only a reference to it. The two other arguments
  // have defaults, so explicit is what prevents a block from being converted silently into a
  // service. The default for APays is computed anew at each construction that omits it.
  explicit TServiceParametresCalculateur(
      IParametresCalculateurRW& ABloc, TypeParametresSelonPays APays = RemplirParametresSelonPays(),
      TTransactionParametres ATransaction = TTransactionParametres());

  void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override;
  void ModifierBornesMultiCalculDebutFin(int32_t ACritere, int32_t ADebut, int32_t AFin) override;
  void ModifierBornesMultiCalculPas(int32_t ACritere, int32_t APas) override;
  void ModifierRegrouperAutourDemiPension(bool AValeur) override;
  void ModifierOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AValeur) override;
  void ModifierInfosPoidsLimiteMatin(int32_t ALimite) override;
  void ModifierInfosPoidsLimiteJournee(int32_t ALimite) override;
  void ModifierInfosPoidsLimiteApMidi(int32_t ALimite) override;
  void ModifierJourneesAIgnorer(TypeJoursSemaine AValeur) override;
  void ModifierRepartitionServicesDP(bool AValeur) override;
  void ModifierRegroupementRencontres(TypeRegroupementRencontre AValeur) override;
  void ModifierMaxContraintesParRessource(uint32_t AValeur) override;
  void ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) override;
  void ModifierEtalerCoursSurSemaine_Optim(bool AValeur) override;
  void ModifierAutoriserDepassementSeuils(bool AValeur) override;
  // Activating may also change the violation count: a stored 0 becomes 1.
  void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) override;
  // A count of 0 also deactivates the relaxation; other counts leave the flag as it was.
  void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                               int32_t ANbViolations) override;
  // Leaves the second threshold unchanged, unlike ModifierAssouplissement_SetSeuils, which writes
  // both.
  void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int32_t AVal) override;
  void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int32_t AVal1,
                                         int32_t AVal2) override;
  void ModifierViolationsActives(bool AValeur) override;
  // AListe holds exactly three criteria, the highest priority first.
  void ModifierPrioritesOptimisation(TypeTypeOptim AGenre,
                                     const TypeListePrioOptim& AListe) override;
  // Only APourProfs influences the result. APourClasses belongs to the interface's signature, and
  // the implementation leaves it unnamed and unread.
  void ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) override;
  void ModifierIncompatibiliteMatiere2jours(bool AValeur) override;

 private:
  // Not owned. The options live in this block and the service keeps no copy of them, so what it
  // reads back, such as a relaxation's violation count, is the block's current value.
  IParametresCalculateurRW& FBloc;
  // The service's own copy, fixed at construction: a later change to the caller's country
  // parameters is not seen here.
  TypeParametresSelonPays FPays;
  // Held by value; it wraps the operations that make several writes, and also
  // ModifierIncompatibiliteMatiere2jours.
  TTransactionParametres FTransaction;
};

// Turns one entry of the method list into an override declaration. It is undefined after the
// class, so it does not leak into the files that include this header.
#define CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_CALCULATEUR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable naming it: the base of a stand-in that
// serves only some of them.
class TServiceParametresCalculateurNonApplicable : public virtual IServiceParametresCalculateur {
 public:
  // Declarations here and bodies in the source file come from the same list, so a new operation is
  // refused by default without any edit to this class. A derived class overrides just the
  // operations it serves.
  CALVANE_METHODES_IServiceParametresCalculateur(
      CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_CALCULATEUR)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_CALCULATEUR

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresCalculateur();

}  // namespace calvane
