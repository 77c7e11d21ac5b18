/*
 * Wires the XML data, the dialogue and the utility list of a request together, so that they share
 * one base, one clock and one event manager.
 */
#pragma once

// The helpers a grade request is made with, over a test's base, on a test clock.

#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane::essai {

struct TUtilitairesNotationEssai {
  explicit TUtilitairesNotationEssai(TBaseXiMrv& ABase) : FBaseNotation(ABase) {}

  // Held by reference: the test owns the base and must keep it alive longer than this object.
  TBaseXiMrv& FBaseNotation;
  TXmlDonnee FXmlDonnee{FBaseNotation};
  THorlogeWebEssai FHorloge;
  TGestionnaireInvocateursMultiples FEvenements;
  // Takes references or addresses of the members above, and FUtilitaires takes one of FDialogue.
  // Members are built in declaration order, so moving one up would hand over an object that is not
  // built yet.
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      FBaseNotation,    FXmlDonnee, &FEvenements, TRef<IBlackListServeurHttp>(),
      [] { return 0; }, {},         FHorloge};
  TRef<TListeUtilitaires> FUtilitaires =
      Creer<TListeUtilitaires>(FBaseNotation, FXmlDonnee,
                               TDependancesListeUtilitaires{.Dialogue = FDialogue,
                                                            .GestionnaireEvenements = &FEvenements,
                                                            .ChiffrerAttributPage = false,
                                                            .ClePage = "0123456789ABCDEF",
                                                            .Horloge = FHorloge});
};

}  // namespace calvane::essai
