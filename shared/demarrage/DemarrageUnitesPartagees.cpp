/*
 * Runs one fixed table of start-up steps forwards to start the shared units and backwards to end
 * them. Each step carries its own count of starts, so repeated starts and ends can be nested and
 * the step's work is done on the first start only. Most steps declare interfaces through Declarer,
 * which picks them by position from the list returned by DeclarationsDemarrage. The two tables
 * therefore have to change together.
 */
#include "shared/demarrage/DemarrageUnitesPartagees.h"

#include <functional>

#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/SerialisationGenerique.h"
#include "shared/journaux/DbgLogger.h"
#include "shared/journaux/Logger.h"
#include "shared/langue/HooksTraduction.h"
#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {

namespace {

struct TEtape {
  const char* Unite;
  std::function<void()> Debut;
  std::function<void()> Fin;
  // Starts not yet undone: after two starts and one end it is 1, and the end step still waits.
  int Compteur = 0;
};

// Declares the interfaces of DeclarationsDemarrage from APremiere, ANombre of them.
void Declarer(size_t APremiere, size_t ANombre = 1) {
  // Held until the function returns, so a run of several declarations is made under one lock.
  TVerrouMetaInfo verrou;
  for (size_t i = APremiere; i < APremiere + ANombre; ++i)
    TSingletonMetaInfo::GetMetaInfo(DeclarationsDemarrage()[i].Guid,
                                    DeclarationsDemarrage()[i].Nom);
}

std::vector<TEtape>& Etapes() {
  // Built at the first call and kept for the whole run; the counts live in it, which is why it is
  // handed out by reference and not by value.
  static std::vector<TEtape> etapes = {
      {"FSTout", [] { EnregistrerFSTout(); }, {}},
      {"FSPourTrace", [] { Declarer(1); }, {}},
      {"ObjetSerialisable", [] { Declarer(2); }, {}},
      {"SerialisateurParametreRaw", [] { Declarer(3); }, {}},
      // Text loading goes straight to the translation dictionary, which follows
      // the language changes.
      {"HooksTraduction", [] { DemarrerHooksTraduction(); }, {}},
      {"FSElements", [] { Declarer(4); }, {}},
      {"CustomParametre", [] { Declarer(5, 2); }, {}},
      {"ParametreBooleen", [] { Declarer(7); }, {}},
      {"ParametreByteArray", [] { Declarer(8); }, {}},
      {"ParametreCardinal", [] { Declarer(9); }, {}},
      {"ParametreDateTime", [] { Declarer(10); }, {}},
      {"Logger", [] { NilLogger(); }, {}},
      {"DbgLogger", [] { DebugLogger(); }, {}},
      // The option file is applied before any option is consulted.
      {"OptionsWrapperCommunProduits",
       [] {
         TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>(
             EnvironnementOptionsProcessus());
       },
       {}},
  };
  return etapes;
}

}  // namespace

void InitialiserUnitesPartagees() {
  // The count goes up even for a step that has no start function, so that the ends stay paired
  // with the starts.
  for (TEtape& etape : Etapes())
    if (etape.Compteur++ == 0 && etape.Debut) etape.Debut();
}

void FinaliserUnitesPartagees() {
  auto& etapes = Etapes();
  for (auto etape = etapes.rbegin(); etape != etapes.rend(); ++etape) {
    // An end without a matching start is ignored; without this test the count would go negative
    // and the next start would skip its step.
    if (etape->Compteur == 0) continue;
    if (--etape->Compteur == 0 && etape->Fin) etape->Fin();
  }
}

const std::vector<TypeDeclarationDemarrage>& DeclarationsDemarrage() {
  // The position of an entry is what the steps pass to Declarer: Declarer(5, 2) takes
  // IAvecMetaInfoTypeDonnee and IAvecClasseParametre. Inserting or moving an entry shifts those
  // that follow, so the numbers in Etapes must be adjusted too. Entry 0 is not asked for by number
  // there; the first step calls EnregistrerFSTout instead.
  static const std::vector<TypeDeclarationDemarrage> declarations = {
      {IFSTout::IID, "IFSTout"},
      {IFSPourTrace::IID, "IFSPourTrace"},
      {IInstanciateurObjetSerialisable::IID, "IInstanciateurObjetSerialisable"},
      {IFSJustePourTailleMemoire::IID, "IFSJustePourTailleMemoire"},
      {TGUID::Depuis("{AAFF827C-3801-422D-9B48-C8EE525F3E50}"), "IFSElements"},
      {TGUID::Depuis("{562E19EB-E9DE-4043-8C4C-C79148289B61}"), "IAvecMetaInfoTypeDonnee"},
      {TGUID::Depuis("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}"), "IAvecClasseParametre"},
      {TGUID::Depuis("{BB724B66-4DB2-412F-97E0-C83D40888493}"), "IParametreBooleen"},
      {TGUID::Depuis("{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}"), "IParametreByteArray"},
      {TGUID::Depuis("{3876637E-0BD0-4A5F-89D1-E4C5525CB419}"), "IParametreCardinal"},
      {TGUID::Depuis("{4BE75FF8-C12C-42F6-83D8-71A45509477F}"), "IParametreDateTime"},
  };
  return declarations;
}

}  // namespace calvane
