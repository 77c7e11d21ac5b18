/*
 * Defines records, invocable interfaces and two implementations for testing calls through the
 * invocation layer. Each interface's methods are listed once in a macro taking M, and that list
 * feeds both the declaration here and the implementation macro in the source file. TServiceEssai
 * holds the behaviour, while TServiceEssaiInvocable forwards each call to an instance of it, so
 * both answer alike. A change to a method list must be carried into both classes.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <span>
#include <string>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// Travels by value in both directions: Deplacer takes one and returns another.
struct TypePointEssai {
  int32_t X = 0;
  int32_t Y = 0;
};
// Boost.Describe sees only the fields named here, so a new field must be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(TypePointEssai, (), (X, Y))

struct TypeFicheEssai {
  // The string makes this record non-trivially copyable, unlike the two records made of integers:
  // it cannot be moved about as raw bytes.
  std::string Nom;
  bool Actif = false;
};
BOOST_DESCRIBE_STRUCT(TypeFicheEssai, (), (Nom, Actif))

struct TypeGrandEssai {
  // Four 32-bit integers, passed by const reference to Decrire, which reads A and D.
  int32_t A = 0, B = 0, C = 0, D = 0;
};
BOOST_DESCRIBE_STRUCT(TypeGrandEssai, (), (A, B, C, D))

// An invocable interface of the tests, with one method per way of passing values.
#define CALVANE_METHODES_IServiceEssai(M)                                                          \
  M(int32_t, Additionner, (int32_t, A), (int32_t, B))                                              \
  M(void, Doubler, (int32_t&, AValeur))                                                            \
  M(std::string, Nom)                                                                              \
  M(void, Decrire, (const TypeGrandEssai&, ARecord), (double, AReel), (const double&, AReelConst), \
    (TSortie<std::string>, ATexte))                                                                \
  M(int32_t, Somme, (std::span<const int32_t>, AValeurs))                                          \
  M(TypeFicheEssai, Fiche, (const std::string&, ANom))                                             \
  M(TypePointEssai, Deplacer, (TypePointEssai, APoint), (int32_t, ADx))                            \
  M(void, Echouer, (const std::string&, AMessage))                                                 \
  M(int32_t, Echanger, (int32_t&, AValeur), (TSortie<std::string>, ATexte),                        \
    (TRef<IResultat>, AResultat))
CALVANE_INTERFACE_INVOCABLE(IServiceEssai, ::calvane::IInterface,
                            "{6F3C2B1A-8D4E-4F5A-9B6C-7D8E9F0A1B2C}",
                            CALVANE_METHODES_IServiceEssai);

// An event interface of the tests.
#define CALVANE_METHODES_IEvenementEssai(M) \
  M(void, Signaler, (const std::string&, ATexte), (int32_t&, ACompteur))
// ACompteur is a plain reference, so the receiver can change the caller's counter, whereas the
// text is read-only.
CALVANE_INTERFACE_INVOCABLE(IEvenementEssai, ::calvane::IInterface,
                            "{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}",
                            CALVANE_METHODES_IEvenementEssai);

// An interface that extends another: its slots follow its parent's.
#define CALVANE_METHODES_IEvenementDeriveEssai(M) M(bool, Accepter, (uint8_t, AGenre))
// The parent's list is expanded first, giving Signaler and then Accepter. This order has to match
// the inherited one, or the methods would be numbered differently from the interface.
#define CALVANE_METHODES_COMPLETES_IEvenementDeriveEssai(M) \
  CALVANE_METHODES_IEvenementEssai(M) CALVANE_METHODES_IEvenementDeriveEssai(M)
// Takes only the interface's own methods, since Signaler is inherited from IEvenementEssai; the
// full list serves the implementation macro.
CALVANE_INTERFACE_INVOCABLE(IEvenementDeriveEssai, IEvenementEssai,
                            "{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4E}",
                            CALVANE_METHODES_IEvenementDeriveEssai);

// The implementation of the tests.
class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai {
  CALVANE_CLASSE(TServiceEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEssai)

 public:
  int32_t Additionner(int32_t APremier, int32_t ASecond) override { return APremier + ASecond; }
  // Works in place on the caller's variable: 21 becomes 42, with no return value.
  void Doubler(int32_t& AValeur) override { AValeur *= 2; }
  std::string Nom() override { return "essai"; }
  // The list declares ATexte as TSortie<std::string>, and the override receives it as
  // std::string&. It is purely an output: its previous content is never read.
  void Decrire(const TypeGrandEssai& ARecord, double AReel, const double& AReelConst,
               std::string& ATexte) override;
  // The span only views the caller's integers, which must stay alive during the call.
  int32_t Somme(std::span<const int32_t> AValeurs) override;
  // Actif is set to true, the opposite of its default, so a record that was not filled can be told
  // apart.
  TypeFicheEssai Fiche(const std::string& ANom) override { return {ANom, true}; }
  // APoint is a copy, so the caller's point does not move: (3,4) shifted by 2 returns (5,4).
  TypePointEssai Deplacer(TypePointEssai APoint, int32_t ADx) override {
    return {APoint.X + ADx, APoint.Y};
  }
  // "titre:..." raises a serialisable exception with a title, anything else an EListError.
  void Echouer(const std::string& AMessage) override;
  // Increments the value, says it in the text, adds an error "vu" to the result.
  int32_t Echanger(int32_t& AValeur, std::string& ATexte, TRef<IResultat> AResultat) override;
};

// The same as a service of a proxy list, declaring its proxy for client type 10.
class TServiceEssaiInvocable : public TServiceInvocable, public virtual IServiceEssai {
  CALVANE_CLASSE(TServiceEssaiInvocable, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceEssai)

 public:
  using TServiceInvocable::TServiceInvocable;

  // This override and those below only forward to FImpl; a behaviour changed in TServiceEssai
  // therefore changes here too.
  int32_t Additionner(int32_t APremier, int32_t ASecond) override {
    return FImpl.Additionner(APremier, ASecond);
  }
  void Doubler(int32_t& AValeur) override { FImpl.Doubler(AValeur); }
  std::string Nom() override { return FImpl.Nom(); }
  void Decrire(const TypeGrandEssai& ARecord, double AReel, const double& AReelConst,
               std::string& ATexte) override {
    FImpl.Decrire(ARecord, AReel, AReelConst, ATexte);
  }
  int32_t Somme(std::span<const int32_t> AValeurs) override { return FImpl.Somme(AValeurs); }
  TypeFicheEssai Fiche(const std::string& ANom) override { return FImpl.Fiche(ANom); }
  TypePointEssai Deplacer(TypePointEssai APoint, int32_t ADx) override {
    return FImpl.Deplacer(APoint, ADx);
  }
  // Nothing is caught, so the exceptions of TServiceEssai::Echouer leave here with their type and
  // message.
  void Echouer(const std::string& AMessage) override { FImpl.Echouer(AMessage); }
  int32_t Echanger(int32_t& AValeur, std::string& ATexte, TRef<IResultat> AResultat) override {
    // AResultat is this method's own copy and is not used afterwards, so it is moved on.
    return FImpl.Echanger(AValeur, ATexte, std::move(AResultat));
  }

 protected:
  // IServiceEssai is the one interface declared; another one added to the class would need its own
  // line here.
  void DeclarerProxies() override { RecenserInterface<IServiceEssai>(false, 10); }

 private:
  // Held by value, so it is created and destroyed with the service and needs no null check before
  // forwarding.
  TServiceEssai FImpl;
};

}  // namespace calvane
